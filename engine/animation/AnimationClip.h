// Keyed motion of named bones. A clip holds no playing state, so all models of a kind share it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// What a clip does at its end. The numbers are those that tables use.
enum class WrapMode {
    Default = 0,  ///< as the clip itself says
    Once = 1,     ///< ends, and holds its last pose until another clip takes over
    Loop = 2,
    PingPong = 4,
};

/// How keys keep a value: as it is, but a turn as four 16-bit fractions, half the room of four floats. A bone then
/// strays from its keyed turn by a few hundred-thousandths of a radian.
template <class T>
struct KeyValue {
    using Stored = T;
    static Stored Pack(const T& value) { return value; }
    static T Unpack(const Stored& stored) { return stored; }
};

template <>
struct KeyValue<Quat> {
    using Stored = std::array<int16_t, 4>;
    static Stored Pack(const Quat& value);
    static Quat Unpack(const Stored& stored);
};

/// The keys of one property: as many values as times, the times ascending. Without keys the property is not animated.
/// Each time lies beside its value, in one block: the clips of a game hold many thousands of them.
template <class T>
class Keys {
public:
    Keys() = default;
    /// Malformed keys are kept as none, for AnimationClip::Finish to refuse.
    Keys(const std::vector<float>& times, const std::vector<T>& values, bool stepped = false);

    bool IsEmpty() const { return keys.empty(); }
    size_t Count() const { return keys.size(); }
    float LastTime() const { return keys.back().time; }
    bool IsWellFormed() const { return wellFormed; }
    /// Whether each value is held until the next key instead of interpolated.
    bool IsStepped() const { return stepped; }

    /// The value at a time; before the first key and after the last, that key's. There must be a key.
    T At(float time) const;
    /// The same, found from where the last call with this cursor stood. A clip that plays on stays between the same
    /// two keys from frame to frame, or moves on to the next two, so that this reads those instead of searching.
    T At(float time, uint32_t& cursor) const;

private:
    struct Key {
        float time;
        typename KeyValue<T>::Stored value;
    };
    /// The first key after the time, and its forerunner's value blended towards it.
    T Blend(size_t next, float time) const;

    std::vector<Key> keys;
    bool stepped = false;
    bool wellFormed = true;
};

/// The local motion of the first node named `bone` at or below the animated node.
struct BoneTrack {
    std::string bone;
    Keys<Vec3> position;
    Keys<Quat> rotation;
    Keys<Vec3> scale;
};

struct AnimationClip {
    std::string name;
    float length = 0;  ///< seconds
    WrapMode wrap = WrapMode::Once;
    std::vector<BoneTrack> tracks;

    /// The track of a bone, added if there is none yet.
    BoneTrack& Track(const std::string& bone);

    /// Call once the tracks are filled: stretches `length` to the last key, and throws if any keys are malformed.
    void Finish();
};

}  // namespace engine
