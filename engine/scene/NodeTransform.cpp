/*
 * Keeps a node's local pose and works out the world pose when it is asked for. World setters turn
 * their value into the parent's space and go through the local setters, which ignore non-finite
 * input and mark the subtree as moved. Reading the world pose of a moved node calls UpdateWorld,
 * which brings its ancestors up to date first.
 */
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {
namespace {

/// One division by zero in game code must not spread through the subtree, the physics and the paths.
bool IsFinite(Vec3 v) {
    // An infinity or NaN in one part carries over to the sum, so one test covers all three.
    return std::isfinite(v.x + v.y + v.z);
}

}  // namespace

Vec3 Node::LocalEuler() const {
    return keptEuler ? localEuler : ToEuler(localRotation);
}

void Node::SetLocalPosition(Vec3 position) {
    if (position == localPosition || !IsFinite(position)) return;
    localPosition = position;
    MarkMoved();
}

void Node::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation || !std::isfinite(glm::dot(rotation, rotation))) return;
    localRotation = glm::normalize(rotation);
    keptEuler = false;
    MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
    if (scale == localScale || !IsFinite(scale)) return;
    localScale = scale;
    MarkMoved();
}

void Node::SetLocalEuler(Vec3 degrees) {
    if (!IsFinite(degrees)) return;
    const Vec3 wrapped(WrapAngle(degrees.x), WrapAngle(degrees.y), WrapAngle(degrees.z));
    SetLocalRotation(FromEuler(wrapped));
    // Comes after SetLocalRotation, which clears keptEuler.
    localEuler = wrapped;
    keptEuler = true;
}

void Node::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
    SetLocalPosition(position);
    SetLocalRotation(rotation);
    SetLocalScale(scale);
}

Quat Node::Rotation() const {
    if (moved) UpdateWorld();
    return worldRotation;
}

Vec3 Node::Euler() const {
    return !parent || parent->Rotation() == NoRotation ? LocalEuler() : ToEuler(Rotation());
}

Vec3 Node::WorldScale() const {
    if (moved) UpdateWorld();
    return worldScale;
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Node::SetRotation(Quat rotation) {
    // The conjugate inverts a unit quaternion, so parent times local gives back the wanted
    // rotation.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Node::SetEuler(Vec3 degrees) {
    if (!parent || parent->Rotation() == NoRotation)
        SetLocalEuler(degrees);
    else
        SetRotation(FromEuler(degrees));
}

void Node::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

void Node::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != Vec3(0)) SetRotation(LookRotation(direction, up));
}

Vec3 Node::InverseTransformPoint(Vec3 point) const {
    // A scale of 0 on an axis leaves no inverse, and the division by zero makes the result
    // non-finite.
    const Vec3 local = glm::inverse(glm::mat3(WorldMatrix())) * (point - Position());
    return IsFinite(local) ? local : Vec3(0);
}

void Node::MarkMoved() {
    // A flag that is set is set on the whole subtree already, so the walk can end here.
    if (std::exchange(moved, true)) return;
    for (const auto& child : children) child->MarkMoved();
}

void Node::UpdateWorld() const {
    world = Compose(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    worldScale = localScale;
    if (parent) {
        // WorldMatrix() has to come first: it refreshes the parent, whose worldRotation and
        // worldScale are then read directly.
        world = parent->WorldMatrix() * world;
        worldRotation = parent->worldRotation * worldRotation;
        worldScale = parent->worldScale * worldScale;
    }
    moved = false;
    ++poseVersion;
}

}  // namespace engine
