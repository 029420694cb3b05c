/*
 * Plays the new player's guide and checks both the record of its current step and what the overlay
 * leaves visible on the screen. The first tests load a small table of steps and move through it by
 * DoNextStep or by telling facts, as the game does when the player acts. The mask tests hand
 * single steps straight to the overlay and measure the areas it covers. The last group plays the
 * game's own steps over the real bag, bath and notices on two shapes of screen. The record holds
 * the step shown last, so a test that wants step N sets N - 1 first, and the skip flag has to be
 * cleared before a guide is registered.
 */
#include <gtest/gtest.h>

#include "bag/BagFacts.h"
#include "bag/BagLogic.h"
#include "bag/ui/BagUI.h"
#include "engine/core/Screen.h"
#include "engine/widgets/Widget.h"
#include "game/FreeScreen.h"
#include "game/GameFacts.h"
#include "game/GlobalParameters.h"
#include "house/House.h"
#include "house/HouseCamera.h"
#include "house/HouseFacts.h"
#include "items/ItemFacts.h"
#include "lang/LocalLang.h"
#include "pet/ui/BatheUI.h"
#include "shop/ShopFacts.h"
#include "shop/ui/ShopUI.h"
#include "tasks/guide/UserGuideUI.h"
#include "tools/drive/Driver.h"
#include "ui/NoticeUI.h"
#include "world/Facts.h"
#include "world/tasks/TaskMgr.h"
#include "world/tasks/UserGuideMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// Guide 1 has four steps; guide 5 and guide 6 have as many as the steps that the ball and the bath count on.
constexpr char Steps[] = R"(<guides>
  <guide id="1">
    <step step="1" attach="9" offsetX="-50" offsetY="40" width="100" height="80" noticetext="one"/>
    <step step="2" attach="9" offsetX="-50" offsetY="40" width="100" height="80" noticetext="two"/>
    <step step="3" attach="9" offsetX="-50" offsetY="40" width="100" height="80" noticetext="three"/>
    <step step="4" attach="9" offsetX="-50" offsetY="40" width="100" height="80" noticetext="four"/>
  </guide>
  <guide id="2"><step step="1" attach="9" width="100" height="80"/></guide>
  <guide id="5">
    <step step="5" attach="9" width="100" height="80"/><step step="6"/><step step="7" attach="9" width="100" height="80"/>
  </guide>
  <guide id="6">
    <step step="6" attach="9" width="100" height="80"/><step step="7" attach="9" width="100" height="80"/>
    <step step="8" attach="9" width="100" height="80"/><step step="9"/><step step="10" attach="9" width="100" height="80"/>
  </guide>
</guides>)";

/// A player in the living room whose guide has not been skipped, with the steps above.
class Guide : public testing::Test {
protected:
    // The flag is cleared after the script, which prepares the player. With a skipped guide
    // RegisteGuideID would start nothing, and every test below would find no overlay.
    void SetUp() override {
        driver.Run("include parts/new-player.drive\n room lobby");
        TaskMgr::i().taskRecord.skipGuide = 0;
        guide.SetXml(Steps);
    }
    void TearDown() override { driver.CheckFaults(); }

    /// Shows the step after the one shown last, and lets a frame pass.
    void Next() {
        guide.DoNextStep();
        driver.Wait(0.1);
    }
    // The guide is registered first because a change of guide puts the step back to 0, which would
    // wipe out a step written earlier. StartAt(id, 4) followed by Next() shows step 5.
    void StartAt(int guideId, int stepShownLast) {
        guide.RegisteGuideID(guideId);
        guide.guideRecord.nCurrentGuideStep = stepShownLast;
    }
    bool Shown() const { return UserGuideUI::i() != nullptr; }

    drive::Driver driver;
    // Members are initialised in the order they are declared, so the manager is fetched after the
    // driver has been made.
    UserGuideMgr& guide = UserGuideMgr::i();
};

