// The street's panel: the search by plate and what it refuses, the menu's and the search's slides, the places behind
// the menu, the tips, and the house card: its buttons, whose record it shows and where it stands.
#include <gtest/gtest.h>

#include <string>

#include "common/Constants.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"
#include "game/GlobalParameters.h"
#include "street/Street.h"
#include "street/ui/HomeInfoAttr.h"
#include "street/ui/StreetMainUI.h"
#include "street/ui/StreetUI.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Targets.h"
#include "world/pet/PetData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// The street's panel over the player's house, with plates 10000 to 10500 in use and the player at 10025.
class StreetWindows : public testing::Test {
protected:
    // The script runs first because it brings in the player whose plate is then set. `forget`
    // drops the requests made so far, so the counts expected below begin at nought. The plate and
    // the range are in place before the panel is added, and the short wait lets the panel settle
    // before a test touches it.
    StreetWindows() {
        driver.Run("include parts/new-player.drive\nforget");
        Me().nPlate = MyPlate;
        Mgr().m_nMinPlate = 10000;
        Mgr().m_nMaxPlate = 10500;
        StreetUI::AddUI();
        driver.Wait(0.1f);
    }
    ~StreetWindows() override {
        // The hooks are static and outlive the test, while the handlers connected below capture
        // the test's locals by reference. Left connected, they would reach into a stack frame that
        // is gone.
        for (auto* hook : {&StreetDoors::OpenRaces, &StreetDoors::OpenCharmShow}) hook->Disconnect();
        for (auto* hook : {&StreetDoors::IsFriend, &StreetDoors::IsInMyBlackList, &StreetDoors::HasBlackListedMe})
            hook->Disconnect();
        // The panel goes while the manager is still there. The manager then goes too, so that the
        // range, the cached houses and the request list of one test do not reach the next.
        StreetUI::RemoveUI();
        StreetMgr::Destory();
    }

    // The street is kept in blocks named by their first plate, 10000, 10020, 10040 and so on.
    // Plate 10025 thus lies in block 10020, with a block on either side of it.
    static constexpr int MyPlate = 10025;

    static UserData& Me() { return *UserMgr::i().MyUserData(); }
    static StreetMgr& Mgr() { return StreetMgr::i(); }
    // This dereferences the panel's instance, which is null once RemoveUI has run, so a test that
    // removes the panel must ask StreetUI::i() itself.
    static StreetUI& Panel() { return *StreetUI::i(); }
    static StreetMainUI& Main() { return *Panel().mStreetMainUI; }
    static HomeInfoAttr& Card() { return *Panel().mHomeInfoAttr; }

    // The user id follows from the plate, 90000 + 10030 = 100030 for instance, so two plates are
    // two people and a test can work out an id without keeping the card.
    static Ptr<HomeInfoData> Neighbour(int plate, const std::string& name = "Pip") {
        const auto user = New<UserData>();
        user->userId = 90000 + plate;
        user->nPlate = plate;
        user->m_NickName = name;
        return New<HomeInfoData>(user);
    }

    /// Runs a script line by line, as a test step.
    void Play(const std::string& lines) { driver.Run(lines); }

    /// Opens the search and waits for its slide to end.
    void OpenFind() {
        // A failed ASSERT leaves only this helper, and the test that called it runs on.
        Main().DoOpenFind(true);
        driver.Wait(1);
        ASSERT_EQ(Main().m_FindState, UIState::Open);
    }

    // As a member it is destroyed after the destructor's body, so the game is still running while
    // the panel and the manager are taken down.
    drive::Driver driver;
};

