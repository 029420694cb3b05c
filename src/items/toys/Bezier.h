// A cubic curve by its two ends and the handles on them.
#pragma once

#include "common/Engine.h"

namespace tamsel {

class Bezier {
public:
    /// The control points are `p0 + p1` and `p3 + p2`.
    Bezier(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) : p0(p0), p1(p1), p2(p2), p3(p3) {}

    Vec3 GetPointAtTime(float t);

    Vec3 p0, p1, p2, p3;

private:
    void SetConstant();

    Vec3 b0{0}, b1{0}, b2{0}, b3{0};
    Vec3 A{0}, B{0}, C{0};
};

}  // namespace tamsel
