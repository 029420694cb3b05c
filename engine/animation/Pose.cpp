#include "engine/animation/Pose.h"

#include "engine/scene/Binder.h"

namespace engine {
namespace {

/// A rotation has two spellings, and only those on the same side can be added up.
Quat Alongside(const Quat& value, const Quat& other) {
    return glm::dot(value, other) < 0 ? -value : value;
}

Vec3 Alongside(const Vec3& value, const Vec3&) {
    return value;
}

Quat Settled(const Quat& value) {
    return glm::normalize(value);
}

Vec3 Settled(const Vec3& value) {
    return value;
}

}  // namespace

template <class T>
void Pose::Channel<T>::Mix(const Keys<T>& keys, float time, float share, uint32_t& cursor) {
    if (keys.IsEmpty()) return;
    const T sample = keys.At(time, cursor) * share;
    sum = weight == 0 ? sample : sum + Alongside(sample, sum);
    weight += share;
}

template <class T>
void Pose::Channel<T>::CloseLayer() {
    if (weight == 0) return;
    value = weight == 1 ? sum : weight > 1 ? sum / weight : value * (1 - weight) + Alongside(sum, value);
    value = Settled(value);
    weight = 0;
}

int Pose::FindBone(const std::string& name, Node& root) {
    const auto [entry, isNew] = boneByName.try_emplace(name, -1);
    if (!isNew && entry->second >= 0 && bones[entry->second].node) return entry->second;
    const Ref<Node> node = root.FindDescendant(name);
    if (!node) return -1;
    bones.push_back({.node = node, .rotation = {node->LocalRotation()}});
    rests.push_back({node->LocalPosition(), node->LocalScale()});
    return entry->second = int(bones.size()) - 1;
}

void Pose::Key(int16_t& channel, Vec3 rest) {
    if (channel >= 0) return;
    channel = int16_t(moves.size());
    moves.push_back({rest});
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

void Pose::Reset() {
    for (Bone& bone : bones) bone.rotation.value = bone.rotation.rest;
    for (Channel<Vec3>& move : moves) move.value = move.rest;
}

void Pose::Mix(const AnimationClip& clip, std::span<Link> links, float time, float weight) {
    if (!(weight > 0)) return;
    for (Link& link : links) {
        const BoneTrack& track = clip.tracks[link.track];
        Bone& bone = bones[link.bone];
        if (bone.position >= 0) moves[bone.position].Mix(track.position, time, weight, link.position);
        bone.rotation.Mix(track.rotation, time, weight, link.rotation);
        if (bone.scale >= 0) moves[bone.scale].Mix(track.scale, time, weight, link.scale);
    }
}

void Pose::CloseLayer() {
    for (Bone& bone : bones) bone.rotation.CloseLayer();
    for (Channel<Vec3>& move : moves) move.CloseLayer();
}

void Pose::Apply() const {
    for (const Bone& bone : bones) {
        Node* node = bone.node.Get();
        if (!node) continue;
        // A bone that stands still is left alone, and so is whatever follows its moves.
        if (bone.position >= 0 && moves[bone.position].value != node->LocalPosition())
            node->SetLocalPosition(moves[bone.position].value);
        if (bone.isTurned && bone.rotation.value != node->LocalRotation()) node->SetLocalRotation(bone.rotation.value);
        if (bone.scale >= 0 && moves[bone.scale].value != node->LocalScale())
            node->SetLocalScale(moves[bone.scale].value);
    }
}

}  // namespace engine
