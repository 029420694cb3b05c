#include "engine/physics/bullet/Dynamics.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/bullet/Dispatcher.h"
#include "engine/physics/bullet/Units.h"

namespace engine::bullet {
namespace {

// Bullet's swept tests stop a fast ball but swallow its bounce, so a step is cut into slices instead.
constexpr int MaxSlices = 64;
constexpr float MinSafeTravel = 1;

constexpr float SleepSpeed = 0.5f;    ///< below the drift of a balloon
constexpr float SleepSpin = 0.1f;     ///< radians per second
constexpr float MinBounceSpeed = 25;  ///< a slower impact does not bounce, so that a ball comes to rest
constexpr float RestingDepth = 0.05f;
constexpr float TouchDistance = 0.1f;  ///< the widest gap that counts as touching
constexpr float PartingSpeed = 2;      ///< two that part faster no longer touch, though they may still overlap

Bounds Grown(const Bounds& bounds, float margin) {
    return {bounds.min - margin, bounds.max + margin};
}

btVector3 VelocityAt(const btCollisionObject& object, const btVector3& point) {
    const btRigidBody* body = btRigidBody::upcast(&object);
    return body ? body->getVelocityInLocalPoint(point - body->getCenterOfMassPosition()) : btVector3(0, 0, 0);
}

bool IsParting(const btPersistentManifold& manifold, const btManifoldPoint& point) {
    const btVector3& at = point.getPositionWorldOnB();
    const btVector3 velocity = VelocityAt(*manifold.getBody0(), at) - VelocityAt(*manifold.getBody1(), at);
    return velocity.dot(point.m_normalWorldOnB) > PartingSpeed * Scale;
}

bool IsTouching(const btPersistentManifold& manifold, const btManifoldPoint& point) {
    return point.getAppliedImpulse() > 0 ||
           (point.getDistance() <= TouchDistance * Scale && !IsParting(manifold, point));
}

/// Calls `visit(manifold, points)` for each pair of shapes that are close.
template <class Visit>
void ForEachPair(btCollisionDispatcher& dispatcher, Visit visit) {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() > 0)
            visit(manifold, std::span(&manifold.getContactPoint(0), manifold.getNumContacts()));
    }
}

}  // namespace

