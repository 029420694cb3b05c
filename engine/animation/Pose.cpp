/*
 * Blends sampled clips into bone transforms by weighted sums. Attach ties a clip's tracks to bones
 * by index and notes their rest; for each frame Reset loads the rests into one scratch area shared
 * by all poses, Mix adds weighted samples to it, CloseLayer folds the sums into the result so far,
 * and Apply writes to the nodes. Reset claims the scratch area for its pose, and the later steps
 * check that claim. Clips must be attached before Reset, which sizes the scratch area.
 */
#include "engine/animation/Pose.h"

#include <algorithm>

#include "engine/scene/Binder.h"

namespace engine {
namespace {

/// A rotation has two spellings, and only those on the same side can be added up.
Quat Alongside(const Quat& value, const Quat& other) {
    // Half of q plus half of -q would cancel to zero, though both mean the same turn.
    return glm::dot(value, other) < 0 ? -value : value;
}

Vec3 Alongside(const Vec3& value, const Vec3&) {
    return value;
}

// A weighted sum of unit quaternions comes out shorter than 1, so it is scaled back to a pure
// rotation.
Quat Settled(const Quat& value) {
    return glm::normalize(value);
}

Vec3 Settled(const Vec3& value) {
    return value;
}

/// One property of a bone while the pose is built: its value so far, and what the open layer adds up for it.
template <class T>
struct Channel {
    T value, sum;
    float weight = 0;

    void Mix(const Keys<T>& keys, float time, float share, uint32_t& cursor) {
        if (keys.IsEmpty()) return;
        const T sample = keys.At(time, cursor) * share;
        // A weight of 0 means that `sum` still holds the last layer's total, so the first sample
        // replaces it.
        sum = weight == 0 ? sample : sum + Alongside(sample, sum);
        weight += share;
    }

    void CloseLayer() {
        // Nothing keyed this channel in the layer, so the lower layers stay as they are.
        if (weight == 0) return;
        // Samples are already scaled by their share. A sample of 8 at weight 0.25 over a value of
        // 4 gives 4 * 0.75 + 2 = 5; samples of 10 and 20 at weight 1 each give 30 / 2 = 15, hiding
        // the lower layers.
        value = weight == 1 ? sum : weight > 1 ? sum / weight : value * (1 - weight) + Alongside(sum, value);
        value = Settled(value);
        weight = 0;
    }
};

}  // namespace

struct Pose::Sums {
    const Pose* pose = nullptr;
    std::vector<Channel<Quat>> turns;
    std::vector<Channel<Vec3>> moves;

    static Sums& All() {
        static Sums sums;
        return sums;
    }
};

Pose::Sums& Pose::Building() const {
    Sums& sums = Sums::All();
    if (sums.pose != this) throw Error("a pose was built while another was");
    return sums;
}

// A name that was not found, or whose node is gone, is searched for again. A bone found anew gets
// a new index, so older links keep theirs.
int Pose::FindBone(const std::string& name, Node& root) {
    const auto [entry, isNew] = boneByName.try_emplace(name, -1);
    if (!isNew && entry->second >= 0 && bones[entry->second].node) return entry->second;
    const Ref<Node> node = root.FindDescendant(name);
    if (!node) return -1;
    bones.push_back({.node = node, .rest = node->LocalRotation()});
    rests.push_back({node->LocalPosition(), node->LocalScale()});
    return entry->second = int(bones.size()) - 1;
}

// All clips that key the same property of a bone share the slot that the first one made.
void Pose::Key(int16_t& channel, Vec3 rest) {
    if (channel >= 0) return;
    channel = int16_t(moveRests.size());
    moveRests.push_back(rest);
}

std::vector<Pose::Link> Pose::Attach(const AnimationClip& clip, Node& root) {
    std::vector<Link> links;
    links.reserve(clip.tracks.size());
    for (size_t i = 0; i < clip.tracks.size(); ++i) {
        const BoneTrack& track = clip.tracks[i];
        const int index = FindBone(track.bone, root);
        if (index < 0) continue;
        Bone& bone = bones[index];
        if (!track.position.IsEmpty()) Key(bone.position, rests[index].position);
        if (!track.scale.IsEmpty()) Key(bone.scale, rests[index].scale);
        bone.isTurned |= !track.rotation.IsEmpty();
        links.push_back({.track = uint16_t(i), .bone = uint16_t(index)});
    }
    return links;
}

void Pose::MoveToCopies(const CloneMap& copies) {
    for (Bone& bone : bones) bone.node = copies(bone.node);
}

// The scratch area only grows, so turns between large and small models cost no allocation. Setting
// whole channels also drops a layer left open.
void Pose::Reset() {
    Sums& sums = Sums::All();
    sums.pose = this;
    sums.turns.resize(std::max(sums.turns.size(), bones.size()));
    sums.moves.resize(std::max(sums.moves.size(), moveRests.size()));
    for (size_t i = 0; i < bones.size(); ++i) sums.turns[i] = {.value = bones[i].rest};
    for (size_t i = 0; i < moveRests.size(); ++i) sums.moves[i] = {.value = moveRests[i]};
}

void Pose::Mix(const AnimationClip& clip, std::span<Link> links, float time, float weight) {
    // Written this way round, the test turns away NaN too.
    if (!(weight > 0)) return;
    Sums& sums = Building();
    for (Link& link : links) {
        const BoneTrack& track = clip.tracks[link.track];
        const Bone& bone = bones[link.bone];
        if (bone.position >= 0) sums.moves[bone.position].Mix(track.position, time, weight, link.position);
        sums.turns[link.bone].Mix(track.rotation, time, weight, link.rotation);
        if (bone.scale >= 0) sums.moves[bone.scale].Mix(track.scale, time, weight, link.scale);
    }
}

void Pose::CloseLayer() {
    Sums& sums = Building();
    for (size_t i = 0; i < bones.size(); ++i) sums.turns[i].CloseLayer();
    for (size_t i = 0; i < moveRests.size(); ++i) sums.moves[i].CloseLayer();
}

// A keyed property that no clip was mixed into goes back to its rest.
void Pose::Apply() const {
    const Sums& sums = Building();
    for (size_t i = 0; i < bones.size(); ++i) {
        const Bone& bone = bones[i];
        Node* node = bone.node.Get();
        if (!node) continue;
        // A bone that stands still is left alone, and so is whatever follows its moves.
        const Quat& turn = sums.turns[i].value;
        if (bone.position >= 0 && sums.moves[bone.position].value != node->LocalPosition())
            node->SetLocalPosition(sums.moves[bone.position].value);
        if (bone.isTurned && turn != node->LocalRotation()) node->SetLocalRotation(turn);
        if (bone.scale >= 0 && sums.moves[bone.scale].value != node->LocalScale())
            node->SetLocalScale(sums.moves[bone.scale].value);
    }
}

}  // namespace engine