TEST_F(Guide, ShowsItsStepsInTurnAndEndsAfterTheLast) {
    guide.RegisteGuideID(1);
    for (int step = 1; step <= 4; ++step) {
        Next();
        EXPECT_EQ(guide.guideRecord.nCurrentGuideStep, step);
        EXPECT_TRUE(Shown()) << step;
    }
    // The fifth call finds no step after the fourth. It ends the guide, sets its id to 0 and takes
    // the overlay away, and a further call with no guide running must change nothing.
    Next();
    EXPECT_FALSE(guide.IsGuideGoing());
    EXPECT_EQ(guide.guideRecord.nCurrentGuideID, 0);
    EXPECT_FALSE(Shown());
    Next();
    EXPECT_FALSE(Shown());
}

TEST_F(Guide, RegisteringTheCurrentGuideKeepsItsPlaceAndAnotherStartsAtTheBeginning) {
    guide.RegisteGuideID(1);
    Next();
    Next();
    guide.RegisteGuideID(1);
    // Registering the same guide again must not send the player back to the first step. Step 0
    // below means registered, with nothing shown yet.
    EXPECT_EQ(guide.guideRecord.nCurrentGuideStep, 2);
    guide.RegisteGuideID(2);
    EXPECT_EQ(guide.guideRecord.nCurrentGuideStep, 0);
    EXPECT_TRUE(guide.IsNowInTouchGuide());
    Next();
    EXPECT_EQ(guide.guideRecord.nCurrentGuideStep, 1);
}

// Step 6 of this guide has no attachment in the table, which is what hides the overlay. The guide
// is still going meanwhile, and step 7 brings the overlay back.
TEST_F(Guide, TheBallInFlightHidesTheOverlayUntilItIsFrozen) {
    StartAt(TaskConst::GUIDE_BALL_ID, 4);
    Next();
    EXPECT_TRUE(Shown());
    Next();
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(guide.IsGuideGoing());
    Next();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(guide.guideRecord.nCurrentGuideStep, 7);
}

// The steps from 6 on do this in turn: 6 leaves the shop shut, 7 opens it, 8 closes it, and 9 has
// no attachment and so hides the overlay.
TEST_F(Guide, TheBathOpensTheShopForABrushAndClosesItAgain) {
    StartAt(TaskConst::GUIDE_WASH_ID, 5);
    EXPECT_TRUE(guide.IsDoingBath());
    Next();
    EXPECT_FALSE(ShopUI::i());
    Next();
    EXPECT_TRUE(ShopUI::i());
    EXPECT_TRUE(Shown());
    Next();
    // The shop needs this time to finish closing before its instance is gone.
    driver.Wait(1);
    EXPECT_FALSE(ShopUI::i());
    Next();
    EXPECT_FALSE(Shown());
    // Closing a shop that is not open is nothing.
    StartAt(TaskConst::GUIDE_WASH_ID, 7);
    // This shows step 8, the one that closes the shop, without step 7 having opened it.
    Next();
    EXPECT_TRUE(Shown());
}

