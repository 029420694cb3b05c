/*
 * Tests which contacts are reported, to whom and in what order. Nodes carry ContactLog components,
 * the engine is stepped, and the text each log gathered is compared and emptied. The early tests
 * cover plain cases: teleports, triggers, late listeners, compound bodies and meshes. The last two
 * change the scene from inside the contact callbacks, first with a fixed list of deeds and then at
 * random.
 */
#include "engine/core/Random.h"
#include "engine/render/Mesh.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine {
namespace {

using PhysicsContact = PhysicsFixture;

TEST_F(PhysicsContact, BothSidesHearOfTeleportsTogglesAndSwitches) {
    const Ref<Node> sofa = Box("sofa", {0, 0, 0}, Vec3(100)), lamp = Box("lamp", {60, 0, 0}, Vec3(20));
    sofa->AddComponent<Rigidbody>()->SetKinematic(true);
    const auto sofaLog = sofa->AddComponent<ContactLog>(), lampLog = lamp->AddComponent<ContactLog>();
    // Taking the text empties the log, so an expectation covers what was heard since the previous
    // one.
    const auto expectAfterStep = [&](std::string_view bySofa, std::string_view byLamp) {
        engine.Step();
        EXPECT_EQ(sofaLog->Take(), bySofa);
        EXPECT_EQ(lampLog->Take(), byLamp);
    };
    expectAfterStep("", "");  // side by side is not a contact

    // The lamp now reaches from 45 to 65 and the sofa ends at 50, so they overlap by 5.
    lamp->SetPosition({55, 0, 0});
    expectAfterStep("+lamp", "+sofa");
    // The normal points towards the listener: right for the lamp, left for the sofa.
    EXPECT_CLOSE(lampLog->lastNormal, Axis::Right, 0.01f);
    EXPECT_CLOSE(sofaLog->lastNormal, -Axis::Right, 0.01f);
    engine.StepFor(0.1);
    EXPECT_EQ(lampLog->stays, 5);

    // One step ends the collision and begins the trigger contact, with the exit reported first.
    sofa->GetComponent<Collider>()->SetTrigger(true);
    expectAfterStep("-lamp t+lamp", "-sofa t+sofa");
    // A jump that still overlaps is neither an end nor a new start.
    lamp->SetPosition({0, 0, 0});
    expectAfterStep("", "");
    // The inactive lamp hears nothing of the exit; the sofa does. On its return both hear an
    // enter.
    lamp->SetActive(false);
    expectAfterStep("t-lamp", "");
    lamp->SetActive(true);
    expectAfterStep("t+lamp", "t+sofa");
    sofa->SetPosition({500, 0, 0});
    expectAfterStep("t-lamp", "t-sofa");
}

TEST_F(PhysicsContact, AListenerAddedLateHearsOfWhatIsThereInTheOrderOfAge) {
    Sphere("first", {0, 0, 0}, 5);
    const Ref<Node> zone = Box("zone", {0, 0, 0}, Vec3(100), true);
    Sphere("second", {-20, 0, 0}, 5);
    // Its bounding box overlaps the zone's, but the corner is 4 away on each axis, about 6.9 in
    // all, and the radius is 5.
    Sphere("off the corner", {54, 54, 54}, 5);
    const Ref<Node> visitor = Sphere("visitor", {200, 0, 0}, 5);
    engine.StepFor(0.1);

    // The two overlaps are older than the log, which still gets an enter for both, in the order
    // the spheres were created.
    const auto log = zone->AddComponent<ContactLog>();
    engine.Step();
    EXPECT_EQ(log->Take(), "t+first t+second");
    visitor->SetPosition({50, 0, 0});
    engine.Step();
    EXPECT_EQ(log->Take(), "t+visitor");
}

// The log sits on the node with the Rigidbody, while the colliders are on its children. Chest and
// head overlap from z = 5 to 10 without a report.
TEST_F(PhysicsContact, ABodyHearsForItsCollidersWhichIgnoreEachOther) {
    const Ref<Node> dog = Node::Create("dog");
    dog->AddComponent<Rigidbody>()->SetKinematic(true);
    const auto log = dog->AddComponent<ContactLog>();
    Box("chest", {0, 0, 0}, Vec3(20), false, dog);
    Box("head", {0, 0, 15}, Vec3(20), false, dog);
    const Ref<Node> bone = Box("bone", {0, 0, 25}, Vec3(4), true);
    engine.Step();
    EXPECT_EQ(log->Take(), "t+bone");
    // As a child of the dog the bone belongs to the same body, so the contact ends. The dog is at
    // the origin, so the bone does not move.
    bone->SetParent(dog);
    engine.Step();
    EXPECT_EQ(log->Take(), "t-bone");
}

TEST_F(PhysicsContact, MeshesMeetMeshesButAHollowOneIsEmptyInside) {
    const auto cube = [](const char* name, float size) {
        const Ref<Node> node = Node::Create(name);
        node->SetLocalScale(Vec3(size));
        node->AddComponent<MeshCollider>()->SetMesh(Mesh::Cube());
        return node;
    };
    const Ref<Node> room = cube("room", 500), chair = cube("chair", 40);
    const auto log = chair->AddComponent<ContactLog>();
    engine.Step();
    EXPECT_EQ(log->Take(), "");
    // The chair reaches from 220 to 260 and so crosses the room's wall at 250.
    chair->SetPosition({240, 0, 0});
    engine.Step();
    EXPECT_EQ(log->Take(), "+room");
    chair->SetPosition({0, 0, 0});
    // As a trigger the room counts as filled, so the chair in its middle touches it now though it
    // did not as a solid.
    room->GetComponent<Collider>()->SetTrigger(true);
    engine.Step();
    EXPECT_EQ(log->Take(), "-room t+room");
}

// The deeds run while contacts are still being reported, so later reports may concern nodes,
// bodies or colliders that are already gone.
TEST_F(PhysicsContact, AContactMayDestroyOrRebuildEitherSide) {
    using Deed = void (*)(Node & own, Node & other);
    const Deed deeds[] = {[](Node& own, Node&) { own.DestroyNow(); },
                          [](Node& own, Node&) { own.Destroy(); },
                          [](Node&, Node& other) { other.DestroyNow(); },
                          [](Node& own, Node& other) { own.DestroyNow(), other.DestroyNow(); },
                          [](Node& own, Node&) { own.GetComponent<Collider>()->RemoveNow(); },
                          [](Node& own, Node&) {
                              // The ball can meet two tiles and has two listeners, so the body may
                              // have been removed by an earlier call.
                              if (const auto body = own.GetComponent<Rigidbody>()) body->RemoveNow();
                          },
                          [](Node& own, Node& other) {
                              own.SetLocalScale(Vec3(3));
                              other.SetActive(false);
                              // A query in the middle of reporting, right after the changes above,
                              // has to cope with them at once.
                              Physics::RaycastAll({{0, 100, 0}, -Axis::Up});
                              Box("new", {0, 900, 0}, Vec3(10));
                          }};
    for (const bool trigger : {false, true})
        for (const Deed& deed : deeds) {
            SCOPED_TRACE(&deed - deeds);
            const Ref<Node> ball = Sphere("ball", {0, 20, 0}, 5);
            ball->AddComponent<Rigidbody>();
            // The tiles meet at x = 0, right under the ball, so one landing can touch both.
            for (const float x : {-50.0f, 50.0f})
                Box("tile", {x, 0, 0}, {100, 10, 100}, trigger)->AddComponent<ContactLog>();
            int calls = 0;
            // With two listeners, the deed of the first can take effect before the second is told.
            for (int listeners = 0; listeners < 2; ++listeners)
                ball->AddComponent<ContactLog>()->onEnter = [&](Collider& other) {
                    ++calls;
                    deed(*ball, other.GetNode());
                };
            engine.StepFor(0.5);
            EXPECT_GT(calls, 0);
            // Empties the scene so that the next deed meets its own ball and tiles alone.
            for (const Ref<Node>& node : Node::SceneRoot().Children()) node->DestroyNow();
        }
}

// The sanitizers are the judge of what is left dangling here.
TEST_F(PhysicsContact, AnyChangeAtAnyMomentLeavesBodiesSound) {
    // The fixed seed makes a failing run repeatable.
    RandomStream random(3);
    std::vector<Ref<Node>> nodes(14);
    const auto anyNode = [&]() -> Ref<Node>& { return nodes[random.Range(0, int(nodes.size()))]; };
    const auto anyPlace = [&] { return Vec3{random.Range(-25, 25), random.Range(0, 40), random.Range(-25, 25)}; };
    int contacts = 0;
    // Makes one random change to a random slot, filling the slot first if its node is gone. An
    // enter contact calls it again, so changes also strike during a step and may nest.
    std::function<void()> meddle = [&] {
        Ref<Node>& node = anyNode();
        if (!node) {
            node = random.Value() < 0.5f ? Sphere("toy", anyPlace(), 8) : Box("toy", anyPlace(), Vec3(15));
            // Such a node has two colliders; the switch below works on the one GetComponent finds.
            if (random.Value() < 0.3f) node->AddComponent<MeshCollider>()->SetMesh(Mesh::Cube());
            node->AddComponent<ContactLog>()->onEnter = [&](Collider&) { ++contacts, meddle(); };
        }
        const Ref<Node> other = anyNode();
        const auto collider = node->GetComponent<Collider>();
        const bool on = random.Value() < 0.7f;
        switch (random.Range(0, 10)) {
            case 0: return node->DestroyNow();
            case 1: return node->SetActive(on);
            case 2: return node->SetPosition(anyPlace());
            // A scale of 0 flattens the collider to a point, one of the cases that must not yield
            // infinite or undefined positions.
            case 3: return node->SetLocalScale(Vec3(on ? random.Range(0.5f, 2.0f) : 0));
            // The IsUnder test keeps a node from being hung below its own descendant, which would
            // close a loop. An empty parent makes it a root again.
            case 4: return node->SetParent(other && !other->IsUnder(*node) ? other : nullptr, Keep::LocalPose);
            case 5: return collider->SetTrigger(!on);
            case 6: return collider->SetEnabled(on);
            case 7: return node->GetOrAddComponent<Rigidbody>()->SetKinematic(!on);
            case 8: return node->GetOrAddComponent<Rigidbody>()->SetEnabled(on);
            default: Physics::RaycastAll({anyPlace(), anyPlace()});
        }
    };
    Floor();
    for (int frame = 0; frame < 3000; ++frame) {
        meddle();
        engine.Step();
        for (const Ref<Node>& node : nodes) ASSERT_TRUE(!node || std::isfinite(glm::length(node->Position()))) << frame;
    }
    // Guards against a run that passes because hardly anything touched.
    EXPECT_GT(contacts, 500);
}

}  // namespace
}  // namespace engine
