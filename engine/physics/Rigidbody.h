// Lets a node fall, bounce and be pushed.
#pragma once

#include <memory>
#include <utility>

#include "engine/physics/Motion.h"
#include "engine/scene/Component.h"

namespace engine {

class PhysicsWorld;
struct BodyState;

enum class ForceMode {
    Force,           ///< acts for one fixed step; a heavier body yields less
    Acceleration,    ///< acts for one fixed step, whatever the mass
    Impulse,         ///< at once; a heavier body yields less
    VelocityChange,  ///< at once, whatever the mass
};

/// Its shape is that of the solid colliders on and under its node. Code may still place the node at any time.
/// In a template: `mass`, `drag`, `angularDrag`, `useGravity`, `kinematic`, `freezeRotation` and `velocity`.
class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;
    void Bind(Binder& bind) override;

    /// A kinematic body has no speed and is moved by code alone. It still stops other bodies and reports contacts.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool on);

    bool UsesGravity() const { return settings.useGravity; }
    void SetUseGravity(bool on) { Change(settings.useGravity, on); }
    bool IsRotationFrozen() const { return settings.freezeRotation; }
    void SetFreezeRotation(bool on) { Change(settings.freezeRotation, on); }
    float Mass() const { return settings.mass; }
    void SetMass(float value) { Change(settings.mass, value); }
    /// The rate, per second, at which it loses speed.
    float Drag() const { return settings.drag; }
    void SetDrag(float value) { Change(settings.drag, value); }
    float AngularDrag() const { return settings.angularDrag; }
    void SetAngularDrag(float value) { Change(settings.angularDrag, value); }

    /// In world space.
    Vec3 Velocity() const { return motion.velocity; }
    void SetVelocity(Vec3 value) { Push(motion.velocity, value); }
    /// In radians per second, around the world's axes.
    Vec3 AngularVelocity() const { return motion.angularVelocity; }
    void SetAngularVelocity(Vec3 value) { Push(motion.angularVelocity, value); }

    void AddForce(Vec3 amount, ForceMode mode = ForceMode::Force);

    /// Whether it has come to rest and is no longer simulated. A push, or a change around it, wakes it.
    bool IsAsleep() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    template <class T>
    void Change(T& member, T value) {
        if (std::exchange(member, value) != value) Rebuild();
    }
    void Rebuild();
    void Push(Vec3& member, Vec3 value);

    /// Hands the physics what code has changed, and takes back the result of a step.
    void BeforeStep(PhysicsWorld& world);
    void AfterStep();

    BodySettings settings;
    Motion motion;  ///< as of the last step, but for pushes since
    bool kinematic = false;
    bool isPushed = false;
    std::unique_ptr<BodyState> state;
};

}  // namespace engine