// Three refusals in turn: nothing but blanks, then anything that is not a digit, the minus sign
// included, then a number outside 10000 to 10500. 4294977296 is 2^32 + 10000, which cut to 32 bits
// would read as the street's first plate.
TEST_F(StreetWindows, TheSearchRefusesWhatCannotBeAPlateWithoutAsking) {
    OpenFind();
    const struct {
        const char* typed;
        const char* refusal;
    } cases[] = {
        {"", "@STREET_TIP1"},
        {"   ", "@STREET_TIP1"},
        {"10a25", "@STREET_TIP2"},
        {"-10025", "@STREET_TIP2"},
        {"9999", "@STREET_TIP3"},
        {"10501", "@STREET_TIP3"},
        {"4294977296", "@STREET_TIP3"},  // beyond 32 bits, and no wrap round into the street
        {"99999999999999999999999", "@STREET_TIP3"},
    };
    // Each tip is tapped away before the next search, so that `until visible` waits for the new
    // tip and is not met by the old one.
    for (const auto& [typed, refusal] : cases) {
        Main().DoFind(typed);
        Play(std::string("until visible TipUI\nexpect text TipUI ") + refusal + "\ntap TipUI/btnOK");
        EXPECT_EQ(Main().m_FindState, UIState::Open) << typed;
    }
    // The tip must quote what was typed: 9999 is neither end of the range. The count of requests
    // then covers all the refused searches above, after a second in which a late one could still
    // go out.
    Main().DoFind("9999");
    Play("until visible TipUI\nexpect text TipUI 9999\ntap TipUI/btnOK\nwait 1\nexpect requests 0 street");
}

// Plate 10025 needs its own block 10020 and the blocks 10000 and 10040, so three requests. At
// either end one of the neighbours would lie outside the street, which leaves two: 10000 and 10020
// for the first plate, 10480 and 10500 for the last.
TEST_F(StreetWindows, APlateWithBlanksAroundItIsSearchedInTheBlocksAroundIt) {
    OpenFind();
    // The text goes in through the box and the button, not through DoFind, so that reading the
    // input is tested as well. The search has to be open already, as the same button would
    // otherwise open it.
    Main().m_InputFind->SetText(" 10025 ");
    Main().OnBtnClick(Main().m_BtnFind->GetNode());
    EXPECT_EQ(Main().m_FindState, UIState::Waiting);
    Play("wait 1\nexpect requests 3 street 1 find_rq_cnt=3 find_rq_plate=10025");
    // Both ends of the street are plates too.
    for (const int plate : {10000, 10500}) {
        // A block that is in the cache is not asked for again, so without emptying both the list
        // and the cache the second round would count fewer than two requests.
        Mgr().m_RQList.clear();
        Mgr().mDictStreet.clear();
        Mgr().m_nMaxPlate = 10500;  // the replies have told the street's real end
        Play("forget");
        Main().DoFind(std::to_string(plate));
        Play("wait 1\nexpect requests 2 street 1 find_rq_cnt=2 find_rq_plate=" + std::to_string(plate));
    }
}

TEST_F(StreetWindows, ASearchThatNeedsNoRequestJumpsAtOnceAndStaysOpen) {
    OpenFind();
    int jumpedTo = 0;
    StreetMgr::StartAt.Add(&Panel(), [&](int plate) { jumpedTo = plate; });
    // One house is enough for a block to count as known. The three entries are 10005, 10025 and
    // 10045, so the plate searched for is itself among them.
    for (const int block : {10000, 10020, 10040}) Mgr().mDictStreet[block][block + 5] = Neighbour(block + 5);
    Main().DoFind("10025");
    // No frame has passed since DoFind, so the jump must have come from within that call, and the
    // state must not have been left at Waiting.
    EXPECT_EQ(jumpedTo, 10025);
    EXPECT_EQ(Main().m_FindState, UIState::Open);
    Play("wait 1\nexpect requests 0 street");
}

TEST_F(StreetWindows, TheRandomPlateIsBelowTheHighestAndNeedsARange) {
    // With both ends equal there is nothing to draw from, and the draw must end without a request.
    Mgr().m_nMaxPlate = Mgr().m_nMinPlate;  // as before the first reply
    Main().DoRand();
    Play("wait 1\nexpect requests 0 street");
    // The upper end is left out of the draw, so from 10000 to 10001 only 10000 can come. Were the
    // end included, five draws would all give 10000 just once in 32 runs. No time passes between
    // the draws, so no reply can change the range meanwhile. The list is emptied each time so that
    // the same block is asked for again, which makes five requests.
    Mgr().m_nMaxPlate = 10001;
    for (int draw = 0; draw < 5; ++draw) {
        Mgr().m_RQList.clear();
        Main().DoRand();
    }
    Play("wait 1\nexpect requests 5 street 1 find_rq_plate=10000");
}

