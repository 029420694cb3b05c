/*
 * Passes motion back and forth between a node and its simulated body. Before a step, a pose set by
 * code and any pushed speeds go into the body; afterwards its motion returns to `motion` and the
 * node. A changed setting drops the body, and the next BeforeStep assembles another from
 * `settings` and `motion`, so speed outlives the rebuild.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Binder.h"

namespace engine {
namespace {

constexpr float MinMass = 1e-3f;

// One NaN or infinite component spoils the whole sum, so a single test covers all three.
bool IsFinite(Vec3 vector) {
    return std::isfinite(glm::dot(vector, vector));
}

}  // namespace

REGISTER_COMPONENT(Rigidbody);

Rigidbody::Rigidbody() : state(std::make_unique<BodyState>()) {}

Rigidbody::~Rigidbody() = default;

void Rigidbody::Bind(Binder& bind) {
    bind.Property("mass", settings.mass);
    bind.Property("drag", settings.drag);
    bind.Property("angularDrag", settings.angularDrag);
    bind.Property("useGravity", settings.useGravity);
    bind.Property("freezeRotation", settings.freezeRotation);
    bind.Property("velocity", motion.velocity);
    BIND_PROPERTIES(bind, kinematic);
}

void Rigidbody::SetKinematic(bool on) {
    if (std::exchange(kinematic, on) == on) return;
    // Written directly, because Push refuses every change once `kinematic` is set.
    motion.velocity = motion.angularVelocity = Vec3(0);
    Rebuild();
    PhysicsWorld::Regroup();
}

void Rigidbody::AddForce(Vec3 amount, ForceMode mode) {
    // With a step of 0.02 s, a force of 10 on a mass of 2 adds 10 * 0.02 / 2 = 0.1 to the speed.
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) amount *= Time::FixedDelta();
    if (mode == ForceMode::Force || mode == ForceMode::Impulse) amount /= std::max(settings.mass, MinMass);
    SetVelocity(motion.velocity + amount);
}

bool Rigidbody::IsAsleep() const {
    return state->body && state->body->IsAsleep() && !isPushed;
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Rigidbody::OnDisable() {
    Rebuild();
    PhysicsWorld::Get().Remove(*this);
}

void Rigidbody::Rebuild() {
    state->body.reset();
}

void Rigidbody::Push(Vec3& member, Vec3 value) {
    if (!IsFinite(value)) return Warn("{}: a push that is not a number was ignored", Describe());
    // Setting the speed it already has does not wake a sleeping body.
    if (kinematic || member == value) return;
    member = value;
    isPushed = true;
}

void Rigidbody::BeforeStep(PhysicsWorld& world) {
    const Node& node = GetNode();
    if (!IsFinite(node.Position())) return Rebuild();
    const bool isPlaced = state->poseVersion != node.PoseVersion();
    if (isPlaced || !state->body) {
        motion.position = node.Position();
        motion.rotation = node.Rotation();
    }
    if (!state->body) {
        settings.mass = std::max(settings.mass, MinMass);
        world.Assemble(*state, settings, motion);
    } else if (isPlaced || isPushed) {
        state->body->SetMotion(motion);
    }
    isPushed = false;
}

void Rigidbody::AfterStep() {
    if (!state->body) return;
    Node& node = GetNode();
    // The old motion is kept for comparison, so that an unchanged pose is not written to the node.
    const Motion before = std::exchange(motion, state->body->GetMotion());
    if (!state->body->IsAsleep()) {
        if (motion.position != before.position) node.SetPosition(motion.position);
        if (!settings.freezeRotation && motion.rotation != before.rotation) node.SetRotation(motion.rotation);
    }
    // Read after the writes above, or BeforeStep would take them for a placement by code.
    state->poseVersion = node.PoseVersion();
}

}  // namespace engine
