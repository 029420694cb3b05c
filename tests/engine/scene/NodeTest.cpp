/*
 * Checks the life of nodes and components, background work, transforms and routines by running an
 * engine frame by frame. A Witness writes each call-back it gets into one shared string, and a
 * test compares that string with the expected order. Since the string is shared, a test clears it
 * or takes it with std::exchange before the part it checks. Errors thrown in call-backs are
 * collected by the engine, and a test that expects some must take them before TearDown, which
 * fails on leftovers.
 */
#include "engine/core/Background.h"
#include "engine/core/Census.h"
#include "tests/engine/scene/SceneFixture.h"

namespace engine {
namespace {

using NodeTest = SceneFixture;
using RoutineTest = SceneFixture;

std::string story;

/// Tells what happens to it, and does `act` at the step named `when`.
class Witness final : public Component {
public:
    std::string when;
    std::function<void()> act;

    // Writes the step before acting, because `act` may destroy this very component and nothing
    // here may touch it afterwards.
    void Tell(const std::string& step) {
        story += GetNode().Name() + "." + step + " ";
        if (step == when) act();
    }
    // `step` is taken by value: the routine goes on after the caller has returned, when a
    // reference could point to nothing.
    Routine TellLater(float seconds, std::string step) {
        co_await Seconds(seconds);
        Tell(step);
    }
    // The outer routine resumes only once the inner one has ended, so "inner" always comes before
    // "outer".
    Routine Nest() {
        co_await TellLater(0.1f, "inner");
        Tell("outer");
        co_await EndOfFrame();
        Tell("end");
    }