struct Dynamics::Data {
    /// A room holds a few dozen touching pairs: Bullet's pools of 4,096 would keep 3 MB filled in for nothing, and a
    /// pool that runs out takes from the heap.
    static btDefaultCollisionConstructionInfo Pools() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
        return info;
    }

    btDefaultCollisionConfiguration configuration{Pools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

struct Body::Data {
    btCompoundShape shape{false};
    btRigidBody body{1, nullptr, &shape};
};

Body::Body(Dynamics& dynamics, std::span<const Solid* const> solids, const BodySettings& settings, const Motion& motion)
    : dynamics(dynamics), settings(settings), solids(solids.begin(), solids.end()), data(std::make_unique<Data>()) {
    Assemble(motion);
    btRigidBody& body = data->body;
    body.setUserPointer(this);
    body.setSleepingThresholds(SleepSpeed * Scale, SleepSpin);
    body.setAngularFactor(settings.freezeRotation ? 0 : 1);
    body.setFlags(BT_DISABLE_WORLD_GRAVITY);
    SetMotion(motion);
    dynamics.data->world.addRigidBody(&body, btBroadphaseProxy::DefaultFilter,
                                      solids.empty() ? 0 : btBroadphaseProxy::AllFilter);
    dynamics.bodies.push_back(this);
}

Body::~Body() {
    std::erase(dynamics.bodies, this);
    dynamics.Wake(WorldBounds());
    dynamics.data->world.removeRigidBody(&data->body);
}

void Body::Assemble(const Motion& motion) {
    btVector3 inertia(1, 1, 1);
    safeTravel = std::numeric_limits<float>::max();
    if (!solids.empty()) {
        Vec3 center(0);
        for (const Solid* solid : solids) center += solid->WorldBounds().Center() / float(solids.size());
        centerOfMass = glm::inverse(motion.rotation) * (center - motion.position);

        const btTransform toBody = ToBullet(center, motion.rotation).inverse();
        for (const Solid* solid : solids) {
            data->shape.addChildShape(toBody * solid->Object().getWorldTransform(), &solid->ConvexShape());
            btVector3 low, high;
            solid->ConvexShape().getAabb(btTransform::getIdentity(), low, high);
            const Vec3 size = FromBullet(high - low);
            safeTravel = std::min(safeTravel, std::max(std::min({size.x, size.y, size.z}) / 4, MinSafeTravel));
        }
        (solids.size() == 1 ? solids[0]->ConvexShape() : data->shape).calculateLocalInertia(settings.mass, inertia);
        data->body.setFriction(solids[0]->Object().getFriction());
        data->body.setRestitution(solids[0]->Object().getRestitution());
    }
    data->body.setMassProps(settings.mass, inertia);
}

Motion Body::GetMotion() const {
    const btRigidBody& body = data->body;
    const Quat rotation = RotationOf(body.getWorldTransform());
    return {FromBullet(body.getCenterOfMassPosition()) - rotation * centerOfMass, rotation,
            FromBullet(body.getLinearVelocity()), FromBulletUnscaled(body.getAngularVelocity())};
}

void Body::SetMotion(const Motion& motion) {
    btRigidBody& body = data->body;
    if (body.isInWorld()) dynamics.Wake(WorldBounds());
    body.setLinearVelocity(ToBullet(motion.velocity));
    body.setAngularVelocity(ToBulletUnscaled(settings.freezeRotation ? Vec3(0) : motion.angularVelocity));
    body.setCenterOfMassTransform(ToBullet(motion.position + motion.rotation * centerOfMass, motion.rotation));
    body.activate();
}

bool Body::IsAsleep() const {
    return !data->body.isActive();
}

float Body::Speed() const {
    return data->body.getLinearVelocity().length() / Scale;
}

Bounds Body::WorldBounds() const {
    btVector3 low, high;
    data->body.getAabb(low, high);
    return {FromBullet(low), FromBullet(high)};
}

void Body::ApplyGravityAndDrag(Vec3 gravity, float seconds) {
    btRigidBody& body = data->body;
    // Gravity goes in as a force: the solver then tells resting weight from an impact, which bounces.
    body.setGravity(ToBullet(settings.useGravity ? gravity : Vec3(0)));
    body.setLinearVelocity(body.getLinearVelocity() / (1 + settings.drag * seconds));
    body.setAngularVelocity(body.getAngularVelocity() / (1 + settings.angularDrag * seconds));
    if (const float travel = Speed() * seconds; travel > safeTravel)
        body.setLinearVelocity(body.getLinearVelocity() * (safeTravel / travel));
}

Dynamics::Dynamics() : data(std::make_unique<Data>()) {
    // Bullet multiplies the two, by which no ball would bounce off an ordinary floor.
    gCalculateCombinedRestitutionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
        return std::max(a->getRestitution(), b->getRestitution());
    };
    gCalculateCombinedFrictionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
        return std::sqrt(a->getFriction() * b->getFriction());
    };
    btContactSolverInfo& solver = data->world.getSolverInfo();
    solver.m_restitutionVelocityThreshold = MinBounceSpeed * Scale;
    // Overlaps are undone quickly and without adding speed, or a dog that steps on a toy would fire it away.
    solver.m_splitImpulsePenetrationThreshold = 0;
    solver.m_erp2 = 0.6f;
    // A body pushed all the way out would lose its contact, fall for a step, and never sleep.
    solver.m_linearSlop = RestingDepth * Scale;
    // Starting from the last step's impulses would make a bowl hop after a hard landing.
    solver.m_warmstartingFactor = 0;
    solver.m_numIterations = 30;
    data->world.setForceUpdateAllAabbs(false);
    UseExactBoxTests(data->dispatcher);
}

Dynamics::~Dynamics() = default;

void Dynamics::Release(const Solid& obstacle) {
    if (admitted == 0 || !obstacle.isAdmitted) return;
    Wake(obstacle.WorldBounds());
    Admit(obstacle, false);
}

