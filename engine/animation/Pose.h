// The bones that a set of clips moves, and the blending of sampled clips into their transforms.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class CloneMap;
class Node;

/// A pose is built from the bottom up: Reset, then Mix for each clip of a layer and CloseLayer, and at last Apply.
/// Only properties that some clip keys are ever written, so code is free to set the others. Poses are built one at a
/// time, so that all of them add up their clips in one place, which stays in the cache from one model to the next:
/// a pose keeps only its bones and their rest, and building a second one before the first is applied is an error.
class Pose {
public:
    /// Ties a track of a clip to one of the pose's bones, and keeps where its keys were last read.
    struct Link {
        uint16_t track;
        uint16_t bone;
        uint32_t position = 0, rotation = 0, scale = 0;  ///< cursors into the track's keys
    };

    /// Finds the clip's bones at or below `root`, leaving out those that are missing. How a bone stands when it is
    /// first found is its rest pose.
    std::vector<Link> Attach(const AnimationClip& clip, Node& root);

    Ref<Node> BoneNode(const Link& link) const { return bones[link.bone].node; }
    void MoveToCopies(const CloneMap& copies);

    void Reset();
    void Mix(const AnimationClip& clip, std::span<Link> links, float time, float weight);
    /// Lays the clips mixed so far over the lower layers, which show through where the weights add up to less than 1.
    void CloseLayer();
    void Apply() const;

private:
    /// A bone's turn, and its place and scale where some clip keys them: few clips key more than turns, and a room of
    /// dogs poses thousands of bones in every frame, so what each frame reads is kept small.
    struct Bone {
        Ref<Node> node;
        Quat rest;
        int16_t position = -1, scale = -1;  ///< into `moveRests`, if keyed
        bool isTurned = false;              ///< whether a clip keys the turn
    };
    /// How a bone stood when it was first found, for channels that a clip linked later begins to key.
    struct Rest {
        Vec3 position, scale;
    };
    struct Sums;

    int FindBone(const std::string& name, Node& root);
    void Key(int16_t& channel, Vec3 rest);
    /// The sums of the pose being built, which must be this one.
    Sums& Building() const;

    std::vector<Bone> bones;
    std::vector<Rest> rests;
    std::vector<Vec3> moveRests;
    std::unordered_map<std::string, int> boneByName;
};

}  // namespace engine
