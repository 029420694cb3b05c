/*
 * Answers ray and overlap questions by going through the switched-on colliders in order of age,
 * and passes the settings on to PhysicsWorld. Each solid is fetched through SolidOf, which first
 * brings it up to date, so a node moved since the last step is found at its new place. Both ray
 * queries share Trace and differ in the reach that their visitors return.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine::Physics {
namespace {

/// Calls `visit(RayHit)` for each hit, oldest collider first. It returns how far the ray still has to reach.
template <class Visit>
void Trace(const Ray& ray, float reach, std::optional<LayerMask> layers, Visit visit) {
    const Vec3 direction = Normalized(ray.direction);
    // A ray without direction, or with an infinite or NaN origin, hits nothing.
    if (direction == Vec3(0) || !std::isfinite(glm::dot(ray.origin, direction))) return;
    reach = std::min(reach, Far);
    PhysicsWorld& world = PhysicsWorld::Get();
    const LayerMask mask = layers.value_or(world.rayLayers);
    for (ColliderState* state : world.Colliders()) {
        Collider& collider = state->collider;
        if (!mask.Has(collider.GetNode().Layer())) continue;
        if (const auto hit = world.SolidOf(collider).Raycast(ray.origin, direction, reach))
            reach =
                visit(RayHit{collider, collider.GetNode(), hit->point, hit->normal, Distance(ray.origin, hit->point)});
    }
}

}  // namespace

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, std::optional<LayerMask> layers) {
    std::optional<RayHit> nearest;
    Trace(ray, maxDistance, layers, [&](const RayHit& hit) {
        // After a hit at 50, later colliders are tried only up to 50. At equal distance the older
        // collider stays.
        if (!nearest || hit.distance < nearest->distance) nearest = hit;
        return nearest->distance;
    });
    return nearest;
}

std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance, std::optional<LayerMask> layers) {
    std::vector<RayHit> hits;
    Trace(ray, maxDistance, layers, [&](const RayHit& hit) {
        hits.push_back(hit);
        // Returns the full reach, so that a hit does not hide the colliders behind it.
        return std::min(maxDistance, Far);
    });
    // Stable, so hits at the same distance remain oldest first.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

std::vector<Ref<Collider>> CollidersNear(const Bounds& area, LayerMask layers) {
    std::vector<Ref<Collider>> found;
    for (ColliderState* state : PhysicsWorld::Get().Colliders()) {
        Collider& collider = state->collider;
        if (layers.Has(collider.GetNode().Layer()) && collider.WorldBounds().Intersects(area))
            found.push_back(collider);
    }
    return found;
}

struct Probe::Data {
    bullet::Solid solid;
};

Probe::Probe(const Shape& shape) : data(std::make_unique<Data>()) {
    data->solid.SetShape(shape);
}

Probe::~Probe() = default;

bool Probe::Overlaps(Collider& collider, Vec3 position) {
    // The probe's solid is not among the world's colliders, so no query or contact finds it.
    data->solid.Place(position, NoRotation);
    return data->solid.Overlap(PhysicsWorld::Get().SolidOf(collider)).has_value();
}

LayerMask RayLayers() {
    return PhysicsWorld::Get().rayLayers;
}

void SetRayLayers(LayerMask layers) {
    PhysicsWorld::Get().rayLayers = layers;
}

Vec3 Gravity() {
    return PhysicsWorld::Get().Gravity();
}

void SetGravity(Vec3 gravity) {
    PhysicsWorld::Get().SetGravity(gravity);
}

float MaxStep() {
    return PhysicsWorld::Get().maxStep;
}

void SetMaxStep(float seconds) {
    // Written as a negation to refuse NaN too, which `seconds <= 0` would let through.
    if (!(seconds > 0)) throw Error("the physics cannot take steps of {} seconds", seconds);
    PhysicsWorld::Get().maxStep = seconds;
}

}  // namespace engine::Physics