// `moved` is the number of steps by which a fact takes the guide on, and 0 marks a fact that the
// guide must ignore. The throw moves the ball's guide by two, from 4 to 6, and 6 is the step that
// hides the overlay while the ball flies.
TEST_F(Guide, WhatThePlayerDidMovesOnTheGuidesThatWaitForItAndNoOther) {
    constexpr int Food = TaskConst::GUIDE_FEED_FOOD_ID, Water = TaskConst::GUIDE_FEED_WATER_ID;
    constexpr int Touch = TaskConst::GUIDE_TOUCH_PET_ID, Ball = TaskConst::GUIDE_BALL_ID,
                  Bath = TaskConst::GUIDE_WASH_ID;
    // A lambda without captures converts to a plain function pointer, so the table can hold what
    // to tell beside what to expect.
    const struct {
        const char* what;
        void (*tell)();
        int guideId, moved;
    } cases[] = {
        {"the menu opened", [] { Facts::Tell(MenuOpened{}); }, Food, 1},
        {"the menu opened", [] { Facts::Tell(MenuOpened{}); }, Bath, 0},
        {"the feeding bag opened", [] { Facts::Tell(FeedBagOpened{}); }, Water, 1},
        {"the feeding bag opened", [] { Facts::Tell(FeedBagOpened{}); }, Touch, 0},
        {"a bowl put down", [] { Facts::Tell(ItemPutDown{}); }, Food, 1},
        {"a shelf chosen", [] { Facts::Tell(BagShelfChosen{}); }, Ball, 1},
        {"a shelf chosen", [] { Facts::Tell(BagShelfChosen{}); }, Food, 0},
        {"the play begun", [] { Facts::Tell(BallPlayStarted{}); }, Ball, 1},
        {"the ball thrown", [] { Facts::Tell(BallThrown{}); }, Ball, 2},
        {"the ball thrown", [] { Facts::Tell(BallThrown{}); }, Bath, 0},
        {"the bathroom entered", [] { Facts::Tell(BathRoomEntered{}); }, Bath, 1},
        {"the bathroom entered", [] { Facts::Tell(BathRoomEntered{}); }, Ball, 0},
        {"a card tapped", [] { Facts::Tell(GoodsTapped{}); }, Bath, 1},
        {"a card tapped", [] { Facts::Tell(GoodsTapped{}); }, Ball, 0},
    };
    for (const auto& told : cases) {
        // The ball's and the bath's steps begin further on.
        const int shownLast = told.guideId == Ball ? 4 : told.guideId == Bath ? 5 : 0;
        // Several rows in a row use the same guide, and registering it again keeps its place. The
        // step is therefore written anew each time, or one row would begin where the last one
        // ended.
        StartAt(told.guideId, shownLast);
        told.tell();
        driver.Wait(0.1);
        EXPECT_EQ(guide.guideRecord.nCurrentGuideStep, shownLast + told.moved)
            << told.what << ", guide " << told.guideId;
    }
}

// Step 7 has the shop open. The purchase takes the guide on to step 8 and closes the shop, yet the
// overlay stays away although step 8 has an attachment.
TEST_F(Guide, AsTheBrushIsBoughtTheShopClosesAndAsTheBathroomDoorOpensTheOverlayGivesWay) {
    StartAt(TaskConst::GUIDE_WASH_ID, 6);
    Next();
    ASSERT_TRUE(ShopUI::i());
    Facts::Tell(PurchaseConfirmed{});
    driver.Wait(1);
    EXPECT_FALSE(ShopUI::i());
    EXPECT_EQ(guide.guideRecord.nCurrentGuideStep, 8);
    EXPECT_FALSE(Shown());

    // Starting again from 6 brings step 7 back on screen. Swiping the door hides the overlay
    // without counting as a step.
    StartAt(TaskConst::GUIDE_WASH_ID, 6);
    Next();
    ASSERT_TRUE(Shown());
    Facts::Tell(BathRoomDoorSwiped{});
    driver.Wait(0.1);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(guide.guideRecord.nCurrentGuideStep, 7) << "the guide stays where it was";
}

// Skipping clears the guide that is running and also shuts out later ones: guide 1 has steps in
// the table, but registering it afterwards shows nothing.
TEST_F(Guide, SkippingEndsEveryGuideForGood) {
    guide.RegisteGuideID(TaskConst::GUIDE_TOUCH_PET_ID);
    guide.SetSkip();
    EXPECT_FALSE(guide.IsGuideGoing());
    EXPECT_FALSE(guide.IsNowInTouchGuide());
    EXPECT_FALSE(guide.IsDoingBath());
    EXPECT_TRUE(guide.isEnd());
    guide.RegisteGuideID(1);
    Next();
    EXPECT_FALSE(Shown());
}

/// Where the hole lies for an attachment, as its top left corner in units from the screen's top left, y down.
Vec2 CornerFor(int attach, Vec2 offset, float width) {
    // The screen is 768 units high whatever its pixels, and only its width in units varies.
    // Attachments 3, 4 and 7 hang on the left edge, 2, 5 and 8 on the right, and 1, 6 and 9 on the
    // middle.
    const float h = 768, x = attach == 3 || attach == 4 || attach == 7   ? 0
                             : attach == 2 || attach == 5 || attach == 8 ? width
                                                                         : width / 2;
    // Offsets count upwards while the result counts downwards, hence the minus below. Attachment 9
    // with offset (-50, 40) on a screen of 1024 by 768 gives (512 - 50, 384 - 40) = (462, 344),
    // which centres a hole of 100 by 80.
    const float y = attach <= 3 ? 0 : attach <= 5 || attach == 9 ? h / 2 : h;
    return {x + offset.x, y - offset.y};
}