// The states go round as Close, Opening, Open, Closing and Close again. A tap counts only in the
// two resting states, so a second tap in mid-slide must not turn the slide round.
TEST_F(StreetWindows, TheMenuIgnoresTapsWhileItSlides) {
    const auto tapMenu = [] { Main().OnBtnClick(Main().m_BtnMenu->GetNode()); };
    tapMenu();
    EXPECT_EQ(Main().m_MenuState, UIState::Opening);
    // The buttons are switched on as the slide begins, not at its end, so that they are seen
    // coming out.
    EXPECT_TRUE(Main().m_BtnRace->GetNode().IsActive());
    tapMenu();
    EXPECT_EQ(Main().m_MenuState, UIState::Opening);
    driver.Wait(1);
    EXPECT_EQ(Main().m_MenuState, UIState::Open);
    EXPECT_EQ(Main().m_BtnParent->LocalPosition(), StreetMainUI::vMenuEnd);
    tapMenu();
    EXPECT_EQ(Main().m_MenuState, UIState::Closing);
    tapMenu();
    // The direct call is ignored in mid-slide just as the tap is, so the guard does not sit in the
    // tap's handling alone.
    Main().DoOpenMenu(false);
    EXPECT_EQ(Main().m_MenuState, UIState::Closing);
    driver.Wait(1);
    EXPECT_EQ(Main().m_MenuState, UIState::Close);
    EXPECT_EQ(Main().m_BtnLeftParent->LocalPosition(), StreetMainUI::vLeftMenuStart);
    for (const auto* button :
         {&Main().m_BtnNotice, &Main().m_BtnRace, &Main().m_BtnRank, &Main().m_BtnBeauty, &Main().m_BtnLottery})
        EXPECT_FALSE((*button)->GetNode().IsActive());
}

// One button has two uses: it opens a closed search and starts the search once the box is open. A
// second tap during the slide must do neither.
TEST_F(StreetWindows, TheSearchIgnoresItsButtonWhileItSlidesAndClosesWhileWaiting) {
    const auto tapFind = [] { Main().OnBtnClick(Main().m_BtnFind->GetNode()); };
    tapFind();
    EXPECT_EQ(Main().m_FindState, UIState::Opening);
    tapFind();
    Play("wait 1\nexpect requests 0 street");
    EXPECT_EQ(Main().m_FindState, UIState::Open);
    EXPECT_TRUE(Main().m_BtnRand->GetNode().IsActive());

    // Plate 10205 lies in a block that is not cached, so the search has to wait for replies. No
    // time passes before it is closed, so none can end the wait first.
    Main().DoFind("10205");
    ASSERT_EQ(Main().m_FindState, UIState::Waiting);
    Main().OnBtnClick(Main().m_BtnCloseFind->GetNode());
    EXPECT_EQ(Main().m_FindState, UIState::Closing);
    EXPECT_FALSE(Main().m_BtnRand->GetNode().IsActive());
    // The search's end no longer opens what the player closed.
    StreetMgr::FindEnded();
    EXPECT_EQ(Main().m_FindState, UIState::Closing);
    driver.Wait(1);
    EXPECT_EQ(Main().m_FindState, UIState::Close);
}

