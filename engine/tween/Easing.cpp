/*
 * Turns a tween's even progress into a shaped value, by a fixed formula in Eased or by cubic
 * interpolation between keys in Curve::At. Parse fills such a curve from text and throws if a
 * key's time is earlier than the one before.
 */
#include "engine/tween/Easing.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Parse.h"

namespace engine {
namespace {

/// A ball dropped onto 1 that keeps half its speed at each of three bounces.
float Bounce(float progress) {
    // The fall takes 1 and the bounces 1, 0.5 and 0.25, which adds up to 2.75.
    float time = progress * 2.75f;  // in units of the first fall
    if (time < 1) return time * time;
    time -= 1;
    float half = 0.5f;
    for (; half > 0.125f && time > 2 * half; half /= 2) time -= 2 * half;
    return 1 - time * (2 * half - time);
}

}  // namespace

float Eased(Ease ease, float progress) {
    if (progress <= 0 || progress >= 1) return Clamp01(progress);
    const float left = 1 - progress;
    switch (ease) {
        case Ease::Linear: return progress;
        case Ease::In: return 1 - std::cos(progress * Pi / 2);
        case Ease::Out: return std::sin(progress * Pi / 2);
        case Ease::InOut: return (1 - std::cos(progress * Pi)) / 2;
        // Passes 1 once left is under 1.7 / 2.7, and peaks at about 1.1 near progress 0.58.
        case Ease::Overshoot: return 1 + left * left * (1.7f - 2.7f * left);
        case Ease::Bounce: return Bounce(progress);
    }
    return progress;
}

float Curve::At(float time) const {
    if (keys.empty()) return time;
    // The key found is strictly later than the time asked for, so span is above 0 even where keys
    // share a time; the last of those then counts.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key &from = next[-1], &to = *next;
    const float span = to.time - from.time, t = (time - from.time) / span, left = 1 - t;
    return glm::mix(from.value, to.value, t * t * (3 - 2 * t)) +
           span * t * left * (left * from.outSlope - t * to.inSlope);
}

void Parse(std::string_view text, Curve& curve) {
    curve.keys.clear();
    for (const Vec4 key : Parsed<std::vector<Vec4>>(text)) curve.keys.push_back({key.x, key.y, key.z, key.w});
    if (!std::ranges::is_sorted(curve.keys, {}, &Curve::Key::time)) throw Error("expected keys by rising time");
}

}  // namespace engine