/// The masks leave free just the hole, at every shape of screen.
class Masks : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(Masks, CoverTheScreenAroundTheHoleForEveryAttachment) {
    drive::Setup setup;
    // The size has to be set before the driver is made from the setup.
    std::tie(setup.width, setup.height) = GetParam();
    drive::Driver driver(setup);
    driver.Run("include parts/new-player.drive");
    UserGuideUI::OpenUI(E_GUIDE_UI_TYPE::E_GUIDE);
    driver.Wait(0.1);
    // At 1920 by 1080 the scale is 1080 / 768 = 1.40625, and the width comes to about 1365 units.
    const float scale = Screen::Height() / 768.f, width = Screen::Width() / scale;
    const Vec2 size(100, 80);
    for (int attach = 1; attach <= 9; ++attach) {
        const bool right = attach == 2 || attach == 5 || attach == 8, left = attach == 3 || attach == 4 || attach == 7;
        // The offsets keep the whole hole on the screen at every attachment. On the right it spans
        // from 140 to 40 units before the edge, on the left from 30 to 130, and at the bottom its
        // top lies 120 units up, which leaves 40 below its 80.
        const Vec2 offset(right ? -140 : left ? 30 : -50, attach <= 3 ? -20 : attach <= 5 || attach == 9 ? 40 : 120);
        GuideStepData step{.width = size.x, .height = size.y, .nAttach = static_cast<E_GUIDE_ATTACH>(attach)};
        step.nOffsetX = static_cast<int>(offset.x);
        step.nOffsetY = static_cast<int>(offset.y);
        UserGuideUI::i()->ShowStep(step);
        driver.Wait(0.1);

        const Vec2 corner = CornerFor(attach, offset, width) * scale;
        // Rectangles on the screen are measured from the bottom, so the corner's distance from the
        // top is turned round and the hole's height taken off. For the centred hole at 1024 by 768
        // that is 768 - 344 - 80 = 344.
        const Rect hole{corner.x, Screen::Height() - corner.y - size.y * scale, size.x * scale, size.y * scale};
        // Whole units round the edges, so a strip of a pixel may be shared.
        const float strip = Screen::Width() + Screen::Height();
        const auto area = [](const Rect& rect) { return rect.IsEmpty() ? 0 : rect.width * rect.height; };
        float covered = 0;
        std::vector<Rect> masks;
        for (const char* name : {"leftSprite", "rightSprite", "topSprite", "bottomSprite"}) {
            const Rect mask = Widget::Of(*UserGuideUI::i()->GetNode().FindDescendant(name)).VisibleRect();
            EXPECT_LT(area(mask.Intersection(hole)), strip) << attach << name;
            // As no two masks overlap by more than a strip, their areas can simply be added up to
            // tell how much of the screen is covered.
            for (const Rect& other : masks) EXPECT_LT(area(mask.Intersection(other)), strip) << attach << name;
            masks.push_back(mask);
            covered += area(mask);
        }
        const float screen = Screen::Width() * Screen::Height(), free = hole.width * hole.height;
        // One strip is allowed for each of the four masks. At 1024 by 768 that makes 4 * 1792 =
        // 7168, still less than the hole's 8000, so a hole that was covered over would not pass.
        EXPECT_NEAR(covered, screen - free, 4 * strip) << attach;
    }
    driver.CheckFaults();
}

// On the first screen units and pixels are the same. The second is wider in shape and has a scale
// other than 1, so a place that was not scaled shows up there.
INSTANTIATE_TEST_SUITE_P(Screens, Masks, testing::Values(std::pair{1024, 768}, std::pair{1920, 1080}));

/// The real steps that point into the bag or at the bath's buttons, played on a player's screen of each shape.
class BagSteps : public testing::TestWithParam<std::pair<int, int>> {
protected:
    // The size counts only when the driver is made, so it is passed in here and not set in the
    // body. ScreenOf is static because it runs before any member exists.
    BagSteps() : driver(ScreenOf(GetParam())) {}

