/*
 * Keeps a collider's geometry as a Bullet collision object and answers raycasts and overlap tests
 * against it. SetShape builds the Bullet shape and ends in Place, which records the pose and works
 * out the world bounds. A primitive's pose reaches the Bullet object only through Settle, which
 * Raycast and Object call before the object is used. A triangle mesh stays a hollow surface, and
 * its convex hull is built when ConvexShape is first asked for it.
 */
#include "engine/physics/bullet/Solid.h"

#include <btBulletCollisionCommon.h>

#include <variant>

#include "engine/physics/bullet/Dispatcher.h"
#include "engine/physics/bullet/Units.h"
#include "engine/render/Mesh.h"

namespace engine::bullet {
namespace {

constexpr float MinSize = 0.1f;     ///< flat shapes are given this much thickness
constexpr float MeshMargin = 0.1f;  ///< Bullet's own would make a hull visibly larger than its mesh
constexpr float MinDepth = 0.01f;   ///< shapes that merely stand side by side do not overlap

/// What Bullet needs around it to test one pair. The world stays empty.
struct PairTester {
    PairTester() { UseExactBoxTests(dispatcher); }

    // The order of these members matters: the dispatcher and the world hold pointers to those
    // declared above them, and so must be destroyed first.
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};

    static btDefaultCollisionConstructionInfo SmallPools() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 16;
        return info;
    }
};

// Keeps the deepest of the contacts that Bullet reports for a pair. Distances are negative where
// shapes overlap, so the smallest wins. Starting at -MinDepth, a contact 0.005 deep is ignored,
// one 0.02 deep is taken, and one 0.03 deep then replaces it.
struct DeepestPoint : btCollisionWorld::ContactResultCallback {
    explicit DeepestPoint(const btCollisionObject& first) : first(first) {}

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (point.getDistance() >= distance) return 0;
        distance = point.getDistance();
        // Bullet's normal points from its second object to its first, and it may take the pair in
        // either order. The sign makes the normal point out of the other solid towards `first` in
        // both cases.
        const float side = a->getCollisionObject() == &first ? 1.0f : -1.0f;
        found = {FromBullet(point.getPositionWorldOnB()), FromBulletUnscaled(point.m_normalWorldOnB) * side};
        return 0;
    }

    const btCollisionObject& first;
    float distance = -MinDepth * Scale;
    std::optional<SurfacePoint> found;
};

/// The distances along a ray between which it is within a box. The first is the greater if it misses.
std::pair<float, float> Crossing(Vec3 low, Vec3 high, Vec3 origin, Vec3 direction, float maxDistance) {
    // Each axis narrows the range to the part between its two faces. From -3 along +1, faces at -1
    // and 1 give 2 and 4. An origin inside the box leaves `enter` at 0.
    float enter = 0, leave = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces never crosses them, and dividing by zero could give NaN.
        // It misses if it starts outside them; otherwise this axis sets no limit.
        if (direction[axis] == 0) {
            if (origin[axis] < low[axis] || origin[axis] > high[axis]) return {1, 0};
            continue;
        }
        const float a = (low[axis] - origin[axis]) / direction[axis], b = (high[axis] - origin[axis]) / direction[axis];
        // A negative direction meets the high face first, hence the min and max.
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return {enter, leave};
}

/// Exact, where Bullet's general search loses rays that graze a wide floor.
std::optional<SurfacePoint> RaycastBox(const btTransform& box, Vec3 half, Vec3 origin, Vec3 direction,
                                       float maxDistance) {
    // The conjugate of a unit quaternion is its inverse. It turns the ray into the box's frame,
    // where the faces lie square to the axes.
    const Quat rotation = RotationOf(box), toBox = glm::conjugate(rotation);
    const Vec3 from = toBox * (origin - FromBullet(box.getOrigin())), along = toBox * direction;
    const auto [enter, leave] = Crossing(-half, half, from, along, maxDistance);
    // A ray that starts inside the box has `enter` at 0 and reports no hit.
    if (enter <= 0 || enter > leave) return std::nullopt;

    const Vec3 point = from + along * enter, beyond = glm::abs(point) - half;
    // On the face that was hit, `beyond` is about 0, and on the other axes it is usually negative.
    // For a half size of (1, 2, 3) and a point (1, 0.5, 0) it is (0, -1.5, -3), so the face is
    // that of x.
    const int axis = beyond.x >= std::max(beyond.y, beyond.z) ? 0 : beyond.y >= beyond.z ? 1 : 2;
    Vec3 normal(0);
    normal[axis] = std::copysign(1.0f, point[axis]);
    return SurfacePoint{origin + direction * enter, rotation * normal};
}

