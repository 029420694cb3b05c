/*
 * Evaluates a cubic curve in Horner form and reworks its cached coefficients only when a public
 * point has moved since the last call.
 */
#include "items/toys/Bezier.h"

namespace tamsel {
namespace {

bool Moved(Vec3 now, Vec3 cached) {
    const Vec3 d = now - cached;
    // Compares squared lengths, so moves under 0.00001 are ignored.
    return glm::dot(d, d) >= 1e-10f;
}

}  // namespace

void Bezier::SetConstant() {
    C = 3.f * p1;
    B = 3.f * ((p3 + p2) - (p0 + p1)) - C;
    A = p3 - p0 - C - B;
    b0 = p0, b1 = p1, b2 = p2, b3 = p3;
}

Vec3 Bezier::GetPointAtTime(float t) {
    if (Moved(p0, b0) || Moved(p1, b1) || Moved(p2, b2) || Moved(p3, b3)) SetConstant();
    return ((A * t + B) * t + C) * t + p0;
}

}  // namespace tamsel
