/*
 * Stores keyed motion compactly and reads it back at a given time. Keys checks and packs its
 * values once, then finds the first key after a time and blends the pair around it. Finish refuses
 * a clip whose keys failed that check and stretches its length to the last key.
 */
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
    // A quaternion and its negative are the same turn, so a negative cosine flips b to go the
    // short way.
    return glm::normalize(a * (1 - t) + b * std::copysign(t, cosine));
}

template <class T>
bool AreWellFormed(const std::vector<float>& times, const std::vector<T>& values) {
    const auto isFinite = [](const auto& value) { return std::isfinite(glm::dot(value, value)); };
    return times.size() == values.size() && std::ranges::all_of(times, isFinite) &&
           std::ranges::all_of(values, isFinite) && std::ranges::is_sorted(times);
}

template <class T>
float EndOf(const Keys<T>& keys) {
    return keys.IsEmpty() ? 0 : keys.LastTime();
}

constexpr float FractionScale = 32767;

}  // namespace

KeyValue<Quat>::Stored KeyValue<Quat>::Pack(const Quat& value) {
    // A part a little above 1 would overflow 16 bits if it were not clamped. 0.5 is stored as
    // 16384.
    const auto fraction = [](float part) { return int16_t(std::lround(std::clamp(part, -1.f, 1.f) * FractionScale)); };
    return {fraction(value.w), fraction(value.x), fraction(value.y), fraction(value.z)};
}

Quat KeyValue<Quat>::Unpack(const Stored& stored) {
    // The scale need not be divided out, as normalizing removes it: four parts of 16384 give 0.5
    // each.
    return glm::normalize(Quat(float(stored[0]), float(stored[1]), float(stored[2]), float(stored[3])));
}

template <class T>
Keys<T>::Keys(const std::vector<float>& times, const std::vector<T>& values, bool stepped)
    : stepped(stepped), wellFormed(AreWellFormed(times, values)) {
    if (!wellFormed) return;
    keys.reserve(times.size());
    for (size_t i = 0; i < times.size(); ++i) keys.push_back({times[i], KeyValue<T>::Pack(values[i])});
}

template <class T>
T Keys<T>::At(float time) const {
    return Blend(std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin(), time);
}

template <class T>
T Keys<T>::At(float time, uint32_t& cursor) const {
    const auto isNext = [&](size_t next) {
        return next <= keys.size() && (next == 0 || keys[next - 1].time <= time) &&
               (next == keys.size() || keys[next].time > time);
    };
    size_t next = cursor;
    // Tries the cursor's place, then the one after, and searches only if both fail, as after a
    // loop or jump. isNext checks the range first, so an outdated cursor reads past no end.
    if (!isNext(next) && !isNext(++next)) next = std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin();
    cursor = uint32_t(next);
    return Blend(next, time);
}

template <class T>
T Keys<T>::Blend(size_t next, float time) const {
    const auto value = [&](size_t index) { return KeyValue<T>::Unpack(keys[index].value); };
    if (next == 0) return value(0);
    if (next == keys.size() || stepped) return value(next - 1);
    const float from = keys[next - 1].time, to = keys[next].time;
    // The time is at or after `from` and before `to`, so the divisor is not 0 even if keys share a
    // time. Keys at 1 and 3 read at 1.5 blend by 0.25.
    return Between(value(next - 1), value(next), (time - from) / (to - from));
}

template class Keys<Vec3>;
template class Keys<Quat>;

BoneTrack& AnimationClip::Track(const std::string& bone) {
    const auto found = std::ranges::find(tracks, bone, &BoneTrack::bone);
    // Adding a track may move the others, so a reference from an earlier call holds only until
    // then.
    return found != tracks.end() ? *found : tracks.emplace_back(BoneTrack{.bone = bone});
}

void AnimationClip::Finish() {
    for (const BoneTrack& track : tracks) {
        if (!track.position.IsWellFormed() || !track.rotation.IsWellFormed() || !track.scale.IsWellFormed())
            throw Error("clip '{}' has malformed keys for '{}'", name, track.bone);
        length = std::max({length, EndOf(track.position), EndOf(track.rotation), EndOf(track.scale)});
    }
}

}  // namespace engine
