// Questions to the colliders of the scene, and the settings of the physics.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"

namespace engine {

struct RayHit {
    Ref<Collider> collider;
    Ref<Node> node;  ///< the collider's
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

/// Queries see every running collider, triggers included, where it is at the moment of the call.
namespace Physics {

inline constexpr float Far = 1e6f;

/// A ray does not hit a box, sphere or capsule that it starts in. Without `layers`, RayLayers() holds.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = Far, std::optional<LayerMask> layers = {});
/// One hit for each collider on the way, the nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = Far, std::optional<LayerMask> layers = {});

/// The colliders whose world bounds reach into a box, oldest first.
std::vector<Ref<Collider>> CollidersNear(const Bounds& area, LayerMask layers = LayerMask::All());

/// A shape to try at many places.
class Probe {
public:
    explicit Probe(const Shape& shape);
    ~Probe();

    /// Whether it would overlap a collider if its centre were at a point.
    bool Overlaps(Collider& collider, Vec3 position);

private:
    struct Data;
    std::unique_ptr<Data> data;
};

/// The layers that a ray sees when it names none; all at first.
LayerMask RayLayers();
void SetRayLayers(LayerMask layers);

/// In units per second squared; 981 downwards at first.
Vec3 Gravity();
void SetGravity(Vec3 gravity);

/// The longest time that bodies are moved in one go: a fixed step at first. Fast ones get shorter slices anyway.
float MaxStep();
void SetMaxStep(float seconds);

}  // namespace Physics
}  // namespace engine
