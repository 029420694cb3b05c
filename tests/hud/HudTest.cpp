/*
 * Checks the head-up display at two depths: rules that can be called without a running game, and
 * the display itself as a logged-in player meets it. The InGame tests change shared state such as
 * the player's data, the server's time or the location, then read the result from the nodes or
 * through script lines given to the driver. Time passes by the driver's waits and the script's
 * skips, which is how countdowns and timed panels are brought to their end. The channel code and
 * the managers are shared by the whole process, so a test that depends on the channel sets it
 * first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <unistd.h>

#include "account/login/LoadMgr.h"
#include "common/TsCfgMgr.h"
#include "engine/core/Screen.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/FreeScreen.h"
#include "game/GlobalParameters.h"
#include "game/start/Wiring.h"
#include "hud/DecreaseFloatTextUI.h"
#include "hud/HudMgr.h"
#include "hud/IntroduceUI.h"
#include "hud/MainUI.h"
#include "hud/MenuUI.h"
#include "hud/PetsUI.h"
#include "hud/UserUI.h"
#include "tools/drive/Driver.h"
#include "ui/TipMgr.h"
#include "world/items/BagMgr.h"
#include "world/pet/PetData.h"
#include "world/platform/TsPlat.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

TEST(Hud, CareBarsTurnLowBelowThreeTenthsAndFullAboveSixTenths) {
    // Both thresholds belong to the middle look: exactly 0.3 is no longer low, and exactly 0.6 is
    // not yet full.
    for (const auto& [value, sprite] : {std::pair{0.f, "lowState"},
                                        {0.29f, "lowState"},
                                        {0.3f, "notFullState"},
                                        {0.6f, "notFullState"},
                                        {0.61f, "fullState"},
                                        {1.f, "fullState"}})
        EXPECT_STREQ(PetsUI::BarStateSprite(value), sprite) << value;
}

TEST(Hud, TheMarketIsOnTheChannelsThatHaveOne) {
    // The whole code has to match. 5050 begins with 505, which has a market, and still has none.
    for (const auto& [code, market] : {std::pair{"505", true},
                                       {"202", true},
                                       {"2500", true},
                                       {"605", true},
                                       {"101", false},
                                       {"400", false},
                                       {"2301", false},
                                       {"5050", false}}) {
        TsCfgMgr::i().tsCfgData.strPlatCode = code;
        EXPECT_EQ(MainUI::showMarket(), market) << code;
    }
}

TEST(Hud, TheRingOffersThePlacesNextToEachPlace) {
    // No game is started in this test, so the display's wiring is listed by hand before the table
    // is read.
    Wiring::ListHud();
    const auto table = MainUI::GotoTable();
    // Collects the icon names in the order of the ring, so the comparisons below check the order
    // as well as the choice. A place without an entry would make `at` throw, which is why such
    // places are asked about with `contains`.
    const auto icons = [&](Location at) {
        std::vector<std::string> names;
        for (const auto& element : table.at(at)) names.push_back(element->iconName);
        return names;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(icons(Location::Lobby), (Names{"gotoYard", "gotoStreet", "upstair"}));
    EXPECT_EQ(icons(Location::Lobby2), (Names{"downstair", "gotoStreet", "gotoYard"}));
    EXPECT_EQ(icons(Location::Street), (Names{"gotoLobby", "gotoPark"}));
    EXPECT_EQ(icons(Location::Travel), (Names{"gotoStreet"}));
    EXPECT_EQ(table.at(Location::Park).front()->dest, Location::Street);
    for (const Location none : {Location::Beauty, Location::Race, Location::BroadJump, Location::CharmShowTime})
        EXPECT_FALSE(table.contains(none));
}

TEST(Hud, AnIntroductionHasALineForEachPieceOfItsText) {
    using Lines = std::vector<std::string>;
    // A newline at the end opens one more, empty line, yet an empty text has no lines at all
    // rather than a single empty one.
    EXPECT_EQ(IntroduceUI::Lines("one\ntwo\n"), (Lines{"one", "two", ""}));
    EXPECT_EQ(IntroduceUI::Lines("one"), (Lines{"one"}));
    EXPECT_TRUE(IntroduceUI::Lines("").empty());
}

/// A player in the living room, with the head-up display up.
class InGame : public testing::Test {
protected:
    void SetUp() override {
        driver.Run("include parts/new-player.drive\n room lobby");
        hud = MainUI::i();
        ASSERT_TRUE(hud);
    }
    void TearDown() override { driver.CheckFaults(); }

    // Dereferences the result of the search, so the name must exist in the layout. The test of the
    // listed buttons searches for itself, so that it can report a missing one by name.
    Node& Part(std::string_view name) const { return *hud->GetNode().FindDescendant(name); }
    float BuffBarWidth() const { return Widget::Of(Part("buffsBg")).Width(); }
    // Reads where the slide is heading, not where the bar stands, so the tests need not wait for
    // the movement to finish.
    float BuffBarSlide() const { return Part("buffNode").GetComponent<TweenPosition>()->to.x; }

    drive::Driver driver;
    Ref<MainUI> hud;
};

TEST_F(InGame, EveryListedButtonStandsInTheLayout) {
    // With an empty list the loop below would check nothing and still pass.
    ASSERT_FALSE(MainUI::Buttons.empty());
    for (const HudButton& listed : MainUI::Buttons)
        EXPECT_TRUE(hud->GetNode().FindDescendant(listed.node)) << listed.node;
}

TEST_F(InGame, TheBuffBarGrowsByAQuarterForEachBuff) {
    // Puts the bar in a known state first. Without buffs it is 175 wide, and each buff adds 80:
    // 255 with one, 335 with two.
    hud->DoubleExp(false);
    EXPECT_EQ(BuffBarWidth(), 175);
    hud->DoubleExp(true);
    EXPECT_EQ(BuffBarWidth(), 255);
    EXPECT_EQ(BuffBarSlide(), 112 + 255 - 35);  // as far as leaves its arrow end at the screen's edge
    EXPECT_TRUE(Part("mBtnDoubleExp").IsActive());
    hud->Hunli(true);
    EXPECT_EQ(BuffBarWidth(), 335);
    hud->Hunli(false);
    hud->DoubleExp(false);
    EXPECT_EQ(BuffBarWidth(), 175);
    // The slide's target follows the width back down, from 332 to 252, so the bar still ends at
    // the screen's edge.
    EXPECT_EQ(BuffBarSlide(), 112 + 175 - 35);
    EXPECT_FALSE(Part("mBtnDoubleExp").ActiveSelf());
}

TEST_F(InGame, TheBuffBarFoldsToATabAtTheScreensEdgeWithAnArrowThatPointsTheWayItWillMove) {
    driver.Run(R"(
        expect sprite MainUI/rightMenuArrow glyph_right
        tap MainUI/buffsBg
        wait 1
        expect sprite MainUI/rightMenuArrow glyph_left
        expect visible MainUI/rightMenuArrow
        expect no visible MainUI/mBtnWeiyang
        expect no visible MainUI/mBtnShouhu)");
    // Once folded, the bar must leave a strip that touches the right edge, is narrower than one of
    // its buttons and holds the arrow. That strip is what the next tap hits to unfold it.
    const Rect tab = Widget::Of(Part("buffsBg")).VisibleRect();
    EXPECT_NEAR(tab.Max().x, Screen::Width(), 1);
    EXPECT_LT(tab.width, Widget::Of(Part("mBtnWeiyang")).Width());
    EXPECT_TRUE(tab.Contains(Widget::Of(Part("rightMenuArrow")).VisibleRect().Center()));
    driver.Run(R"(
        tap MainUI/buffsBg
        wait 1
        expect sprite MainUI/rightMenuArrow glyph_right
        expect visible MainUI/mBtnWeiyang
        expect visible MainUI/mBtnShouhu)");
}

TEST_F(InGame, ARobotIsOnUntilItsTimeRunsOut) {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    // One robot has a minute left and the other ended a second ago, so one refresh shows both
    // looks side by side.
    me->careRobotEndTime = BaseData::nowServerDateTime.AddSeconds(60);
    me->guardRobotEndTime = BaseData::nowServerDateTime.AddSeconds(-1);
    hud->FreshRobotUI();
    driver.Run("expect sprite MainUI/mBtnWeiyang 31\n expect sprite MainUI/mBtnShouhu 30_1");
    // Nobody calls FreshRobotUI again, so the display has to notice by itself that the minute is
    // over.
    driver.Wait(61);
    driver.Run("expect sprite MainUI/mBtnWeiyang 31_1\n expect sprite MainUI/feedRobotBg rightIconBg");
}

TEST_F(InGame, TheDoubleExperienceOfACardGoesOffWhenTheCardRunsOut) {
    // The end time is set before the icon is switched on. The waits then look at second 59 and
    // second 61, either side of the minute.
    UserMgr::i().MyUserData()->doubleExpEndTime = BaseData::nowServerDateTime.AddSeconds(60);
    hud->DoubleExp(true);  // as the bag does once the card is used
    driver.Wait(59);
    EXPECT_TRUE(Part("mBtnDoubleExp").ActiveSelf());
    driver.Wait(2);
    EXPECT_FALSE(Part("mBtnDoubleExp").ActiveSelf());
}

TEST_F(InGame, SeenTasksKeepTheirMarkInItsPlainLook) {
    hud->SetTaskNotice(true);
    // Opening the tasks changes only the picture, from renwushu_01 to renwushu. The mark itself
    // stays until SetTaskNotice(false) takes it away.
    driver.Run("expect sprite MainUI/spriteTaskNotice renwushu_01\n tap MainUI/taskBtn\n until visible TaskUI");
    EXPECT_TRUE(Part("spriteTaskNotice").ActiveSelf());
    driver.Run("expect sprite MainUI/spriteTaskNotice renwushu");
    hud->SetTaskNotice(false);
    EXPECT_FALSE(Part("spriteTaskNotice").ActiveSelf());
}

TEST_F(InGame, TheDisplayKeepsTheBandItLeavesOpenAndMeasuresItAgainAsItsPartsComeAndGo) {
    const Rect screen = FreeScreen::Whole();
    const FreeScreen::Band open = FreeScreen::OpenBand();
    EXPECT_GT(open.low, screen.Min().y);
    EXPECT_LT(open.high, screen.Max().y);
    ASSERT_TRUE(FreeScreen::KeptBand());
    // OpenBand answers with the kept band, so the two must be equal exactly and not just close.
    EXPECT_EQ(FreeScreen::KeptBand()->high, open.high);

    // A picture that comes under the bars lowers the band within the same frame, and takes it down as it goes.
    const Ref<Node> below = Node::Create("below", &Part("buffNode"));
    below->AddComponent<Sprite>()->SetSize({40, 40});
    below->SetLocalPosition({0, -200, 0});
    // No step of the engine lies between adding the picture and this question, so the band has to
    // be measured anew on demand.
    const float lowered = FreeScreen::OpenBand().high;
    EXPECT_LT(lowered, open.high - 100);
    EXPECT_EQ(lowered, FreeScreen::MeasureBand().high);
    below->Destroy();
    // The destroyed node leaves with the next step, and only then can the band rise to where it
    // was.
    driver.Step();
    EXPECT_EQ(FreeScreen::OpenBand().high, open.high);

    // Without the display nothing is kept, and the bag button's corner alone stands in the way.
    MainUI::RemoveUI();
    driver.Step();
    EXPECT_FALSE(FreeScreen::KeptBand());
    EXPECT_EQ(FreeScreen::OpenBand().high, screen.Max().y);
    EXPECT_EQ(FreeScreen::OpenBand().low, FreeScreen::MeasureBand().low);
    EXPECT_GT(FreeScreen::OpenBand().low, screen.Min().y);
}

TEST_F(InGame, TwoQuickPressesOfMoreLeaveItClosedWithThePlacesBack) {
    driver.Run("tap MainUI/btnOption 0\n tap MainUI/btnOption 0\n wait 0.5");
    // Two presses must cancel out even when the second comes close behind the first. The places
    // and the task button are back, and nothing of the opened options remains.
    EXPECT_FALSE(hud->inOptionState);
    EXPECT_TRUE(Part("gotoBtnObj").IsActive());
    EXPECT_TRUE(Part("btnTask").IsActive());
    EXPECT_FALSE(Part("btnSetting").ActiveSelf());
}

TEST_F(InGame, TheStreetHidesTheHomeButtonsAndTheWayHomeBringsThemBack) {
    GlobalParameters::ChangeLocationEvent(Location::Street);
    hud->mCurrSpace = Location::Street;
    EXPECT_FALSE(Part("mBtnOption").ActiveSelf());
    EXPECT_FALSE(Part("mBtnBinAccount").ActiveSelf());
    EXPECT_FALSE(Part("btnHelp").ActiveSelf());
    EXPECT_EQ(hud->mCurrSpace, Location::Street);
    GlobalParameters::ChangeLocationEvent(Location::Lobby);
    EXPECT_TRUE(Part("mBtnOption").ActiveSelf());
    EXPECT_TRUE(Part("btnHelp").ActiveSelf());
    // A place without a ring leaves the display as it was.
    GlobalParameters::ChangeLocationEvent(Location::Race);
    EXPECT_EQ(hud->mCurrSpace, Location::Lobby);
}

TEST_F(InGame, EachPlaceShowsItsOwnButtons) {
    // These three lines meet the conditions of the rating prompt and the market, so that in the
    // table below only the place decides about them.
    BaseData::isStar5 = true;
    UserMgr::i().continueLoginDays = 3;
    TsCfgMgr::i().tsCfgData.strPlatCode = "505";
    // Whether the account is bound is asked at run time, because the binding button shows only for
    // an unbound one.
    const bool unbound = !LoadMgr::i().bIsHaveBind();
    using enum Location;
    // Shown at home, in the street, in the park, on the travel map.
    const std::pair<const char*, std::array<bool, 4>> buttons[] = {
        {"btnShop", {true, true, true, true}},
        {"mBtnMarket", {true, false, false, false}},
        {"mBtnWeiyang", {true, false, false, false}},
        {"mBtnShouhu", {true, false, false, false}},
        {"mBtnBinAccount", {unbound, false, unbound, false}},
        {"btnHelp", {true, false, false, false}},
        {"btnWater", {false, false, true, false}},
        {"mBtnStar5", {true, true, false, false}},
        {"btnTask", {true, true, true, false}},
        {"mBtnOption", {true, false, false, false}},
        {"buffNode", {true, false, false, false}},
        {"mBtnActivity", {true, false, false, false}},  // the festival runs
        {"btnExchange", {false, false, false, false}},  // only between festivals
        {"btnPackage", {false, false, false, false}},
        {"mBtnAudio", {false, false, false, false}},
        {"mBtnHunli", {false, false, false, false}},
    };
    // The number is the column of the table above. The street comes after home, after the park and
    // after the travel map, so a button left over from any of them would show up there, and the
    // walk ends at home to see everything return.
    const std::pair<Location, int> walk[] = {{Street, 1}, {Park, 2}, {Street, 1}, {Travel, 3}, {Street, 1}, {Lobby, 0}};
    for (const auto& [place, column] : walk) {
        GlobalParameters::ChangeLocationEvent(place);
        for (const auto& [name, shown] : buttons)
            EXPECT_EQ(Part(name).ActiveSelf(), shown[column]) << name << " in " << NameOf(place);
    }
}

TEST_F(InGame, TheOnlinePackageOfItsChannelPaysOnATapAndCountsDownToTheNext) {
    TsCfgMgr::i().tsCfgData.strPlatCode = "2301";
    // The channel must be set before the display enters the game, because this package is shown
    // for its channel.
    hud->EnterGame();
    // The first package is due at once and pays on the first tap. The next one counts down from
    // fifteen minutes, so after about three seconds the label begins with 14分5. The last tap comes
    // too early, and the count of requests stays at one.
    driver.Run(R"(
        until sprite MainUI/btnOnlinePackage/icon time02
        expect text MainUI/lblOnlinePackageTimeLeft is 0秒
        tap MainUI/btnOnlinePackage
        expect requests 1 user 25
        expect text TipUI @GET_SOME_ITEM
        expect text TipUI 200
        expect sprite MainUI/btnOnlinePackage/icon time01
        tap TipUI/btnOK
        wait 3
        expect text MainUI/lblOnlinePackageTimeLeft 14分5
        tap MainUI/btnOnlinePackage
        expect requests 1 user 25)");
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    const int kibble = BagMgr::i().GetItemNumByItemId("20100101");
    // The skip takes the clock past the fifteen minutes. The display's own countdown is then cut
    // to one second, so it comes due without a long wait.
    driver.Run("skip 15m");
    me->onlineLeftSenconds = 1;
    driver.Run(R"(
        until sprite MainUI/btnOnlinePackage/icon time02
        tap MainUI/btnOnlinePackage
        expect requests 2 user 25
        expect text TipUI name:20100101)");
    EXPECT_EQ(BagMgr::i().GetItemNumByItemId("20100101"), kibble + 1);
    // The channel outlives this test, so it is cleared for the ones that follow.
    TsCfgMgr::i().tsCfgData.strPlatCode.clear();
}

TEST_F(InGame, AClaimedPackageFillsTheBagWhetherOrNotAWindowHearsIt) {
    UserData& me = *UserMgr::i().MyUserData();
    me.onlineLeftSenconds = 5;
    // Five seconds are still left, so the claim is turned down on the spot. The empty callback
    // stands for a window that does not listen.
    EXPECT_FALSE(HudMgr::i().ClaimOnlinePackage({}));
    const int kibble = BagMgr::i().GetItemNumByItemId("20100101");
    // The first package pays no kibble and the second pays one, so two claims raise the count by
    // exactly one.
    for (int claim = 0; claim < 2; ++claim) {
        me.onlineLeftSenconds = 0;
        ASSERT_TRUE(HudMgr::i().ClaimOnlinePackage({}));
        // The countdown restarts within the call itself, before any reply can have come. A second
        // claim right after it would find time left and be turned down.
        EXPECT_EQ(me.onlineLeftSenconds, UserData::NEED_TIME_ARR.at(me.onlinePackageId));
        // The wait lets the reply fill the bag, and the skip passes the time the next package asks
        // for.
        driver.Run("wait 2\nskip 15m");
    }
    driver.Run("expect requests 2 user 25");
    EXPECT_EQ(BagMgr::i().GetItemNumByItemId("20100101"), kibble + 1);
}

TEST(Hud, AnotherPlayersDogIsCaredForOnlyAsItsOwnerAllows) {
    // The first case has this same id as its owner, and being one's own dog is the verdict there
    // whatever the care type. Friendship changes the answer only for ONLY_FRD, since NO_ONE turns
    // friends away too.
    UserMgr::i().SetMyUserId(20001);
    const struct {
        int owner, careType;
        bool friends;
        CareVerdict verdict;
    } cases[] = {
        {20001, PetConst::ADOPT_CARE_TYPE_NONE, false, CareVerdict::OwnDog},
        {20002, PetConst::ADOPT_CARE_TYPE_NONE, false, CareVerdict::Go},
        {20002, PetConst::ADOPT_CARE_TYPE_ONLY_FRD, false, CareVerdict::FriendsOnly},
        {20002, PetConst::ADOPT_CARE_TYPE_ONLY_FRD, true, CareVerdict::Go},
        {20002, PetConst::ADOPT_CARE_TYPE_NO_ONE, true, CareVerdict::NoOne},
    };
    for (const auto& c : cases) {
        PetData dog;
        dog.userId = c.owner;
        dog.careType = c.careType;
        EXPECT_EQ(HudMgr::CanCare(dog, c.friends), c.verdict) << c.owner << " " << c.careType << " " << c.friends;
    }
    UserMgr::Drop();
}

TEST_F(InGame, TheRatingPromptWaitsForAThirdDayInARow) {
    BaseData::isStar5 = true;
    for (const auto& [days, shown] : {std::pair{2, false}, {3, true}}) {
        UserMgr::i().continueLoginDays = days;
        // The display decides about its buttons when the place changes, so each number of days
        // needs a trip out and back before it shows.
        GlobalParameters::ChangeLocationEvent(Location::Street);
        GlobalParameters::ChangeLocationEvent(Location::Lobby);
        EXPECT_EQ(Part("mBtnStar5").ActiveSelf(), shown) << days;
    }
}

TEST_F(InGame, TheParkWaitsForLevelTen) {
    // With the park as the only place on the ring, it takes the first slot and the second stays
    // hidden. A new player is at level 1, so the tap brings a tip that names level 10.
    hud->SetGotoElementsAttrs({New<GotoElementData>("gotoPark", Location::Park)});
    driver.Run("tap MainUI/gotoButton\n tap MainUI/goto1\n until visible TipUI\n expect text TipUI 10");
    EXPECT_FALSE(Part("goto2").ActiveSelf());
}

TEST_F(InGame, TheDogsPanelClosesTenSecondsAfterItsLastRefresh) {
    const Ref<PetsUI> panel = hud->petsUI;
    const Ptr<PetData> dog = New<PetData>(), other = New<PetData>();
    dog->m_nPetId = 7;
    other->m_nPetId = 8;
    dog->m_NickName = "Biscuit";
    panel->SetDogData(dog);
    EXPECT_TRUE(panel->GetNode().IsActive());
    driver.Wait(6);
    // A null dog keeps the one on show and starts the ten seconds afresh. After the next wait the
    // panel has been open for twelve seconds, but only six have passed since this refresh.
    panel->SetDogData(nullptr);  // the dog's states changed
    driver.Wait(6);
    EXPECT_TRUE(panel->GetNode().IsActive());
    other->m_NickName = "Rex";
    // Values for another dog are ignored: the name stays Biscuit, and the closing time is not put
    // off. Five more seconds make eleven since the refresh, and the panel closes.
    panel->FreshValues(*other);
    driver.Run("expect text MainUI/dogName is Biscuit");
    driver.Wait(5);
    EXPECT_FALSE(panel->GetNode().IsActive());
}

TEST_F(InGame, TheDogsPanelTakesTheValuesOfANewerCopyOfItsDog) {
    const Ptr<PetData> dog = New<PetData>(), newer = New<PetData>();
    // The two copies are separate objects that share an id, and the id is what makes the panel
    // accept the newer level.
    dog->m_nPetId = newer->m_nPetId = 7;
    newer->SetLevel(4);
    hud->petsUI->SetDogData(dog);
    hud->petsUI->FreshValues(*newer);
    driver.Run("expect text MainUI/dogLvl is 4");
}

TEST_F(InGame, AnArrowPointsAtTheDogOffTheScreenAndBringsItBack) {
    // Dragging from right to left pushes the room's left part off the screen, the dog with it, so
    // only the left arrow may appear. A tap on it moves the view until the dog is visible and the
    // arrow gone.
    driver.Run(R"(
        wait 2
        repeat 2
          drag 80%,60% 10%,60% 0.3
          wait 1
        end
        until visible MainUI/findPetsLeft
        expect no visible MainUI/findPetsRight
        tap MainUI/findPetsLeft
        until within 10 no visible MainUI/findPetsLeft
        until visible dog:Biscuit)");
}

TEST_F(InGame, ANewPlaceClosesTheDogsPanel) {
    hud->petsUI->SetDogData(New<PetData>());
    // The dog was set just now, so its ten seconds are far from over and only the change of place
    // can close the panel.
    GlobalParameters::ChangeLocationEvent(Location::Yard);
    EXPECT_FALSE(hud->petsUI->GetNode().IsActive());
}

TEST_F(InGame, VisitingShowsTheOwnersNameWithoutTheirMoney) {
    // The owner's values all differ from those of a new player, so a number taken from the wrong
    // person would show.
    const auto owner = New<UserData>();
    owner->userId = 777;
    owner->m_NickName = "Sam";
    owner->moneyData->SetGold(999);
    owner->SetLv(30);
    owner->SetMaxPower(50);
    owner->SetPower(7);
    owner->SetCare(55);
    UserUI::i()->FreshUserUI(owner);
    // The name is the owner's; the level, the power and the hearts beside it stay the player's own.
    driver.Run(R"(
        expect text MainUI/userName is Sam
        expect visible MainUI/otherPanel
        expect no visible MainUI/normalPanel
        expect text MainUI/userLevel is LV1
        expect text MainUI/userPower is 100/100
        expect text MainUI/userCare is 0)");
    EXPECT_EQ(Part("gold").GetComponent<Label>()->Text(), "0");
    // Asked for, the money shown is the player's own, not somebody's nought.
    driver.Run("tap MainUI/otherPanel\n expect text MainUI/gold is 2,000\n expect text MainUI/bindBone is 20");
    // Visits once more, clears the head picture, and only then goes home by refreshing without an
    // argument. The player's own money and the normal panel must come back after that order of
    // calls too.
    UserUI::i()->FreshUserUI(owner);
    UserUI::i()->FreshHeadImg(nullptr);
    UserUI::i()->FreshUserUI();
    driver.Run("expect text MainUI/gold is 2,000\n expect visible MainUI/normalPanel");
}

TEST_F(InGame, PowerLossesDriftAwayOneAfterAnother) {
    DecreaseFloatTextUI::INote(1, -3);
    // The second loss arrives while the first is still drifting, so it has to wait its turn
    // instead of replacing the text.
    DecreaseFloatTextUI::INote(1, -2);
    driver.Run("expect text MainUI/m_lblNum is -3");
    EXPECT_EQ(Part("m_obj").LocalPosition().x, 51);
    EXPECT_NEAR(Part("m_obj").LocalPosition().y, -38, 1);
    // Near the end of its run the text has sunk 50 below its start at -38, to about -88. At 2.6
    // seconds the second loss has taken over, and another 2.6 seconds finish that one too.
    driver.Wait(2.4);
    EXPECT_NEAR(Part("m_obj").LocalPosition().y, -38 - 50, 3);
    driver.Wait(0.2);
    driver.Run("expect text MainUI/m_lblNum is -2");
    driver.Wait(2.6);
    EXPECT_FALSE(DecreaseFloatTextUI::i()->IsPlaying());
    EXPECT_FALSE(Part("m_obj").ActiveSelf());
}

TEST_F(InGame, PowerLostBeforeALogoutDoesNotDriftAfterIt) {
    // Each loss drifts for about 2.5 seconds, so sixty would take some 150. Most are still queued
    // at the logout and must be dropped with it.
    for (int loss = 1; loss <= 60; ++loss) DecreaseFloatTextUI::INote(1, -loss);  // far more than plays meanwhile
    driver.Run("include parts/login-elsewhere.drive\n expect no visible MainUI/m_obj");
}

TEST_F(InGame, PickedUpStarsScatterAndAreGoneAfterHalfASecond) {
    ExpEffectUI::Get()->ShowExpEffect(0, 0, 0);
    // Looks at 0.3 seconds, while the stars are still flying, and again at 0.6, after the half
    // second is over.
    driver.Wait(0.3f);
    const Ref<ExpEffectConductor> stars = ExpEffectUI::i()->GetNode().GetComponentInChildren<ExpEffectConductor>();
    ASSERT_TRUE(stars);
    float farthest = 0;
    for (const Ref<Node>& star : stars->sprList) farthest = std::max(farthest, glm::length(star->LocalPosition()));
    EXPECT_GT(farthest, 60);  // scattered, not spinning in place
    driver.Wait(0.3f);
    // The stars are switched off but not destroyed, so the list can still be walked here.
    for (const Ref<Node>& star : stars->sprList) EXPECT_FALSE(star->ActiveSelf());
}

TEST_F(InGame, TheBagRingSwapsInTheGardenInTheYard) {
    driver.Run(
        "room yard\n tap MenuUI/btnMain\n until visible MenuUI/btnYardPaint\n expect no visible MenuUI/btnPaint");
    EXPECT_TRUE(MenuUI::i()->IsOpen());
    // The ring is closed and given half a second before the room changes, so that the next tap
    // opens it afresh with the indoor button.
    driver.Run("tap MenuUI/btnMain\n wait 0.5\n room lobby\n tap MenuUI/btnMain\n until visible MenuUI/btnPaint");
    driver.Run("expect no visible MenuUI/btnYardPaint");
}

TEST_F(InGame, OnlyTheOwnerDecoratesTheHouse) {
    // Pretending to visit player 777 is enough to make the house somebody else's. The tap must
    // then end in a tip, with no bag behind it.
    UserMgr::i().SetCurVisitUserId(777);
    driver.Run("tap MenuUI/btnMain\n tap MenuUI/btnPaint\n until visible TipUI\n expect text TipUI @CANT_OPT");
    driver.Run("tap TipUI/btnOK\n expect no visible BagUI");
    UserMgr::i().SetCurVisitUserId(UserMgr::i().MyUserId());
    // The ring is still open from before, so the paint button can be tapped directly.
    driver.Run("tap MenuUI/btnPaint\n until visible BagUI");
}

TEST_F(InGame, AVisitedPlayersPictureThatArrivesAfterGoingHomeIsDropped) {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    const auto owner = New<UserData>();
    owner->userId = 777;
    const Ref<UserUI> bar = UserUI::i();
    const Ref<Picture> head = Part("head").GetComponent<Picture>();
    bar->FreshUserUI(owner);
    bar->FreshUserUI();
    const Ptr<Texture> shown = head->GetTexture(), late = New<Texture>(Image(4, 4)), mine = New<Texture>(Image(4, 4));
    // Calls the callback by hand, as if the owner's picture arrived only now. By this time the bar
    // shows the player again, so neither the picture on screen nor the player's stored icon may
    // change.
    bar->GetHeadCallback(owner, late);
    EXPECT_EQ(head->GetTexture(), shown);
    EXPECT_NE(me->headIcon, late);
    // The same call for the player who is on show goes through: the picture is drawn and also
    // stored as the icon.
    bar->GetHeadCallback(me, mine);
    EXPECT_EQ(head->GetTexture(), mine);
    EXPECT_EQ(me->headIcon, mine);
}

TEST_F(InGame, AScreenshotIsReportedOnlyOnceItIsInTheAlbum) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test runs at the same time out of each other's folders.
    const fs::path dir = fs::path(testing::TempDir()) / fmt::format("hud-album-{}", ::getpid());
    fs::remove_all(dir);
    fs::create_directories(dir);
    // A plain file stands where a folder would be needed, so an album below it cannot be created.
    std::ofstream(dir / "taken") << "a file where the album should be";
    TsPlat::ablumPath = (dir / "shots").string() + "/";
    // The failing album comes first. After a success the tip would still be open and would look
    // like a report of the failure.
    for (const auto& [album, reported] : {std::pair{dir / "taken" / "album", false}, {dir / "album", true}}) {
        TsPlat::ablumSavePath = album.string();
        driver.Run("tap MainUI/objPhoto");
        driver.Wait(2.5);
        EXPECT_EQ(TipMgr::i().Current() != nullptr, reported) << album;
        EXPECT_EQ(fs::exists(album) && !fs::is_empty(album), reported) << album;
    }
}

TEST_F(InGame, APhotoThatCannotBeWrittenSaysSoAndTheNextIsReportedOnce) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(testing::TempDir()) / fmt::format("hud-photo-{}", ::getpid());
    fs::remove_all(dir);
    // A folder with something in it takes the photo's own file name, so writing the photo there
    // must fail. The tip then has to name the file.
    fs::create_directories(dir / "shots/ScreenShot.png/in-the-way");
    TsPlat::ablumPath = (dir / "shots").string() + "/";
    TsPlat::ablumSavePath = (dir / "album").string();
    driver.Run(
        "tap MainUI/objPhoto\nexpect text TipUI @CAPTURE_FAIL\nexpect text TipUI ScreenShot.png\ntap TipUI/btnOK");

    fs::remove_all(dir / "shots/ScreenShot.png");
    // Once the tip is closed no other may follow, or the photo would have been reported twice.
    driver.Run("tap MainUI/objPhoto\nexpect text TipUI @CAPTURE_SUC\ntap TipUI/btnOK\nexpect no visible TipUI");
    // The album holds a single entry, so the failed photo left nothing behind and the good one was
    // saved once.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "album"), {}), 1);
}

}  // namespace
}  // namespace tamsel
