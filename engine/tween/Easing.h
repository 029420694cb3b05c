// The shapes that a tween's progress can take.
#pragma once

#include <string_view>
#include <vector>

namespace engine {

enum class Ease { Linear, In, Out, InOut, Overshoot, Bounce };

/// Maps 0 to 0 and 1 to 1; Overshoot passes 1 on the way.
float Eased(Ease ease, float progress);

/// A smooth curve through keys, level before the first and after the last. Without keys it gives its argument back.
struct Curve {
    struct Key {
        float time = 0, value = 0, inSlope = 0, outSlope = 0;
    };

    float At(float time) const;

    std::vector<Key> keys;  ///< by rising time
};

/// "time value inSlope outSlope; ...".
void Parse(std::string_view text, Curve& curve);

}  // namespace engine
