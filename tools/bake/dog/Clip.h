// Clips: key poses, waves and gaits, sampled through a build's rig into bone tracks.
#pragma once

#include "tools/bake/dog/Pose.h"

namespace bake::dog {

/// One <Clip> row as a pose for every moment.
class Clip {
public:
    Clip(const Sources& sources, const Element& source, const Rig& rig);

    float Length() const { return length; }
    bool Loops() const { return loops; }
    Pose At(float time) const;
    /// The bones at a time, with the tail and the ears trailing.
    std::vector<Placement> Bones(float time, bool mirrored = false) const;

private:
    struct Key {
        float time;
        Pose pose;
    };
    struct Wave {
        Control control;
        Vec3 amount;
        float rate, phase;
        Vec2 during;
        bool ramp;
    };
    struct Gait {
        float speed, duty, lift;
        std::vector<float> phases;
        int cycles;
    };

    void ReadKeys(const Sources& sources, const Element& source);
    void ReadWave(const Element& wave);
    /// The nearest rate at which a loop holds a whole number of cycles.
    float Fitted(float rate) const;
    float Wrapped(float time) const;
    Pose Keyed(float time) const;
    void AddWaves(Pose& pose, float time) const;
    void AddSteps(Pose& pose, float time) const;
    void AddLife(Pose& pose, float time) const;

    const Rig& rig;
    float length;
    bool loops;
    std::vector<Key> keys;
    std::vector<Wave> waves;
    std::optional<Gait> gait;
};

/// Every clip under each of its names, for a model whose first nodes are the skeleton's bones.
std::vector<GltfClip> MakeClips(const Sources& sources, const Skeleton& skeleton);

}  // namespace bake::dog
