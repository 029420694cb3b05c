/*
 * Runs the fixed physics step: it groups colliders by body and listener, moves the bodies, and
 * lets Contacts find and report what touches. Whatever alters the grouping lowers isGrouped, so
 * many changes lead to one regrouping at the start of the next step. SolidOf carries changes from
 * nodes and colliders into the simulation, for steps and queries alike, and leaves isChanged
 * behind as its message to Contacts.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

void FindListeners(const Node& node, std::vector<std::pair<Ref<Component>, ContactListener*>>& listeners) {
    for (const auto& component : node.ComponentSpan())
        if (auto* listener = dynamic_cast<ContactListener*>(component.get()))
            listeners.emplace_back(component.get(), listener);
}

}  // namespace

ContactListener::ContactListener() {
    PhysicsWorld::Regroup();
}

ContactListener::~ContactListener() {
    PhysicsWorld::Regroup();
}

void PhysicsWorld::Regroup() {
    // Without a world there is nothing to do, since a new one starts ungrouped.
    if (PhysicsWorld* world = Engine::Find<PhysicsWorld>()) world->isGrouped = false;
}

void PhysicsWorld::Run(Phase phase) {
    if (phase != Phase::Physics) return;
    // Must come first, as it fills movingBodies and `heard`. A listener that asks for regrouping
    // during Report lowers the flag again for the next step.
    if (!std::exchange(isGrouped, true)) Group();
    touches.clear();
    if (!movingBodies.empty()) MoveBodies();
    // Contacts needs the bounds and flags as they are after the bodies have moved. With no
    // listeners this is spared, and solids are updated when next needed.
    if (!heard.empty())
        for (ColliderState* state : colliders) SolidOf(*state);
    contacts.Update(colliders, heard, touches);
    contacts.Report();
}

void PhysicsWorld::Add(ColliderState& state) {
    // Given once and kept through switching off and on, so the order of events stays the same.
    if (state.id == 0) state.id = ++lastId;
    state.node = &state.collider.GetNode();
    state.isEdited = true;
    // Keeps the list sorted by id: when 3 returns to 1, 2, 4, it goes between 2 and 4.
    colliders.insert(std::ranges::lower_bound(colliders, state.id, {}, &ColliderState::id), &state);
    isGrouped = false;
}

// isHeard and the listener lists are left as they are, because the next Report still needs them to
// tell the Exit. Unmount comes before the body is cleared, since it has that body rebuilt.
void PhysicsWorld::Remove(ColliderState& state) {
    Unmount(state);
    state.body = nullptr;
    state.isCarried = false;
    std::erase(colliders, &state);
    isGrouped = false;
}

void PhysicsWorld::Add(Rigidbody& body) {
    bodies.push_back(&body);
    isGrouped = false;
}

void PhysicsWorld::Remove(Rigidbody& body) {
    std::erase(bodies, &body);
    isGrouped = false;
}

/// Takes a collider out of the simulation, be it an obstacle or part of a body. The next step puts it back.
void PhysicsWorld::Unmount(ColliderState& state) {
    dynamics.Release(state);
    if (state.body) state.body->Rebuild();
}

void PhysicsWorld::Group() {
    heard.clear();
    movingBodies.clear();
    for (Rigidbody* body : bodies) {
        body->state->colliders.clear();
        if (!body->IsKinematic()) movingBodies.push_back(body);
    }
    for (ColliderState* state : colliders) Group(*state);
}

void PhysicsWorld::Group(ColliderState& state) {
    Ref<Rigidbody> body = state.collider.GetRigidbody();
    // A collider whose body is switched off counts as having none, and so becomes an obstacle.
    if (body && !body->IsRunning()) body = nullptr;
    const bool isCarried = body && !body->IsKinematic();
    state.listeners.clear();
    state.bodyListeners.clear();
    FindListeners(state.collider.GetNode(), state.listeners);
    if (body && &body->GetNode() != &state.collider.GetNode()) FindListeners(body->GetNode(), state.bodyListeners);
    const bool isHeard = !state.listeners.empty() || !state.bodyListeners.empty();

    // Unmount must run while state.body is still the old body, so that both the old and the new
    // one are rebuilt.
    if (body != state.body || isCarried != state.isCarried) {
        Unmount(state);
        if (body) body->Rebuild();
        state.body = body;
        state.isCarried = isCarried;
        state.isChanged = true;
    }
    // Pairs in which nobody listened were never tested, so a newly heard collider has to be tested
    // even if it stands still.
    if (std::exchange(state.isHeard, isHeard) != isHeard) state.isChanged = true;
    if (isCarried) body->state->colliders.push_back(&state);
    if (isHeard) heard.push_back(&state);
}

const bullet::Solid& PhysicsWorld::SolidOf(Collider& collider) {
    collider.state->node = &collider.GetNode();
    return SolidOf(*collider.state);
}

const bullet::Solid& PhysicsWorld::SolidOf(ColliderState& state) {
    const Node& node = *state.node;
    if (!state.isEdited && state.poseVersion == node.PoseVersion()) return state;

    // A primitive keeps its shape while its scale does; a mesh may have been swapped.
    if (const Vec3 scale = node.WorldScale(); state.isEdited || scale != state.scale) {
        Collider& collider = state.collider;
        const Shape shape = collider.ShapeAt(scale);
        state.center = collider.Center();
        // A new scale may leave the shape alone: a sphere of radius 0.5 measures 2 under (1, 2, 1)
        // and under (2, 2, 1). An edit always gets past this, since friction or bounciness may
        // have changed.
        if (state.isEdited || !state.HasShape(shape)) {
            Unmount(state);
            if (!state.HasShape(shape)) state.SetShape(shape);
            state.SetSurface(collider.Friction(), collider.Bounciness());
        }
        const bool isMesh = shape.kind == Shape::Kind::Triangles || shape.kind == Shape::Kind::Hull;
        // NaN equals nothing, itself included, so a mesh collider asks for its shape again at
        // every new pose.
        state.scale = isMesh ? Vec3(NAN) : scale;
    }
    dynamics.Release(state);
    state.Place(node.TransformPoint(state.center), node.Rotation());
    state.poseVersion = node.PoseVersion();
    state.isEdited = false;
    // Stays up until Contacts has used it. A ray query between two steps may bring the solid up to
    // date, and the move would otherwise go unnoticed.
    state.isChanged = true;
    return state;
}

void PhysicsWorld::Assemble(BodyState& state, const BodySettings& settings, const Motion& motion) {
    solids.clear();
    for (const ColliderState* part : state.colliders)
        if (!part->collider.IsTrigger()) solids.push_back(part);
    state.body.emplace(dynamics, solids, settings, motion);
}

void PhysicsWorld::MoveBodies() {
    // Comes before BeforeStep, because an update may unmount a collider and have its body rebuilt.
    for (ColliderState* state : colliders) SolidOf(*state);
    for (Rigidbody* body : movingBodies) body->BeforeStep(*this);

    // Assemble fills the same list, so the obstacles are gathered only after BeforeStep.
    solids.clear();
    // Colliders of kinematic bodies are not carried and therefore count as obstacles here.
    for (const ColliderState* state : colliders)
        if (!state->isCarried && !state->collider.IsTrigger()) solids.push_back(state);
    dynamics.Step(Time::FixedDelta(), maxStep, gravity, solids, touches);

    for (Rigidbody* body : movingBodies) body->AfterStep();
}

void PhysicsWorld::SetGravity(Vec3 value) {
    gravity = value;
    // Bodies at rest are asleep and would not feel the new gravity.
    dynamics.WakeAll();
}

}  // namespace engine
