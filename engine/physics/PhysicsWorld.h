// The system behind colliders and bodies. Only this folder includes it; the rest of the program uses Physics.h.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/Contacts.h"
#include "engine/physics/bullet/Dynamics.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layers.h"

namespace engine {

class Collider;
class ContactListener;
class Node;
class Rigidbody;

/// What the world keeps about a collider. It begins a cache line, so that a step reads two: the solid's place and
/// bounds, and the fields from `node` on.
struct alignas(64) ColliderState : bullet::Solid {
    explicit ColliderState(Collider& collider) : collider(collider) {}

    Collider& collider;
    // A moved collider is brought up to date from these, without reading its component.
    const Node* node = nullptr;  ///< the collider's, once it has been switched on or asked about
    uint32_t id = 0;             ///< the order in which colliders were first switched on, and thus of their events
    uint32_t poseVersion = 0;
    Vec3 scale{NAN};         ///< the world scale of its primitive's shape; not a number for a mesh
    Vec3 center{0};          ///< the collider's, as it was then
    bool isEdited = true;    ///< a property has changed since the solid was last brought up to date
    bool isChanged = true;   ///< its overlaps may differ from those of the last step
    bool isHeard = false;    ///< some component listens to it
    bool isCarried = false;  ///< its body is not kinematic
    Ref<Rigidbody> body;     ///< the running body that it belongs to
    /// Those components on its node, and on its body's node if that is another, found when colliders are grouped.
    std::vector<std::pair<Ref<Component>, ContactListener*>> listeners, bodyListeners;
};

/// What the world keeps about a Rigidbody.
struct BodyState {
    std::vector<ColliderState*> colliders;
    std::optional<bullet::Body> body;  ///< none while it is kinematic, and from any change until the next step
    uint32_t poseVersion = 0;
};

class PhysicsWorld final : public System {
public:
    static PhysicsWorld& Get() { return Engine::Get<PhysicsWorld>(); }
    /// Has the next step work out again which body each collider belongs to, and who listens to it.
    static void Regroup();

    void Run(Phase phase) override;

    void Add(ColliderState& state);
    void Remove(ColliderState& state);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    std::span<ColliderState* const> Colliders() const { return colliders; }
    /// Brought up to date with the collider and its node, which costs little if neither has changed.
    const bullet::Solid& SolidOf(Collider& collider);
    const bullet::Solid& SolidOf(ColliderState& state);
    void Assemble(BodyState& state, const BodySettings& settings, const Motion& motion);

    Vec3 Gravity() const { return gravity; }
    void SetGravity(Vec3 value);

    LayerMask rayLayers;
    float maxStep = Time::FixedDelta();

private:
    void Group();
    void Group(ColliderState& state);
    void Unmount(ColliderState& state);
    void MoveBodies();

    bullet::Dynamics dynamics;
    Contacts contacts;
    Vec3 gravity{0, -981, 0};

    std::vector<ColliderState*> colliders;
    std::vector<ColliderState*> heard;
    std::vector<Rigidbody*> bodies;
    std::vector<Rigidbody*> movingBodies;
    uint32_t lastId = 0;
    bool isGrouped = false;

    std::vector<const bullet::Solid*> solids;
    std::vector<bullet::Touch> touches;
};

}  // namespace engine
