/*
 * Runs scene changes, music, gestures, followers, letterboxing and the update notes in a windowed
 * game that the fixture's driver steps. Most calls take effect over later frames, so a test acts,
 * lets the driver wait or step, and then compares what the callbacks wrote into a list or what the
 * nodes show. The order of the entries in that list is part of what is checked. Locations, modes
 * and the current scene are reached through static functions, so the steps within a test build on
 * one another.
 */
#include "engine/core/Screen.h"
#include "engine/input/Recognizers.h"
#include "engine/input/ScreenRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "game/BaseCam.h"
#include "game/CommonTextAreaUI.h"
#include "game/GameHelper.h"
#include "game/GlobalParameters.h"
#include "game/StateManager.h"
#include "game/TsBaseFG.h"
#include "game/UIFollowTarget.h"
#include "tests/common/LogCapture.h"
#include "tests/ui/WindowFixture.h"

namespace tamsel {
namespace {

using SceneStateTest = WindowTest;
using State = StateManager::SceneState;

TEST_F(SceneStateTest, TheFirstRequestLeavesLoadsEntersAndThenMovesThePlayer) {
    Resources::MountFiles({{"Scenes/Street.xml", "<Scene/>"}});
    const Ref<StateManager> states = Node::Create("states")->AddComponent<StateManager>();
    // The manager's node has to outlive the loading of Street, or the component and its two
    // callbacks would go with the scene left.
    states->GetNode().SurviveSceneLoads();
    // The text records the scene that is current at the moment of the event. The first entry reads
    // Windows, so the event is raised while the old scene still counts as the current one.
    states->GetStateBase(State::Street)->OnEnterEvent = [this] { heard.push_back("enter from " + Scenes::Current()); };
    states->GetStateBase(State::Street)->OnLeaveEvent = Note("leave");
    GlobalParameters::SetCurLocation(Location::Yard);
    // The listener reads CurLocation beside the new place, which shows that the event comes before
    // the location is changed: the first move is heard as "Yard to Street".
    GlobalParameters::ChangeLocationEvent.Add(states.Get(), [this](Location next) {
        heard.push_back(fmt::format("{} to {}", NameOf(GlobalParameters::CurLocation()), NameOf(next)));
    });

    LogCapture log;
    // In each round the request for Park follows at once and must be dropped, because the first
    // request is still under way. Street stands twice to show that asking for the current state
    // enters it again, and End is a state with no place to go to.
    for (const State state : {State::Street, State::Street, State::Lobby2Floor, State::End}) {
        states->SetState(state);
        states->SetState(State::Park);
        driver.Wait(0.6);
        EXPECT_EQ(states->CurrentState(), state);
    }
    // The second round gives "leave", "enter from Street" and "Street to Street". The third adds
    // just the move to Lobby2, without a "leave", since it loads no scene, and the round for End
    // adds nothing.
    EXPECT_EQ(heard, (Words{"enter from Windows", "Yard to Street", "leave", "enter from Street", "Street to Street",
                            "Street to Lobby2"}));
    // End moved nobody, so the last move is still the one from Street to Lobby2, whose floor lies
    // at height 200.
    EXPECT_EQ(GlobalParameters::preLocation, Location::Street);
    EXPECT_EQ(GlobalParameters::CurFloorPositionY(), 200);

    Words traces;
    // Searching for "tate" finds both "State" and "state", so lines of the manager and of the
    // switch are kept; the lines about LoadLevel are left out.
    std::ranges::copy_if(log.Take(), std::back_inserter(traces), [](std::string_view line) {
        return line.find("tate") != line.npos && line.find("LoadLevel") == line.npos;
    });
    // SwitchState reports just the two Street rounds, and Park appears nowhere, so a dropped
    // request leaves no trace. Where an entry runs over two lines, its literals join into one
    // string; a comma between them would make two entries.
    EXPECT_EQ(traces, (Words{
                          "[StateManager.ApplyRequest] current : Invalid , wanted : Street",
                          "[SwitchState.Switch] loading : false , loaded scene : Windows , new scene : Street , "
                          "states : Invalid -> Street",
                          "[StateManager.ApplyRequest] current : Street , wanted : Street",
                          "[SwitchState.Switch] loading : false , loaded scene : Street , new scene : Street , "
                          "states : Street -> Street",
                          "[StateManager.ApplyRequest] current : Street , wanted : Lobby2Floor",
                          "[StateManager.ApplyRequest] current : Lobby2Floor , wanted : End",
                          "cant change state to End",
                      }));
}

TEST(GlobalParameters, LevelAndVipLevelAllowMoreDogs) {
    // Level 45 adds two to the ten of the first row, VIP level 7 adds three, and the two add up:
    // 10 + 2 + 3 = 15. The last row shows that VIP level 8 gives 20 even at level 1.
    for (const auto& [level, vip, dogs] : {std::tuple{44, 4, 10}, {45, 0, 12}, {44, 7, 13}, {45, 7, 15}, {1, 8, 20}})
        EXPECT_EQ(GlobalParameters::AdoptCardMaxAt(level, vip), dogs);
}

TEST_F(SceneStateTest, AChangeOfSceneEndsTheModesOfTheSceneLeftAndAChangeWithinItKeepsThem) {
    Resources::MountFiles({{"Scenes/Street.xml", "<Scene/>"}});
    const Ref<StateManager> states = Node::Create("states")->AddComponent<StateManager>();
    states->GetNode().SurviveSceneLoads();
    const ModeHold dressing = Modes::Enter(Mode::Dressing);
    states->SetState(State::Street);
    driver.Wait(0.6);
    // An assertion and not an expectation, since the checks on the holds mean nothing if the scene
    // did not change.
    ASSERT_EQ(Scenes::Current(), "Street");
    // The hold is still in scope, so it was the change of scene that ended it.
    EXPECT_FALSE(dressing.Holds());

    const ModeHold training = Modes::Enter(Mode::Training);
    // Asking for Street again does leave and enter the state, as the first test shows, but the
    // scene stays the same, and the modes go by the scene.
    states->SetState(State::Street);
    driver.Wait(0.6);
    EXPECT_TRUE(training.Holds()) << "the street is not left for the street";
    GlobalParameters::LeaveModes();
}

TEST_F(SceneStateTest, TheMusicSuitsThePlaceAndTheHourAndPlaysOnAcrossAChangeOfCamera) {
    const Ref<GlobalParameters> shared = Instantiate("Template/GlobalParameters")->GetComponent<GlobalParameters>();
    const Ref<Node> first = Node::Create("first"), second = Node::Create("second");
    const Ref<BaseCam> cam = first->AddComponent<BaseCam>();
    shared->SetActCamera(first);
    // SetActCamera is given a node and finds the BaseCam on it by itself.
    EXPECT_EQ(shared->actBaseCam, cam);

    driver.Run("clock 18:00");
    // With the music off the switch makes no sound but must still remember the tune: turning the
    // music on starts yard_night without a second SwitchMusic. At 18:00 the yard already has its
    // night tune.
    AudioFactory::SetMusicPlay(false);
    cam->SwitchMusic(Location::Yard);
    driver.Run("expect no sound yard_night");
    AudioFactory::SetMusicPlay(true);
    driver.Run("expect sound yard_night");

    // The second node has no BaseCam, which SetActCamera has to put up with.
    shared->SetActCamera(second);
    EXPECT_FALSE(first->IsActive());
    // The audio node moves beneath the new camera's node; left under the first it would be
    // switched off with it, and the loop would stop.
    EXPECT_EQ(AudioFactory::i()->GetNode().Parent(), second);
    EXPECT_TRUE(AudioFactory::i()->loopSrc->IsPlaying());

    // Rooms that share a tune hand it on; one with a tune of its own starts it.
    cam->SwitchMusic(Location::Lobby);
    driver.Run("hush");
    cam->SwitchMusic(Location::BedRoom);
    driver.Run("expect no sound room_day");
    cam->SwitchMusic(Location::BathRoom);
    driver.Run("expect sound bathing");
}

TEST_F(SceneStateTest, ATouchThatBeganOnTheInterfaceIsNoTapOrDragInTheScene) {
    // Keeps the kinds of gesture seen, not their number or order, because a drag may report many
    // times.
    struct Handler : TsBaseFG {
        void OnTapImpl(const TapGesture&) override { seen.insert("tap"); }
        void OnDragImpl(const DragGesture&) override { seen.insert("drag"); }
        void OnSwipeImpl(const SwipeGesture&) override { seen.insert("swipe"); }
        void OnFingerUpImpl(const FingerEvent&) override { seen.insert("up"); }
        std::set<std::string> seen;
    };
    const Ref<Node> input = Node::Create("input");
    const Ref<Handler> handler = input->AddComponent<Handler>();
    input->AddComponent<ScreenRaycaster>();
    input->AddComponent<FingerDetector>();
    input->AddComponent<TapRecognizer>();
    input->AddComponent<DragRecognizer>();
    input->AddComponent<SwipeRecognizer>();
    handler->CheckEnable();
    // Called in place of OnFingerUpImpl when the touch began on the interface; "left" and "up" in
    // the set tell the two ways apart.
    handler->uiStopUPDelegate = [&](const FingerEvent&) { handler->seen.insert("left"); };
    Node::Create("button", UIParent::LayerRoot(UILayerDef::BottomLayer))->AddComponent<Button>()->SetSize({100, 100});

    // Both touches begin on the button, and the second ends in the scene. The tap and the drag are
    // withheld, the swipe still arrives, and the lifted finger goes to the delegate.
    driver.Run("tap button\n swipe button 100,384");
    // The exchange empties the set, so the second half starts with nothing seen.
    EXPECT_EQ(std::exchange(handler->seen, {}), (std::set<std::string>{"left", "swipe"}));
    // Now the touches begin in the scene and the swipe ends over the button: the tap and the drag
    // come through, so it is the start of a touch that decides and not its end.
    driver.Run("tap 100,100\n swipe 100,384 button");
    EXPECT_EQ(handler->seen, (std::set<std::string>{"drag", "swipe", "tap", "up"}));
}

TEST_F(SceneStateTest, AFollowerStaysOverItsTargetAndMayKeepItsFirstHeight) {
    const Ref<Node> head = Node::Create("head");
    const Ref<Node> bubble = Node::Create("bubble", UIParent::LayerRoot(UILayerDef::BottomLayer));
    bubble->AddComponent<UIFollowTarget>()->Follow(head, head, {0, 64}, {0, 4}, true);
    // This step lets the follower see the head at its first height before the head is moved.
    driver.Step();
    head->SetPosition({80, 50, 0});
    driver.Step();
    // The head went to x 80 and height 50. The expected point takes the 80 but stays at height 10,
    // so the climb is not followed. WorldToScreen counts from the screen's corner and the bubble's
    // position from its centre, hence the half screen taken off; the 64 is the offset given to
    // Follow.
    const Vec2 expected = Vec2(Camera::Main()->WorldToScreen({80, 10, 0})) - Screen::Size() / 2.f + Vec2(0, 64);
    EXPECT_LT(Distance(Vec2(bubble->LocalPosition()), expected), 0.1f);
    head->DestroyNow();
    // The follower has to get through a frame after its target is destroyed; a crash is what would
    // fail here.
    driver.Step();
}

TEST_F(SceneStateTest, OnlyANarrowScreenIsLetterboxed) {
    // Makes a new AdaptResolution for the size just set; the step gives it a frame in which to
    // write the viewport of the main camera, which both calls share.
    const auto adapt = [this] {
        Node::Create("adapt")->AddComponent<AdaptResolution>()->PlayerCamera = Camera::Main();
        driver.Step();
        return Camera::Main()->viewport;
    };
    driver.Run("size 1920 1080");
    EXPECT_NEAR(GameHelper::GetDeviceReletiveOffset(), 34.13f, 0.01f);
    EXPECT_EQ(adapt(), (Rect{0, 0, 1, 1}));
    driver.Run("size 1024 1024");
    EXPECT_NEAR(GameHelper::GetDeviceReletiveOffset(), 34.13f, 0.01f);
    // On 1024 by 1024 the picture keeps 0.75 * 1024 = 768 rows, which makes it 4:3, and a bar of
    // 0.125 * 1024 = 128 rows is left above and below.
    EXPECT_EQ(adapt(), (Rect{0, 0.125f, 1, 0.75f}));
}

TEST_F(SceneStateTest, TheUpdateNotesReturnUntilTheyAreDeclinedAndAgainInANewVersion) {
    CommonTextAreaUI::OpenUI();
    // Closed without a tick in the box, so the notes come back at the next call.
    driver.Run("expect text CommonTextAreaUI/textList Welcome\n tap btnOk");
    CommonTextAreaUI::OpenUI();
    driver.Run("tap checkBox\n tap btnOk");
    CommonTextAreaUI::OpenUI();
    // OpenUI ran just before, so an absent window means that the declined notes were not opened
    // again.
    EXPECT_FALSE(CommonTextAreaUI::i());
    // The refusal holds for the version it was given in; another version string brings the notes
    // back.
    TsCfgMgr::i().tsCfgData.strVer = "9.9";
    CommonTextAreaUI::OpenUI();
    EXPECT_TRUE(CommonTextAreaUI::i());
}

}  // namespace
}  // namespace tamsel