TEST_F(StreetWindows, ThePointerRestingOnAButtonNamesIt) {
    const auto hover = [](const Ref<Button>& button, bool over) { button->onHover(over); };
    hover(Main().m_BtnMenu, true);
    Play("expect text _ToolTip @TIP_MENU");
    hover(Main().m_BtnMenu, false);
    Play("expect no visible _ToolTip/m_tfText");
    hover(Main().m_BtnFind, true);
    Play("expect text _ToolTip @TIP_FIND");
    hover(Main().m_BtnFind, false);
    // The random plate has a tip only while the search is open.
    hover(Main().m_BtnRand, true);
    // The search is still closed here, and its button for a random plate must stay without a tip
    // even when the hover reaches it.
    Play("expect no visible _ToolTip/m_tfText");
    OpenFind();
    hover(Main().m_BtnRand, true);
    Play("expect text _ToolTip @TIP_FINDRAND");
    // The open search's button is named where the words stay whole on the screen, clear of the box and of Home.
    hover(Main().m_BtnFind, true);
    Play("expect text _ToolTip @TIP_FIND");
    const Rect tip = drive::Find("_ToolTip/m_tfText").GetComponent<Widget>()->VisibleRect();
    EXPECT_GE(tip.x, 0);
    // The cast gives both entries the type Widget*, without which the braced list would have no
    // single type to deduce.
    for (Widget* clear :
         {static_cast<Widget*>(Main().m_BtnFindBg.Get()), Main().m_BtnBackHome->GetNode().GetComponent<Widget>().Get()})
        EXPECT_TRUE(tip.Intersection(clear->VisibleRect()).IsEmpty()) << clear->GetNode().Path();
}

TEST_F(StreetWindows, TheRaceWantsADogThatIsNotExpectingAndTheCharmShowLevelTwelve) {
    int races = 0, shows = 0;
    StreetDoors::OpenRaces.Connect([&] { ++races; });
    StreetDoors::OpenCharmShow.Connect([&] { ++shows; });
    // The pet is the live record, not a copy, so what is written to it below is what GotoRace
    // reads.
    const Ptr<PetData> pet = GlobalParameters::CurSelectedMyPetData();
    ASSERT_TRUE(pet);
    // The border is tried from both sides: BABY_TIME_VAL itself still refuses the race, and one
    // more lets it open.
    pet->babyTime = PetConst::BABY_TIME_VAL;
    Main().GotoRace();
    Play("until visible NoticeUI\nexpect text NoticeUI @CONCEIVE_PET_CANNOT_DO_SPORTS");
    EXPECT_EQ(races, 0);
    pet->babyTime = PetConst::BABY_TIME_VAL + 1;
    Main().GotoRace();
    EXPECT_EQ(races, 1);

    Me().SetLv(11);
    Main().GotoLottery();
    Play("until visible TipUI\nexpect text TipUI @MLXC_NO_ENOUGH_LEVEL\nexpect text TipUI 12\ntap TipUI/btnOK");
    EXPECT_EQ(shows, 0);
    Me().SetLv(12);
    Main().GotoLottery();
    EXPECT_EQ(shows, 1);
}

// The rows also fix which rule wins when several hold. My black list goes before friendship:
// adding is offered again and visiting is not. Being on the other's black list goes before both
// and takes away every button.
TEST_F(StreetWindows, TheCardsButtonsFollowWhoLivesThere) {
    // The same sum as in Neighbour, so this is the owner of plate 10030.
    const int stranger = 90000 + 10030;
    const struct {
        const char* who;
        bool friends, blackListed, blackListedMe;
        bool add, visit, paint;
    } cases[] = {
        {"a stranger", false, false, false, true, true, false},
        {"a friend", true, false, false, false, true, false},
        {"in my black list", true, true, false, true, false, false},
        {"who black-listed me", true, true, true, false, false, false},
    };
    for (const auto& c : cases) {
        // The answers are true for this one id only, so the house shown in between belongs to a
        // plain stranger in every row.
        StreetDoors::IsFriend.Connect([&](int id) { return id == stranger && c.friends; });
        StreetDoors::IsInMyBlackList.Connect([&](int id) { return id == stranger && c.blackListed; });
        StreetDoors::HasBlackListedMe.Connect([&](int id) { return id == stranger && c.blackListedMe; });
        Card().SetData(Neighbour(10005));  // somebody else in between, so that the card is made again
        Card().SetData(Neighbour(10030));
        EXPECT_EQ(Card().m_BtnAddFrd->GetNode().IsActive(), c.add) << c.who;
        EXPECT_EQ(Card().m_BtnVisit->GetNode().IsActive(), c.visit) << c.who;
        EXPECT_EQ(Card().m_BtnPaint->GetNode().IsActive(), c.paint) << c.who;
    }
}

