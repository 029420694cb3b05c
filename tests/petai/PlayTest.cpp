/*
 * Plays states, behaviours, actions and single animations on real dogs and compares the clips,
 * callbacks and names that result. A test makes a request through NAIUtils or the dog itself, then
 * lets time pass with AnimsUntil or the driver, because one request can run through several clips.
 * Behaviours can have a command per dog, whose targets are set before the behaviour starts.
 * ScriptedCommand stands in as such a command, so that a test can act from inside the start and
 * end hooks.
 */
#include "engine/animation/Animation.h"
#include "petai/play/NAIActionMgr.h"
#include "petai/play/NAIAnimMgr.h"
#include "petai/play/NAIBehaviorMgr.h"
#include "tests/petai/DogFixture.h"

namespace tamsel {
namespace {

using PlayTest = DogFixture;

/// The command of a behaviour that the game gives none. Each test says what it does.
struct ScriptedCommand : NAICmdBase {
    void StartAction(NAICallbackDelegateParam& param) override { onStart(param); }
    void EndAction(NAICallbackDelegateParam& param) override { onEnd(param); }

    // Both begin as functions that do nothing, so a hook can be called before a test sets it.
    // Members are initialised in order of declaration, so onStart must stay ahead of onEnd, which
    // copies it.
    NAICallbackDelegate onStart = [](auto&) {}, onEnd = onStart;
};
REGISTER_AI_COMMAND(ScriptedCommand, "park_pa");

TEST_F(PlayTest, PostureChangesLeadFromEachBehaviourToTheNext) {
    // The order matters: a row's clips start from the posture the row before it ended in.
    // "zl_bark" needs sjct2stand only because "sjct_idle" came first.
    const std::pair<std::string, Names> steps[] = {
        {"dz_idle", {"stand2sit", "dz_idle"}},  {"sjct_idle", {"sit2pa", "pa2cetang_l", "cetang2sjct_l", "sjct_idle"}},
        {"zl_bark", {"sjct2stand", "zl_bark"}}, {"px_ai", {"stand2sit", "sit2pa", "px_idle"}},
        {"run", {"pa2stand", "yd_run"}},        {"pick_up", {"zl_linqi_start", "zl_linqi_loop"}},
        {"zl_ai", {"zl_linqi_end", "zl_idle"}},
    };
    for (const auto& [behavior, anims] : steps) {
        NAIUtils::SetState(dog, "humer", behavior);
        // AnimsUntil begins with the clip playing now, so the first transition must already have
        // started when SetState returns. On a timeout the list lacks its last name and the
        // comparison fails.
        EXPECT_EQ(AnimsUntil(anims.back()), anims) << behavior;
    }
}

TEST_F(PlayTest, DogsDoNotPlayEachOthersAnimations) {
    const Ref<NNPetAI> other = AddDog({100, 0, 0});
    NAIUtils::SetState(dog, "humer", "px_ai");
    NAIUtils::SetState(other, "humer", "papingmu");
    EXPECT_EQ(AnimsUntil("px_idle"), (Names{"stand2sit", "sit2pa", "px_idle"}));
    // Both dogs were given their behaviour before any frame ran, so a mix-up in shared play data
    // would show in one of them.
    EXPECT_EQ(other->AnimName(), "zl_papingmu_loop");
}

TEST_F(PlayTest, ACallerHearsOnlyOfItsOwnLevelsEnd) {
    int calls = 0;
    const NAICallbackDelegate count = [&](NAICallbackDelegateParam& record) {
        // Adds the value handed in with the request. Since that is 1 throughout, the sum is the
        // number of calls. The value must be an int, or any_cast throws.
        calls += std::any_cast<int>(record.param);
    };
    const auto callsAfter = [&](auto request) {
        calls = 0;
        request();
        // Long enough for the calls of the finite requests to arrive before the count is read.
        driver.Wait(3);
        return calls;
    };
    EXPECT_EQ(callsAfter([&] { NAIUtils::SetState(dog, "humer", "zl_bark", count, 1); }), 2);
    EXPECT_EQ(callsAfter([&] { NAIUtils::PlayBehavior(dog, "zl_bandun", count, 1); }), 3);
    EXPECT_EQ(callsAfter([&] { NAIUtils::PlayAnim(dog, "zl_bark", 1, count, 1, true); }), 1);
    EXPECT_EQ(callsAfter([&] { NAIUtils::PlayAnim(dog, "yd_run", 1, count, 1, true); }), 0) << "it loops on";
    // The second request replaces the first before it can end, so the first caller hears nothing.
    EXPECT_EQ(
        callsAfter([&] { NAIUtils::PlayBehavior(dog, "zl_bark", count, 1), NAIUtils::PlayBehavior(dog, "zl_ai"); }), 0);
}

TEST_F(PlayTest, AClosingBehaviourComesFirstAndInheritsTheTargets) {
    const Ref<Node> sofa = Node::Create("sofa");
    // Set before the behaviour starts, so that there is a target to hand on to "off_furn".
    NAICmdMgr::i().GetAICmd(dog, "stay_furn").targetTf = sofa;
    NAIUtils::SetState(dog, "on_furn", "stay_furn");
    AnimsUntil("dz_idle");

    NAIUtils::SetState(dog, "humer", "zl_bark");
    EXPECT_EQ(dog->BehaviorName(), "off_furn");
    EXPECT_EQ(NAICmdMgr::i().GetAICmd(dog, "off_furn").targetTf, sofa);
    // While "off_furn" is playing, this already gives the behaviour that was asked for, so the two
    // lookups differ for a while.
    EXPECT_EQ(RowName(NAIBehaviorMgr::GetNAIBehaviorParam(*dog)), "zl_bark");
    EXPECT_EQ(AnimsUntil("zl_tiaoxiashafa"), (Names{"stand2sit1_1", "zl_tiaoxiashafa"}));
    EXPECT_GT(dog->curPetAIParam()->curPlayAnim->loopTime, 1.2f);
}

TEST_F(PlayTest, ABehaviourThatAHookStartsIsLeftToPlayInFull) {
    auto& command = NAICmdMgr::i().GetAICmd<ScriptedCommand>(dog, "park_pa");
    for (NAICallbackDelegate* hook : {&command.onStart, &command.onEnd}) {
        // Clears the hook of the round before, which would otherwise start the hug at the wrong
        // end of "park_pa".
        command.onStart = command.onEnd = [](auto&) {};
        *hook = [&](auto&) { NAIUtils::SetState(dog, "humer", "hd_renli_hug"); };
        NAIUtils::SetState(dog, "humer", "park_pa");
        // In the second round "park_pa" has to play to its end before the hook runs, hence the
        // wait.
        ASSERT_TRUE(driver.WaitUntil([&] { return dog->BehaviorName() == "hd_renli_hug"; }, 5));
        // If the interrupted start or end went on to play its own next step, one of these three
        // clips would be cut off or missing.
        EXPECT_EQ(AnimsUntil("hd_renli_hug_end"),
                  (Names{"hd_renli_hug_start", "hd_renli_hug_hug", "hd_renli_hug_end"}));
    }
}

TEST_F(PlayTest, AMoveGoesOnWithTheNextActionAndStillReportsTheEnd) {
    bool ended = false;
    NAIBehaviorMgr::i().SetXml(R"(<T><Row name="errand" action="yd_run,zl_bandun,zl_idle" play_mode="3"/></T>)");
    NAIUtils::PlayBehavior(dog, "errand", [&](auto&) { ended = true; });
    dog->SetTarget(Vec3(150, 0, 100));
    // No callback is given here, yet arriving must still lead on to the next action of "errand".
    // The gait decides the clip, so yd_jog plays where the row says yd_run.
    dog->DoMove(PetMoveType::Jog);
    EXPECT_EQ(AnimsUntil("zl_idle"), (Names{"yd_jog", "zl_bandun", "zl_idle"}));
    EXPECT_TRUE(driver.WaitUntil([&] { return ended; }, 3));
}

TEST_F(PlayTest, ADogAtHomeIsNeverLeftStanding) {
    for (const auto& [state, behavior] : {std::pair{"ai", "zl_daoli"}, {"humer_opt", "dz_bark"}}) {
        dog->SetPlayHumerAction(true);
        NAIUtils::SetState(dog, state, behavior);
        // The expected idle follows the posture in the behaviour's prefix: "dz_bark" should end in
        // "dz_ai", "zl_daoli" in "zl_ai".
        const std::string idle = behavior[0] == 'd' ? "dz_ai" : "zl_ai";
        EXPECT_TRUE(driver.WaitUntil([&] { return dog->StateName() == "ai" && dog->BehaviorName() == idle; }, 11))
            << behavior;
    }
}

TEST_F(PlayTest, ItIdlesOnWithoutKeepingOldRecords) {
    // Weak pointers, because an owning one would keep the records alive and defeat the check at
    // the end.
    const std::weak_ptr<NAIBehaviorParam> first = dog->curPetAIParam()->curPlayBehavior;
    const std::weak_ptr<NAICallbackDelegateParam> request = dog->curPetAIParam()->naiCallbackParam;
    for (const char* idle : {"dz_ai", "px_ai", "zl_ai", "dz_ai"}) {
        NAIUtils::SetState(dog, "ai", idle);
        // The list starts with the present clip, so more than four entries mean at least four
        // changes while idling.
        EXPECT_GT(AnimsUntil("", 60).size(), 4u) << idle;
    }
    // Several requests have replaced these records by now. A new record that held on to the one
    // before it would keep the whole chain alive.
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(request.expired());
}

TEST_F(PlayTest, EachLayerShowsOneOverlayAndSicknessOverridesThem) {
    const auto shows = [&](const char* clip) { return dog->GetAnimation()->State(clip)->Weight() == 1; };
    dog->ChangeFace("e_x_up");
    dog->ChangeFace("f_sad");
    dog->ChangeFace("f_angry");
    // f_angry has already taken the place of f_sad, so this late removal must not take f_angry
    // away.
    dog->RemoveFace("f_sad");
    EXPECT_TRUE(shows("e_x_up") && shows("f_angry") && !shows("f_sad"));

    dog->mPetData()->SetSick(true);
    // Asked for while the dog is sick, f_happy must give way to f_sick, and it must not turn up
    // after the recovery either.
    dog->ChangeFace("f_happy", false);
    EXPECT_TRUE(shows("f_sick") && !shows("f_angry"));

    dog->mPetData()->SetSick(false);
    dog->mPetData()->m_emotion.SetValueByStage(2);
    dog->CheckState();
    EXPECT_FALSE(shows("f_sick") || shows("f_happy") || shows("f_sad"));
}

TEST_F(PlayTest, OnlyARealDrinkEndsInTheIdleState) {
    NAIUtils::SetState(dog, "stand");
    dog->EndDrink();
    // Without a drink going on, EndDrink leaves the state alone.
    EXPECT_EQ(dog->StateName(), "stand");

    NAICmdMgr::i().GetAICmd(dog, "feed").targetTf = Node::FindInScene("table");
    NAIUtils::SetState(dog, "humer", "feed");
    dog->EndDrink();
    EXPECT_EQ(dog->StateName() + "/" + dog->BehaviorName(), "ai/zl_ai");
}

TEST_F(PlayTest, FaultyRowsAreReportedAtLoadAndUnknownNamesChangeNothing) {
    NAIAnimMgr::i().SetXml(R"(<T><Row name="still" anim="zl_bark" loop="0"/></T>)");
    NAIActionMgr::i().SetXml(R"(<T><Row name="gappy" anims="still,nothing" end="nowhere"/></T>)");
    NAIStateMgr::i().SetXml(R"(<T><Row name="bare" behavior=""/></T>)");
    // Three rows hold four faults: the loop of 0, the unknown "nothing", the unknown "nowhere" and
    // the state without a behaviour. They are collected while loading, not thrown.
    EXPECT_EQ(TakeCaughtErrors().size(), 4u);

    EXPECT_THROW(NAIUtils::SetState(dog, "bare"), Error);
    EXPECT_THROW(NAIUtils::SetState(dog, "humer", "nothing"), Error);
    // Both failed requests must throw before they touch the dog's state.
    EXPECT_EQ(dog->StateName(), "ai");
    NAIUtils::PlayAction(dog, "gappy");
    // The unknown clip is passed over, and the rest of the action still plays and leads back to
    // the idle.
    EXPECT_EQ(AnimsUntil("zl_idle"), (Names{"still", "zl_idle"}));
}

}  // namespace
}  // namespace tamsel