    static drive::Setup ScreenOf(std::pair<int, int> size) {
        drive::Setup setup;
        std::tie(setup.width, setup.height) = size;
        return setup;
    }

    // The name must exist below the root, as the result of the search is dereferenced at once.
    static Rect RectOf(Node& root, std::string_view name) {
        return Widget::Of(*root.FindDescendant(name)).VisibleRect();
    }

    /// The guide's words stay clear of the notice at the top all the while it slides in, rests and slides out.
    void ExpectWordsClearOfNotice(const std::string& step) {
        // Fifty looks, a tenth of a second apart, cover five seconds. The overlay and the notice
        // must both exist throughout, since each look dereferences them.
        for (int frame = 0; frame < 50; ++frame) {
            driver.Wait(0.1);
            const Rect words = RectOf(UserGuideUI::i()->GetNode(), "smallPanel");
            const Rect notice = RectOf(NoticeUI::i()->GetNode(), "strip");
            EXPECT_TRUE(words.Intersection(notice).IsEmpty()) << step << " at " << frame;
        }
    }

    drive::Driver driver;
};

TEST_P(BagSteps, LeaveTheNoticesAtTheTopReadable) {
    driver.Run("include parts/new-player.drive\nroom lobby\nbag 0\nwait 1");
    TaskMgr::i().taskRecord.skipGuide = 0;
    UserGuideMgr& guide = UserGuideMgr::i();
    for (const int id : {TaskConst::GUIDE_FEED_FOOD_ID, TaskConst::GUIDE_FEED_WATER_ID, TaskConst::GUIDE_BALL_ID}) {
        guide.RegisteGuideID(id);
        // Step 3 of each guide comes next, and here it is the game's own step, as this fixture
        // loads no table of its own.
        guide.guideRecord.nCurrentGuideStep = 2;
        guide.DoNextStep();
        NoticeUI::INote(LocalLang::BATH::REACH_MAX_EAT);
        ExpectWordsClearOfNotice(std::to_string(id));
    }
    driver.CheckFaults();
}

/// A notice that came before the bag opened under it moves clear of the bag's tabs and cells, and of the guide's
/// hole and words.
TEST_P(BagSteps, AndANoticeThatCameFirstMovesClearOfTheBag) {
    driver.Run("include parts/new-player.drive\nroom lobby\nwait 1");
    TaskMgr::i().taskRecord.skipGuide = 0;
    UserGuideMgr& guide = UserGuideMgr::i();
    guide.RegisteGuideID(TaskConst::GUIDE_FEED_WATER_ID);
    guide.guideRecord.nCurrentGuideStep = 2;
    // The notice goes up first and has a second to itself before the bag opens. Only then does the
    // step follow, the reverse of the order in the test before.
    NoticeUI::INote(LocalLang::BATH::REACH_MAX_EAT);
    driver.Wait(1);
    driver.Run("bag 0\nwait 0.5");
    guide.DoNextStep();
    driver.Wait(0.5);
    const Rect notice = RectOf(NoticeUI::i()->GetNode(), "strip");
    EXPECT_TRUE(RectOf(BagUI::i()->GetNode(), "subRoot").Intersection(notice).IsEmpty());
    // Only active nodes are visited, so cells that are not on show have no say.
    BagUI::i()->GetNode().ForEachNode(Search::Active, [&](Node& node) {
        if (node.Name() == "bagBg") {
            EXPECT_TRUE(Widget::Of(node).VisibleRect().Intersection(notice).IsEmpty());
        }
    });
    for (const char* part : {"holeFrame", "smallPanel", "btnSkip"})
        EXPECT_TRUE(RectOf(UserGuideUI::i()->GetNode(), part).Intersection(notice).IsEmpty()) << part;
    driver.CheckFaults();
}