// The card handed in carries an old name but the player's own ids, and the ids decide: the name is
// then taken from the player's live record.
TEST_F(StreetWindows, TheOwnCardShowsThePlayerAsTheyAreNowAndASecondShowingChangesNothing) {
    Me().m_NickName = "Robin Now";
    const auto stale = Neighbour(MyPlate, "Robin Then");
    stale->m_userdata->userId = Me().userId;
    stale->m_strUserId = Me().strUserId();
    Panel().ShowHomeInfo(MyPlate, stale, 512, 0);
    EXPECT_EQ(Mgr().m_nCurrPlate, MyPlate);
    EXPECT_EQ(Card().m_lblName->Text(), "Robin Now");
    EXPECT_TRUE(Card().m_BtnVisit->GetNode().IsActive());
    EXPECT_TRUE(Card().m_BtnPaint->GetNode().IsActive());
    EXPECT_FALSE(Card().m_BtnAddFrd->GetNode().IsActive());
    // Keeping the pointer lets the second showing prove that the card was not made again. Only its
    // place may change, from 512 to 400.
    const Ptr<HomeInfoData> shown = Card().Data();
    Me().m_NickName = "Robin Later";
    Panel().ShowHomeInfo(MyPlate, stale, 400, 0);
    EXPECT_EQ(Card().Data(), shown);
    EXPECT_EQ(Card().m_lblName->Text(), "Robin Now");
    EXPECT_FLOAT_EQ(Panel().m_gHomeInfo->LocalPosition().x, StreetUI::GetScreenPosX(400));
}

// GetScreenPosX gives 0 at the middle of the screen, so the furthest places to the left and to the
// right are each other's negatives. At 0.05 of the width the card is pushed right of its house, at
// 0.95 left of it.
TEST_F(StreetWindows, OverAHouseNearAnEdgeTheCardAndTheEmptyPanelStayWholeBesideTheButtons) {
    const float width = Constants::screenWidth();
    Panel().ShowHomeInfo(10030, Neighbour(10030), 0.05f * width, 0);
    const float left = Panel().m_gHomeInfo->LocalPosition().x;
    EXPECT_GT(left, StreetUI::GetScreenPosX(0.05f * width));
    Panel().ShowHomeInfo(10030, Neighbour(10030), 0.95f * width, 0);
    EXPECT_FLOAT_EQ(Panel().m_gHomeInfo->LocalPosition().x, -left);
    EXPECT_LT(-left, StreetUI::GetScreenPosX(0.95f * width));
    Panel().ShowHomeInfo(10031, nullptr, 0.95f * width, 0);
    // The empty panel may stand nearer to the edge than the card, but it too is pulled in from the
    // house's own place.
    EXPECT_GE(Panel().m_gEmptyHome->LocalPosition().x, -left);
    EXPECT_LT(Panel().m_gEmptyHome->LocalPosition().x, StreetUI::GetScreenPosX(0.95f * width));
}