Vec3 HalfSize(const Shape& shape) {
    // A size of (4, 0, 4) becomes a half size of (2, 0.05, 2).
    return glm::max(shape.size, MinSize) / 2.0f;
}

bool IsMesh(Shape::Kind kind) {
    return kind == Shape::Kind::Triangles || kind == Shape::Kind::Hull;
}

/// Whether its bounds turn with it, as those of a box do and those of a ball do not.
bool IsTurning(Shape::Kind kind) {
    return kind != Shape::Kind::Sphere && !IsMesh(kind);
}

}  // namespace

struct Solid::Data {
    btCollisionObject object;
    // In place, because a collider on a breathing chest changes its size every frame.
    std::variant<btEmptyShape, btBoxShape, btSphereShape, btCapsuleShapeX, btCapsuleShape, btCapsuleShapeZ,
                 btCylinderShape>
        primitive;
    // Declared before `surface`, which reads its triangles from here, so that it is destroyed
    // after it.
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btBvhTriangleMeshShape> surface;
    std::unique_ptr<btConvexHullShape> hull;

    // Destroys the shape that `object` may still point to, so the caller must set the returned one
    // at once.
    btCollisionShape& Build(const Shape& shape) {
        surface.reset();
        triangles.reset();
        hull.reset();
        const btVector3 half = ToBullet(HalfSize(shape));
        switch (shape.kind) {
            case Shape::Kind::Box: return primitive.emplace<btBoxShape>(half);
            case Shape::Kind::Sphere: return primitive.emplace<btSphereShape>(half.x());
            case Shape::Kind::Capsule: return BuildCapsule(half, shape.axis);
            case Shape::Kind::Cylinder: return primitive.emplace<btCylinderShape>(half);
            default: break;
        }
        // A mesh that is absent or lacks a single triangle becomes a small ball, so that the
        // object still has a shape.
        if (!shape.mesh || shape.mesh->Indices().size() < 3) return primitive.emplace<btSphereShape>(MinSize * Scale);
        return shape.kind == Shape::Kind::Hull ? Hull(shape) : BuildSurface(shape);
    }

    btCollisionShape& BuildCapsule(const btVector3& half, int axis) {
        // Bullet measures the middle between the centres of the two caps. Before scaling, a size
        // of (1, 3, 1) along y gives a radius of 0.5 and a middle of 2 * (1.5 - 0.5) = 2. One no
        // longer than it is wide gets 0, which is a ball.
        const float radius = half[(axis + 1) % 3], middle = 2 * std::max(half[axis] - radius, 0.0f);
        if (axis == 0) return primitive.emplace<btCapsuleShapeX>(radius, middle);
        if (axis == 1) return primitive.emplace<btCapsuleShape>(radius, middle);
        return primitive.emplace<btCapsuleShapeZ>(radius, middle);
    }

    btCollisionShape& BuildSurface(const Shape& shape) {
        const auto& indices = shape.mesh->Indices();
        const auto corner = [&](size_t i) {
            return ToBullet(shape.mesh->Vertices()[indices[i]].position * shape.size);
        };
        triangles = std::make_unique<btTriangleMesh>();
        // One or two indices left over at the end are ignored.
        for (size_t i = 0; i + 2 < indices.size(); i += 3)
            triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
        surface = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
        return *surface;
    }

    btCollisionShape& Hull(const Shape& shape) {
        // Build clears the hull, so one found here belongs to the current shape.
        if (hull) return *hull;
        hull = std::make_unique<btConvexHullShape>();
        hull->setMargin(MeshMargin * Scale);
        for (const Vertex& vertex : shape.mesh->Vertices())
            hull->addPoint(ToBullet(vertex.position * shape.size), false);
        hull->optimizeConvexHull();
        // Needed because the points were added with `false`, which puts off working out the
        // bounds.
        hull->recalcLocalAabb();
        return *hull;
    }
};

Solid::Solid() : data(std::make_unique<Data>()) {
    SetShape({});
}

Solid::~Solid() = default;

bool Solid::HasShape(const Shape& other) const {
    // A thousandth of the size in use: an axis of 2 may differ by 0.002. Since the comparison is
    // with the shape last built, slow growth still adds up to a difference.
    const Vec3 tolerance = glm::abs(shape.size) * 1e-3f;
    return shape.kind == other.kind && shape.axis == other.axis && shape.mesh == other.mesh &&
           glm::all(glm::lessThanEqual(glm::abs(shape.size - other.size), tolerance));
}

void Solid::SetShape(const Shape& newShape) {
    shape = newShape;
    btCollisionShape& built = data->Build(shape);
    data->object.setCollisionShape(&built);
    btVector3 low, high;
    built.getAabb(btTransform::getIdentity(), low, high);
    // The primitives are centred on their origin, so the high corner alone is their half extent.
    // It stays in Bullet's units, and Place relies on it, so Place comes last.
    reach = FromBulletUnscaled(high);
    Place(position, rotation);
}