    // Uses a null Ref one frame in, so the error arises inside the engine's step and not in the
    // test that started the routine.
    Routine Fail() {
        co_await NextFrame();
        Ref<Node>()->SetActive(false);
    }

private:
    void Awake() override { Tell("Awake"); }
    void OnEnable() override { Tell("OnEnable"); }
    void Start() override { Tell("Start"); }
    void FixedUpdate() override { Tell("Fixed"); }
    void Update() override { Tell("Update"); }
    void LateUpdate() override { Tell("Late"); }
    void OnDisable() override { Tell("OnDisable"); }
    void OnDestroy() override { Tell("OnDestroy"); }
};

// Disabled, so that frames add nothing to the story, though its routines and invoked calls still
// run. The story is cleared last, to drop what creating and disabling wrote.
Ref<Witness> QuietWitness(std::string name) {
    const auto witness = Node::Create(std::move(name))->AddComponent<Witness>();
    witness->SetEnabled(false);
    story.clear();
    return witness;
}

void ExpectNear(Vec3 found, Vec3 expected) {
    EXPECT_LT(Distance(found, expected), 1e-3f) << found.x << " " << found.y << " " << found.z;
}

TEST_F(NodeTest, LifeCycleRunsInOrder) {
    story.clear();
    const Ref<Node> parent = Node::Create("p");
    parent->SetActive(false);
    parent->AddComponent<Witness>();
    const auto child = Node::Create("c", parent)->AddComponent<Witness>();
    // Under an inactive parent not even Awake is called; it waits until the parent is activated.
    EXPECT_EQ(story, "");

    parent->SetActive(true);
    // Waking goes from the child up to the parent, while the steps of a frame go from the parent
    // down.
    EXPECT_EQ(std::exchange(story, ""), "c.Awake c.OnEnable p.Awake p.OnEnable ");
    engine.Step();
    EXPECT_EQ(std::exchange(story, ""), "p.Start c.Start p.Fixed c.Fixed p.Update c.Update p.Late c.Late ");

    child->SetEnabled(false);
    engine.Step();
    child->SetEnabled(true);
    // Destroy waits for the next step: both witnesses still get a whole frame and only then
    // OnDisable and OnDestroy. The child got no second Start when it was enabled again.
    parent->Destroy();
    EXPECT_TRUE(child);
    engine.Step();
    EXPECT_EQ(story,
              "c.OnDisable p.Fixed p.Update p.Late c.OnEnable p.Fixed c.Fixed p.Update c.Update p.Late c.Late "
              "p.OnDisable p.OnDestroy c.OnDisable c.OnDestroy ");
    EXPECT_FALSE(child);
    EXPECT_THROW(parent->Name(), Error);
}

TEST_F(NodeTest, DestroyingOneselfOrOnesParentFromAnyCallBackIsHarmless) {
    for (const bool wholeTree : {false, true}) {
        for (const char* step : {"Awake", "OnEnable", "Start", "Fixed", "Update", "Late", "OnDisable", "OnDestroy",
                                 "inner", "outer", "end", "invoked"}) {
            story.clear();
            const Ref<Node> parent = Node::Create("p"), node = Node::Create("n", parent);
            // The set-up function runs before Awake; otherwise a witness told to act at "Awake"
            // would miss its moment.
            const auto witness = node->AddComponent<Witness>([&](Witness& w) {
                w.when = step;
                w.act = [&] { (wholeTree ? parent : node)->DestroyNow(); };
            });
            // The witness may be gone already, if it acted at Awake or OnEnable, so each use asks
            // first.
            if (witness) witness->StartRoutine(witness->Nest());
            if (witness) witness->Invoke(0.2f, [witness] { witness->Tell("invoked"); });
            // Long enough for the routine's wait of 0.1 seconds and the call after 0.2.
            engine.StepFor(0.3);
            if (node) node->DestroyNow();
            EXPECT_TRUE(story.ends_with("n.OnDestroy ") || story.ends_with("n.OnDisable ")) << step << ": " << story;
            // First and last place agree when OnDestroy was told once or not at all; a second
            // telling would part them.
            EXPECT_EQ(story.find("OnDestroy"), story.rfind("OnDestroy")) << step;
        }
    }
}

TEST_F(NodeTest, CallBacksAreDroppedWithTheirOwner) {
    const auto witness = QuietWitness("w");
    const std::function<void(std::string)> callback = witness->Callback(&Witness::Tell);
    Event<std::string> event;
    event.Add(witness.Get(), &Witness::Tell);
    callback("one");
    event("two");
    // Whether this work ends before or after the node is destroyed, "late" must not reach the
    // story, as its call-back belongs to the witness.
    Background::Compute([] { return std::string("late"); }, callback);

    witness->GetNode().DestroyNow();
    ASSERT_TRUE(Background::WaitUntilIdle(std::chrono::seconds(30)));
    engine.Step();
    callback("three");
    event("four");
    // There is no OnDisable here, because the witness was disabled before the story began.
    EXPECT_EQ(story, "w.one w.two w.OnDestroy ");
}

TEST_F(NodeTest, TheCensusCountsWhatLivesByClassAndForgetsWhatIsDestroyed) {
    const auto witnesses = [] { return CountTracked()["Witness"]; };
    // Witnesses are counted relative to this, so any left from elsewhere do not matter.
    const size_t before = witnesses();
    const auto first = QuietWitness("first"), second = QuietWitness("second");
    EXPECT_EQ(witnesses(), before + 2);
    first->GetNode().DestroyNow();
    EXPECT_EQ(witnesses(), before + 1);
    second->GetNode().DestroyNow();
    EXPECT_EQ(witnesses(), before);
    EXPECT_FALSE(CountTracked().contains("Tracked"));
}

TEST_F(NodeTest, FinishedWorkWaitsToBeDelivered) {
    bool delivered = false;
    Background::Run([] {}, [&] { delivered = true; });
    ASSERT_TRUE(Background::WaitUntilIdle(std::chrono::seconds(30)));
    // Nothing is pending, yet the second function has not run: it waits for Deliver.
    EXPECT_EQ(Background::Pending(), 0);
    EXPECT_TRUE(Background::HasResults());
    Background::Deliver();
    EXPECT_TRUE(delivered);
    EXPECT_FALSE(Background::HasResults());
}

TEST_F(NodeTest, TransformsFollowTheLeftHandedConventions) {
    const Ref<Node> parent = Node::Create("p"), child = Node::Create("c", parent);
    // The child's 5 along z is doubled to 10 and turned by 90 degrees onto x, which with the
    // parent's 10 gives 20.
    parent->SetLocalPose({10, 0, 0}, FromEuler({0, 90, 0}), Vec3(2));
    child->SetLocalPosition({0, 0, 5});
    ExpectNear(parent->Forward(), {1, 0, 0});
    ExpectNear(child->Position(), {20, 0, 0});

    // Leaving the parent keeps the place in the world, so the local values take over the parent's
    // turn and scale.
    child->SetParent({});
    ExpectNear(child->LocalPosition(), {20, 0, 0});
    ExpectNear(child->LocalEuler(), {0, 90, 0});
    ExpectNear(child->LocalScale(), Vec3(2));
    EXPECT_THROW(parent->SetParent(Node::Create("below", parent)), Error);

    child->SetLocalEuler({0, 40, -10});
    // The angles are read back as they were set, brought into 0 to 360: 40 + 5 gives 45 and -10
    // gives 350, compared exactly.
    child->SetLocalEuler(child->LocalEuler() + Vec3(0, 5, 0));
    EXPECT_EQ(child->LocalEuler(), Vec3(0, 45, 350));
    for (const Vec3 angles : {Vec3(30, 200, 10), Vec3(300, 10, 190), Vec3(90, 40, 0)})
        ExpectNear(ToEuler(FromEuler(angles)), angles);
    child->LookAt(child->Position() + Vec3(-3, 0, 0));
    ExpectNear(child->Euler(), {0, 270, 0});
}

TEST_F(RoutineTest, WaitsFollowGameTimeAndNest) {
    const auto witness = QuietWitness("w");
    const RoutineHandle routine = witness->StartRoutine(witness->Nest());
    engine.StepFor(0.08);
    Time::SetScale(0);
    // At scale 0 a second of steps brings no game time, so the routine stays at 0.08 of its 0.1
    // seconds.
    engine.StepFor(1);
    EXPECT_EQ(story, "");
    EXPECT_TRUE(routine.IsRunning());

    Time::SetScale(1);
    engine.Step();
    // One step covers the rest of the wait and runs the chain to its end, since EndOfFrame falls
    // within the same frame.
    EXPECT_EQ(story, "w.inner w.outer w.end ");
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineTest, EndsWithItsHostItsObjectOrItsHandle) {
    const auto host = QuietWitness("host"), guest = QuietWitness("guest"), sleeper = QuietWitness("sleeper");
    // Run by the host but written on the guest: it ends when the guest is destroyed, although the
    // host lives on.
    host->StartRoutine(guest->TellLater(0.1f, "orphaned"));
    host->StartRoutine(host->TellLater(0.1f, "stopped")).Stop();
    host->StartRoutine(host->TellLater(0.1f, "kept"));
    sleeper->StartRoutine(sleeper->TellLater(0.1f, "deactivated"));
    sleeper->Invoke(0.1f, [=] { sleeper->Tell("invoked"); });
    // Deactivating the node ends its routine but not the call made with Invoke.
    sleeper->GetNode().SetActive(false);
    guest->GetNode().DestroyNow();
    engine.StepFor(1);
    EXPECT_EQ(story, "guest.OnDestroy host.kept sleeper.invoked ");
}

TEST_F(RoutineTest, RepeatingCallsDoNotDriftAndOutliveFaults) {
    const auto witness = QuietWitness("w");
    int calls = 0;
    witness->InvokeRepeating(0.1f, 0.1f, [&] {
        if (++calls == 3) throw Error("once");
    });
    witness->StartRoutine(witness->Fail());
    engine.StepFor(3600);
    // 3600 seconds at 0.1 each. Were the next call timed from the frame that ran the last, delays
    // would add up and the count fall short. The throw at the third call does not end the
    // repetition.
    EXPECT_EQ(calls, 36000);
    EXPECT_EQ(TakeCaughtErrors(),
              (std::vector<std::string>{"[w (Witness)] a null Ref<engine::Node> was used", "[w (Witness)] once"}));
}

}  // namespace
}  // namespace engine