TEST_F(StreetWindows, TheCardAndTheEmptyPanelStepAsideForTheSearchAndComeBackWhenItFolds) {
    const float width = Constants::screenWidth();
    const auto overlaps = [](Widget& a, Widget& b) { return !a.VisibleRect().Intersection(b.VisibleRect()).IsEmpty(); };
    Panel().ShowHomeInfo(10030, Neighbour(10030), 0.3f * width, 0);
    // The place is noted before the search opens, and at the end the card must be back at exactly
    // this spot.
    const Vec3 over = Panel().m_gHomeInfo->LocalPosition();
    OpenFind();
    EXPECT_FALSE(overlaps(*Card().m_spBg, *Main().m_BtnFindBg));
    // A house that comes into view meanwhile keeps it clear too.
    Panel().ShowHomeInfo(10031, nullptr, 0.2f * width, 0);
    const Ref<Widget> empty = Panel().m_gEmptyHome->GetComponentInChildren<Widget>();
    ASSERT_TRUE(empty);
    EXPECT_FALSE(overlaps(*empty, *Main().m_BtnFindBg));
    Panel().ShowHomeInfo(10030, Neighbour(10030), 0.3f * width, 0);
    EXPECT_FALSE(overlaps(*Card().m_spBg, *Main().m_BtnFindBg));

    Main().DoOpenFind(false);
    driver.Wait(1);
    EXPECT_EQ(Panel().m_gHomeInfo->LocalPosition(), over);
}

TEST_F(StreetWindows, APlateWithoutAHouseShowsTheEmptyPanelWhereTheCardWouldStand) {
    Panel().ShowHomeInfo(10030, Neighbour(10030), 512, 0);
    ASSERT_TRUE(Card().m_isShow());
    // There are two ways to have no house: a plate in the street without a card, and a plate
    // outside the range even though a card comes with it.
    for (const auto& [plate, card] : {std::pair{10031, Ptr<HomeInfoData>()}, std::pair{9999, Neighbour(9999)}}) {
        Panel().ShowHomeInfo(plate, card, 600, 0);
        EXPECT_FALSE(Card().m_isShow()) << plate;
        EXPECT_EQ(Panel().m_gHomeInfo->LocalPosition(), StreetUI::hidePos) << plate;
        EXPECT_FLOAT_EQ(Panel().m_gEmptyHome->LocalPosition().x, StreetUI::GetScreenPosX(600)) << plate;
    }
    EXPECT_FLOAT_EQ(StreetUI::GetScreenPosX(Constants::hScrnH()), 0);
    Panel().HideHomeInfo();
    EXPECT_EQ(Panel().m_gEmptyHome->LocalPosition(), StreetUI::hidePos);
}

// The event is raised by hand in place of a reply. With no current plate nothing shows, with a
// plate that is not cached the empty panel does, and with a cached one the card takes its place.
TEST_F(StreetWindows, RepliesShowTheCurrentPlatesCardFromTheCache) {
    Panel().UpdateHomeInfo();  // no house has been in view yet
    EXPECT_FALSE(Card().m_isShow());
    EXPECT_EQ(Panel().m_gEmptyHome->LocalPosition(), StreetUI::hidePos);
    Mgr().m_nCurrPlate = 10030;
    StreetMgr::CardsChanged();
    EXPECT_EQ(Panel().m_gEmptyHome->LocalPosition(), Panel().initHomeUIPos);
    // Plate 10030 has to be filed under block 10020, since the next block begins at 10040.
    Mgr().mDictStreet[10020][10030] = Neighbour(10030, "Pip");
    StreetMgr::CardsChanged();
    EXPECT_TRUE(Card().m_isShow());
    EXPECT_EQ(Card().m_lblName->Text(), "Pip");
    EXPECT_EQ(Panel().m_gHomeInfo->LocalPosition(), Panel().initHomeUIPos);
    EXPECT_EQ(Panel().m_gEmptyHome->LocalPosition(), StreetUI::hidePos);
    Play("wait 1\nexpect requests 0 street");
}

TEST_F(StreetWindows, OutsideTheStreetThePanelIsNotOpenedByAsking) {
    // The destructor removes the panel once more, so RemoveUI has to put up with there being none.
    StreetUI::RemoveUI();
    driver.Wait(0.1f);
    EXPECT_FALSE(StreetUI::OpenUI());
    EXPECT_FALSE(StreetUI::i());
    StreetMgr::OpenPanel();
    EXPECT_FALSE(StreetUI::i());
}

}  // namespace
}  // namespace tamsel
