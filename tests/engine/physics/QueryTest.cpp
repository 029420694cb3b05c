/*
 * Tests raycasts and collider bounds without stepping the engine, so queries must see a node's
 * current pose, scale, layer and active state by themselves. Colliders are made from XML or with
 * the fixture's helpers, and the hits are compared with surfaces worked out by hand. The tests
 * cover shapes, shallow rays, the choice among several hits, and colliders moved by their own node
 * or a parent.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine {
namespace {

using PhysicsQuery = PhysicsFixture;

TEST_F(PhysicsQuery, RaysMeetEveryKindOfColliderAtItsSurface) {
    // The number is the z at which a ray from the front meets the surface. The first box has its
    // centre at 5 * 2 = 10 and a half depth of 20 * 2 = 40, hence -30. The sphere takes its
    // largest scale, 2 * 3 = 6. A capsule's height includes its caps, so 30 gives -15 along its
    // axis.
    const std::pair<const char*, float> cases[] = {
        {R"(<BoxCollider size="10 10 40" center="0 0 5" scale="1 1 2"/>)", -30},
        {R"(<BoxCollider size="40 10 10" rotation="0 90 0" trigger="true"/>)", -20},
        {R"(<BoxCollider size="3000 3000 0"/>)", 0},
        {R"(<SphereCollider radius="2" scale="1 3 1"/>)", -6},
        {R"(<CapsuleCollider radius="4" height="30" axis="z"/>)", -15},
        {R"(<CapsuleCollider radius="4" height="30" axis="x"/>)", -4},
        {R"(<MeshRenderer mesh="Cube" scale="20 20 50"><With.MeshCollider/></MeshRenderer>)", -25},
        {R"(<MeshRenderer mesh="Cube" scale="20 20 50"><With.MeshCollider convex="true"/></MeshRenderer>)", -25}};
    for (const auto& [xml, z] : cases) {
        SCOPED_TRACE(xml);
        const Ref<Node> node = Template::FromBytes(xml, "test")->Instantiate();
        // The direction has length 7 on purpose: the distance must come out in world units, for
        // example 2970 for the first box, and not in multiples of the direction.
        const auto hit = Physics::Raycast({{0, 0, -3000}, {0, 0, 7}});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->node, node);
        EXPECT_CLOSE(hit->point, Vec3(0, 0, z), 0.25f);
        EXPECT_CLOSE(hit->normal, Vec3(0, 0, -1), 0.05f);
        EXPECT_NEAR(hit->distance, 3000 + z, 0.25f);
        // Removed so that it does not stand in the next case's ray.
        node->DestroyNow();
    }
}

TEST_F(PhysicsQuery, SlantedRaysFindAWideThinFloor) {
    // Its centre is half its thickness below 0, so the top is at height 0, where the targets lie.
    Box("floor", {0, -0.5f, 0}, {3000, 1, 3000});
    for (float x = -1400; x < 1400; x += 137)
        for (float z = -1400; z < 1400; z += 171) {
            // The farthest targets are over 2000 away with a drop of 40, so those rays meet the
            // floor at about one degree.
            const Vec3 eye(130, 40, 140), target(x, 0, z);
            const auto hit = Physics::Raycast({eye, target - eye});
            ASSERT_TRUE(hit) << x << " " << z;
            EXPECT_CLOSE(hit->point, target, 0.5f);
            EXPECT_CLOSE(hit->normal, Axis::Up, 0.05f);
        }
}

TEST_F(PhysicsQuery, RaysChooseByDistanceAndLayer) {
    const Ref<Node> far = Box("far", {0, 0, 300}, Vec3(10)), near = Box("near", {0, 0, 100}, Vec3(10), true);
    // The ray starts inside this box and must not hit it.
    Box("around the origin", {0, 0, 0}, Vec3(50));
    Box("behind", {0, 0, -100}, Vec3(10));
    near->SetLayer(5);
    // A default ray starts at the origin and runs along positive z, so the box behind is missed.
    const Ray ray;

    const auto all = Physics::RaycastAll(ray);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].node, near);
    EXPECT_EQ(Physics::Raycast(ray)->node, near);
    // The near box begins at 95, just beyond this range.
    EXPECT_FALSE(Physics::Raycast(ray, 94));
    // A ray without a direction finds nothing instead of failing.
    EXPECT_FALSE(Physics::Raycast({Vec3(0), Vec3(0)}));

    // Sets the layers used when a call names none. The call with its own mask below still finds
    // the near box on the excluded layer.
    Physics::SetRayLayers(~LayerMask::Only(5));
    EXPECT_EQ(Physics::Raycast(ray)->node, far);
    EXPECT_EQ(Physics::Raycast(ray, Physics::Far, LayerMask::Only(5))->node, near);
    far->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(ray));
}

TEST_F(PhysicsQuery, AColliderOnABoneFollowsItWithoutAStep) {
    const Ref<Node> dog = Node::Create("dog"), head = Box("head", {0, 0, 20}, Vec3(10), false, dog);
    EXPECT_TRUE(Physics::Raycast({{0, 100, 20}, -Axis::Up}));
    // The turn carries the head from z = 20 to x = 20, and the scale takes it to 40 with a size of
    // 20. That gives 30 to 50 in x, and the old place is empty.
    dog->SetEuler({0, 90, 0});
    dog->SetLocalScale(Vec3(2));
    EXPECT_FALSE(Physics::Raycast({{0, 100, 20}, -Axis::Up}));
    const Bounds bounds = head->GetComponent<Collider>()->WorldBounds();
    EXPECT_CLOSE(bounds.min, Vec3(30, -10, -10), 0.01f);
    EXPECT_CLOSE(bounds.max, Vec3(50, 10, 10), 0.01f);
}

TEST_F(PhysicsQuery, TurnedCollidersAreBoundedTightlyAndFoundWhereTheyWent) {
    struct Case {
        const char* xml;
        Vec3 reach;  // half the bounds' size
    };
    // A cube of 20 turned by 45 degrees reaches 10 * 1.414 = 14.14. The third box is scaled before
    // it is turned: half sizes 20, 5, 10 become 20, 10, 5, as the turn about x swaps y and z.
    const Case cases[] = {{R"(<BoxCollider size="40 10 10" rotation="0 90 0"/>)", {5, 5, 20}},
                          {R"(<BoxCollider size="20 20 20" rotation="0 45 0"/>)", {14.14f, 10, 14.14f}},
                          {R"(<BoxCollider size="20 10 20" rotation="90 0 0" scale="2 1 1"/>)", {20, 10, 5}},
                          {R"(<SphereCollider radius="5" rotation="30 60 10"/>)", {5, 5, 5}},
                          {R"(<CapsuleCollider radius="4" height="30" rotation="0 0 90"/>)", {15, 4, 4}},
                          {R"(<CapsuleCollider radius="4" height="30" axis="x" rotation="0 90 0"/>)", {4, 4, 15}}};
    for (const auto& [xml, reach] : cases) {
        SCOPED_TRACE(xml);
        const Ref<Node> node = Template::FromBytes(xml, "test")->Instantiate();
        const Ref<Collider> collider = node->GetComponent<Collider>();
        // The second place shows that bounds and rays follow a move made after the collider was
        // created.
        for (const Vec3 place : {Vec3(0), Vec3(100, 20, -50)}) {
            node->SetPosition(place);
            const Bounds bounds = collider->WorldBounds();
            // Bullet keeps a box a hair larger than its size.
            EXPECT_CLOSE(bounds.min, place - reach, 0.5f);
            EXPECT_CLOSE(bounds.max, place + reach, 0.5f);
            // The ray comes down through the centre, where these shapes have their highest point,
            // so it must land on the top of the bounds.
            const auto hit = Physics::Raycast({place + Vec3(0, 100, 0), -Axis::Up});
            ASSERT_TRUE(hit);
            EXPECT_NEAR(hit->point.y, place.y + reach.y, 0.5f);
        }
        node->DestroyNow();
    }
}

}  // namespace
}  // namespace engine
