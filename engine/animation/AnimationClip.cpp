#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

Vec3 Between(const Vec3& a, const Vec3& b, float t) {
    return a + (b - a) * t;
}

Quat Between(const Quat& a, const Quat& b, float t) {
    // Between near keys, which most are, a straight line is as good as the arc and far cheaper.
    constexpr float NearCosine = 0.98f;
    const float cosine = glm::dot(a, b);
    if (std::abs(cosine) < NearCosine) return glm::slerp(a, b, t);
    return glm::normalize(a * (1 - t) + b * std::copysign(t, cosine));
}

template <class T>
bool IsWellFormed(const Keys<T>& keys) {
    const auto isFinite = [](const auto& value) { return std::isfinite(glm::dot(value, value)); };
    return keys.times.size() == keys.values.size() && std::ranges::all_of(keys.times, isFinite) &&
           std::ranges::all_of(keys.values, isFinite) && std::ranges::is_sorted(keys.times);
}

template <class T>
float EndOf(const Keys<T>& keys) {
    return keys.IsEmpty() ? 0 : keys.times.back();
}

}  // namespace

template <class T>
T Keys<T>::At(float time) const {
    const float* first = times.data();
    const size_t next = std::upper_bound(first, first + times.size(), time) - first;
    if (next == 0) return values.front();
    if (next == times.size() || stepped) return values[next - 1];
    return Between(values[next - 1], values[next], (time - first[next - 1]) / (first[next] - first[next - 1]));
}

template struct Keys<Vec3>;
template struct Keys<Quat>;

BoneTrack& AnimationClip::Track(const std::string& bone) {
    const auto found = std::ranges::find(tracks, bone, &BoneTrack::bone);
    return found != tracks.end() ? *found : tracks.emplace_back(BoneTrack{.bone = bone});
}

void AnimationClip::Finish() {
    for (const BoneTrack& track : tracks) {
        if (!IsWellFormed(track.position) || !IsWellFormed(track.rotation) || !IsWellFormed(track.scale))
            throw Error("clip '{}' has malformed keys for '{}'", name, track.bone);
        length = std::max({length, EndOf(track.position), EndOf(track.rotation), EndOf(track.scale)});
    }
}

}  // namespace engine