void Dynamics::Wake(const Bounds& area) {
    for (Body* body : bodies)
        if (body->IsAsleep() && Grown(area, 1).Intersects(body->WorldBounds())) body->data->body.activate();
}

void Dynamics::WakeAll() {
    for (Body* body : bodies) body->data->body.activate();
}

/// Bullet is shown only the obstacles that a body can reach in this step: the colliders of distant dogs cost it
/// nothing.
void Dynamics::AdmitNear(std::span<const Solid* const> obstacles, float reach) {
    reaches.clear();
    for (const Body* body : bodies) reaches.push_back(Grown(body->WorldBounds(), reach));
    for (const Solid* obstacle : obstacles) {
        const Bounds& bounds = obstacle->WorldBounds();
        const bool isNear = std::ranges::any_of(reaches, [&](const Bounds& area) { return area.Intersects(bounds); });
        if (isNear == obstacle->isAdmitted) continue;
        Admit(*obstacle, isNear);
        if (isNear) Wake(bounds);
    }
}

void Dynamics::Admit(const Solid& obstacle, bool on) {
    btCollisionObject& object = obstacle.Object();
    obstacle.isAdmitted = on;
    on ? ++admitted : --admitted;
    if (!on) return data->world.removeCollisionObject(&object);
    object.setUserPointer(const_cast<Solid*>(&obstacle));
    object.forceActivationState(ISLAND_SLEEPING);
    data->world.addCollisionObject(&object, btBroadphaseProxy::StaticFilter, btBroadphaseProxy::DefaultFilter);
}

void Dynamics::Step(float seconds, float maxSlice, Vec3 gravity, std::span<const Solid* const> obstacles,
                    std::vector<Touch>& touches) {
    float longestTravel = 0, slices = Clamp(std::ceil(seconds / maxSlice), 1, MaxSlices);
    for (const Body* body : bodies) {
        if (body->IsAsleep()) continue;
        const float travel = (body->Speed() + glm::length(gravity) * seconds) * seconds;
        longestTravel = std::max(longestTravel, travel);
        slices = std::clamp(std::ceil(travel / body->safeTravel), slices, float(MaxSlices));
    }
    AdmitNear(obstacles, 2 * longestTravel + 1);
    NoteTakeOffs();
    if (std::ranges::all_of(bodies, &Body::IsAsleep)) return CollectTouches(touches);

    for (int slice = 0; slice < int(slices); ++slice) {
        for (Body* body : bodies) body->ApplyGravityAndDrag(gravity, seconds / slices);
        data->world.stepSimulation(seconds / slices, 0);
        CollectTouches(touches);
    }
}

const Solid* Dynamics::SolidOf(const btCollisionObject& object, int part) {
    if (!btRigidBody::upcast(&object)) return static_cast<const Solid*>(object.getUserPointer());
    const auto& solids = static_cast<const Body*>(object.getUserPointer())->solids;
    return solids[size_t(part) < solids.size() ? part : 0];
}

/// A hop that is over within the step still has to end the contact, so that the landing is reported.
void Dynamics::NoteTakeOffs() {
    takeOffs.clear();
    ForEachPair(data->dispatcher, [&](const btPersistentManifold& pair, std::span<const btManifoldPoint> points) {
        if (std::ranges::all_of(points, [&](const btManifoldPoint& point) { return IsParting(pair, point); }))
            takeOffs.emplace_back(pair.getBody0(), pair.getBody1());
    });
}

void Dynamics::CollectTouches(std::vector<Touch>& touches) const {
    ForEachPair(data->dispatcher, [&](const btPersistentManifold& pair, std::span<const btManifoldPoint> points) {
        const auto point = std::ranges::find_if(points, [&](const btManifoldPoint& p) { return IsTouching(pair, p); });
        if (point == points.end() || std::ranges::count(takeOffs, std::pair(pair.getBody0(), pair.getBody1()))) return;
        touches.push_back({SolidOf(*pair.getBody0(), point->m_index0),
                           SolidOf(*pair.getBody1(), point->m_index1),
                           {FromBullet(point->getPositionWorldOnB()), FromBulletUnscaled(point->m_normalWorldOnB)}});
    });
}

}  // namespace engine::bullet
