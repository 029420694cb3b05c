// Keyed motion of named bones. A clip holds no playing state, so all models of a kind share it.
#pragma once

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

/// The keys of one property: as many values as times, the times ascending. Without keys the property is not animated.
template <class T>
struct Keys {
    std::vector<float> times;
    std::vector<T> values;
    bool stepped = false;  ///< hold each value until the next key instead of interpolating

    bool IsEmpty() const { return times.empty(); }

    /// The value at a time; before the first key and after the last, that key's. There must be a key.
    T At(float time) const;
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