void Solid::Place(Vec3 newPosition, Quat newRotation) {
    position = newPosition;
    rotation = newRotation;
    // A mesh need not be centred on its origin, so `reach` would not do. Bullet is asked instead,
    // which needs the pose settled first.
    if (IsMesh(shape.kind)) {
        Settle();
        btVector3 low, high;
        data->object.getCollisionShape()->getAabb(data->object.getWorldTransform(), low, high);
        bounds = {FromBullet(low), FromBullet(high)};
        return;
    }
    // The primitives' own bounds, worked out as Bullet would but without reading its objects.
    const btTransform place = ToBullet(position, rotation);
    btVector3 extent = ToBulletUnscaled(reach);
    if (IsTurning(shape.kind)) {
        // Absolute values make the axes' shares add up rather than cancel. A cube of half size 1
        // turned by 45 degrees about y reaches 0.707 + 0.707 = 1.414 along x and z.
        const btMatrix3x3 turn = place.getBasis().absolute();
        extent = extent.dot3(turn[0], turn[1], turn[2]);
    }
    bounds = {FromBullet(place.getOrigin() - extent), FromBullet(place.getOrigin() + extent)};
}

/// Asked far less often than a solid moves, and cheaper done again than kept track of.
void Solid::Settle() const {
    // Until this runs, a primitive's object may still hold an earlier pose.
    data->object.setWorldTransform(ToBullet(position, rotation));
}

// A body copies these from its first solid when it is assembled, so a later change does not reach
// it until it is rebuilt.
void Solid::SetSurface(float friction, float bounciness) {
    data->object.setFriction(friction);
    data->object.setRestitution(bounciness);
}

std::optional<SurfacePoint> Solid::Raycast(Vec3 origin, Vec3 direction, float maxDistance) const {
    // Cutting the ray down to the bounds spares most exact tests, and keeps the others precise.
    const auto [enter, leave] = Crossing(bounds.min - 1.0f, bounds.max + 1.0f, origin, direction, maxDistance);
    // For bounds from 50 to 52 along the ray, the margin gives a stretch from 49 to 53, so that a
    // surface lying right on the bounds is not cut off.
    if (!(enter < leave)) return std::nullopt;
    Settle();
    // The box gets the whole ray, since its test measures from `origin`.
    if (shape.kind == Shape::Kind::Box)
        return RaycastBox(data->object.getWorldTransform(), HalfSize(shape), origin, direction, maxDistance);

    const btVector3 from = ToBullet(origin + direction * enter), to = ToBullet(origin + direction * leave);
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    const btMatrix3x3& unturned = btMatrix3x3::getIdentity();
    btCollisionWorld::rayTestSingle(btTransform(unturned, from), btTransform(unturned, to), &data->object,
                                    data->object.getCollisionShape(), data->object.getWorldTransform(), result);
    if (!result.hasHit()) return std::nullopt;
    return SurfacePoint{FromBullet(result.m_hitPointWorld),
                        glm::normalize(FromBulletUnscaled(result.m_hitNormalWorld))};
}

std::optional<SurfacePoint> Solid::Overlap(const Solid& other, bool fill, bool fillOther) const {
    if (!IsNear(other)) return std::nullopt;
    // One tester serves every call, so two threads must not run this at once.
    static PairTester tester;
    const auto standIn = [](btCollisionObject& object, const Solid& solid, bool convex) {
        object.setCollisionShape(convex ? &solid.ConvexShape() : solid.Object().getCollisionShape());
        object.setWorldTransform(solid.Object().getWorldTransform());
    };
    // Temporary objects borrow the shape and pose, so that choosing a hull here leaves the solids'
    // own objects as they are.
    btCollisionObject first, second;
    // Bullet finds no contacts between two triangle surfaces, so one must be convex. The one with
    // the smaller bounds is filled, or `other` if they are equal.
    if (data->surface && other.data->surface && !fill && !fillOther)
        (glm::length(bounds.Size()) < glm::length(other.bounds.Size()) ? fill : fillOther) = true;
    standIn(first, *this, fill);
    standIn(second, other, fillOther);
    DeepestPoint result(first);
    tester.world.contactPairTest(&first, &second, result);
    return result.found;
}

btCollisionObject& Solid::Object() const {
    Settle();
    return data->object;
}

// Anything but a triangle surface is convex already. The reference holds only until the next
// SetShape.
btCollisionShape& Solid::ConvexShape() const {
    return data->surface ? data->Hull(shape) : *data->object.getCollisionShape();
}

}  // namespace engine::bullet