/// Where the view glides along the room so that a dog shows clear of the open bag, it stops, if a place a little
/// further does better, where fewer of the room's picture and clock lie under the head-up display's bars and buttons,
/// and the dog shows no less clear there.
TEST_P(BagSteps, MoveTheViewWhereTheBarsLeaveTheWallPiecesClear) {
    driver.Run("include parts/new-player.drive\nroom lobby\nbag 0\nwait 1");
    HouseCamera& camera = *House::i()->GetHouseCamera();
    // Both lists are read once, with the bag open. No frame passes in the loop below, so they hold
    // for all of its rounds.
    const std::vector<Rect> covered = FreeScreen::Covered(), bars = FreeScreen::HudCovered();
    const std::vector<Bounds> pieces = House::i()->HungDecor(GlobalParameters::CurLocation());
    const auto underBars = [&](float x) {
        return std::ranges::count_if(pieces, [&](const Bounds& piece) {
            // A piece that is out of view from this place has no rectangle and does not count as
            // lying under a bar.
            const std::optional<Rect> shown = camera.RoomViewRect(piece, x);
            return shown &&
                   std::ranges::any_of(bars, [&](const Rect& bar) { return !bar.Intersection(*shown).IsEmpty(); });
        });
    };
    int fewer = 0;
    // The dog is tried at 41 places along the room. For each, the nearest clear view is compared
    // with the one the guide chooses, which may hide no more of the dog, lie at most 60 away and
    // leave no more pieces under the bars.
    for (float along = -400; along <= 400; along += 20) {
        const Bounds dog = Bounds::Around({along, 15, -50}, {30, 30, 40});
        const float nearest = camera.ClearX(dog, covered);
        const float chosen = UserGuideUI::ClearOfWallPieces(camera, dog, covered);
        EXPECT_LE(FreeScreen::HiddenArea(camera.RoomViewRect(dog, chosen), covered),
                  FreeScreen::HiddenArea(camera.RoomViewRect(dog, nearest), covered))
            << along;
        EXPECT_LE(std::abs(chosen - nearest), 60) << along;
        EXPECT_LE(underBars(chosen), underBars(nearest)) << along;
        fewer += underBars(chosen) < underBars(nearest);
    }
    // A choice that just gave back the nearest place would pass every check in the loop, so at
    // least one place has to come out better.
    EXPECT_GT(fewer, 0);
    driver.CheckFaults();
}

/// The steps that point at the bath's buttons find them, and leave the notices readable too.
TEST_P(BagSteps, AndSoDoTheBathsSteps) {
    driver.Run("include parts/new-player.drive\nsandbox give 20601001\nsandbox give 20701001");
    const auto bag = GetDto<BagDto>();
    bag->tUserId = UserMgr::i().strMyUserId();
    // The things given by the script have to be in the bag before it opens, so the bag is fetched
    // anew and the script waits three seconds before it goes to the bathroom.
    GetLogic<BagLogic>().GetUserBagData(bag);
    driver.Run("wait 3\nroom bathroom\nwait 2\nbag 0 1\ntap BagUI/goodsTexture[0]\nuntil visible BatheUI\nwait 1");
    TaskMgr::i().taskRecord.skipGuide = 0;
    UserGuideMgr& guide = UserGuideMgr::i();
    guide.RegisteGuideID(TaskConst::GUIDE_WASH_ID);
    // With 3 shown last, step 4 must point at the water, and with 5, step 6 must point at the
    // brush.
    for (const auto& [shownLast, button] : {std::pair{3, "btnWater"}, {5, "btnBrush"}}) {
        guide.guideRecord.nCurrentGuideStep = shownLast;
        guide.DoNextStep();
        NoticeUI::INote(LocalLang::BATH::BATH_STEP1_END);
        driver.Wait(0.1);
        const Rect hole = RectOf(UserGuideUI::i()->GetNode(), "holeFrame");
        EXPECT_TRUE(hole.Contains(RectOf(BatheUI::i()->GetNode(), button).Center())) << button;
        // A hole over most of the screen would contain the button's centre as well, so its width
        // is held under a quarter: 256 at 1024, 480 at 1920.
        EXPECT_LT(hole.width, Screen::Width() / 4.f) << button;
        ExpectWordsClearOfNotice(button);
    }
    driver.CheckFaults();
}

INSTANTIATE_TEST_SUITE_P(Screens, BagSteps, testing::Values(std::pair{1024, 768}, std::pair{1920, 1080}));

}  // namespace
}  // namespace tamsel
