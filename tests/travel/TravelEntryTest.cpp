// The travel entry as a player meets it: the question before setting off and how the entry is paid, what stops it,
// a journey left halfway that is offered again, the waiting overlay's times, the introduction's check box and the
// travel level's title.
#include <gtest/gtest.h>

#include <map>

#include "client/resource/EngineTools.h"
#include "common/JSONObject.h"
#include "tools/drive/Driver.h"
#include "travel/Travel.h"
#include "ui/TipMgr.h"
#include "world/items/BagMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// Entering map 1 takes two of this item. The request checks spell the same id out as item_id.
constexpr char EgyptTicket[] = "61300001";

// Stands in for the board: the handler counts each opening and closes the overlay, so a test can
// tell whether an entry went through without building a board.
class TravelEntry : public testing::Test {
protected:
    TravelEntry() {
        driver.Run("include parts/new-player.drive");
        TravelMgr::OpenBoard.Connect([this] {
            ++boardsOpened;
            TravelWaitUI::CloseUI();  // as the board does once it has built
        });
    }
    // OpenBoard is static and its handler captures this fixture, so it must be disconnected before
    // the fixture is gone. Otherwise a later opening would call into a destroyed object.
    ~TravelEntry() override {
        TravelMgr::OpenBoard.Disconnect();
        driver.CheckFaults();
    }

    /// Gives the player tickets, on the server and in the bag that the game shows.
    void GiveTickets(int count) {
        const std::string given = driver.Server().Control({"give", EgyptTicket, std::to_string(count)});
        BagMgr::i().ParseDataAndAddItem(JSONObject::Parse(given)->Recd().Table("bag_data"), UserMgr::i().strMyUserId());
    }
    /// Sets the player's bones and power, on both sides.
    void Holding(int bones, int power) {
        // Bound bones are set to zero on both sides because Bones() adds the two kinds together,
        // and a leftover would shift the expected sums.
        driver.Run(fmt::format("sandbox set bones {}\nsandbox set bound-bones 0\nsandbox set power {}", bones, power));
        UserData& me = *UserMgr::i().MyUserData();
        me.moneyData->SetBone(bones);
        me.moneyData->SetBindBone(0);
        me.SetPower(power);
    }
    // Requests from before the window opens are dropped first, so later checks see only what this
    // opening and the taps after it send. A failed ASSERT here leaves only this helper, and the
    // test itself runs on.
    void OpenEntry() {
        driver.Run("forget\nopen TravelUI\nwait 1");
        ASSERT_TRUE(TravelUI::i());
    }
    // With no question open this gives an empty string, so a comparison fails with a readable
    // message and no null tip is followed.
    static std::string Question() {
        const Ptr<TipParam> tip = TipMgr::i().Current();
        return tip ? tip->m_strText : "";
    }
    static int Bones() {
        const auto& money = *UserMgr::i().MyUserData()->moneyData;
        return money.Bone() + money.BindBone();
    }

    drive::Driver driver;
    int boardsOpened = 0;
};

// Three tickets against a price of two show as 3/2 and leave one. Paying by ticket sends
// enter_type 2 with the ticket's id, while paying by bones sends 1.
TEST_F(TravelEntry, EnoughTicketsAreTakenAndTheBoardOpensBehindTheOverlay) {
    GiveTickets(3);
    OpenEntry();
    driver.Run("expect text TravelUI/m_lblTicketNum is 3/2\ntap TravelUI/m_objTicketGo");
    EXPECT_EQ(Question(), "Use 2\u00a0tickets and set off?");  // full power: no word on it
    driver.Run("tap TipUI/btnOK\nexpect request travel 2 enter_type=2 map_id=1 item_id=61300001");
    EXPECT_EQ(BagMgr::i().GetItemNumByItemId(EgyptTicket), 1);
    driver.Run("until hidden TravelUI");
    EXPECT_EQ(boardsOpened, 1);
    EXPECT_EQ(TravelMgr::i().m_nCurrentMapId, 1);
    // The board's space 5 must carry the event type that the entered map's event data holds for
    // the same check.
    EXPECT_EQ(TravelMgr::i().GetSpaceDataListByType(1)->at(5)->nEventType(),
              TravelMgr::i().m_currentMapEventDataDict.at(5)->type);
    // The handler has already asked the overlay to close, but its shortest time has not run out,
    // so it still covers the board.
    driver.Run("wait 3\nexpect visible TravelWaitUI");
}

// One ticket is short of the two needed, and power ten below the maximum adds the sentence about
// the dog. The 20 bones come off 30, leaving 10, and the single ticket stays in the bag.
TEST_F(TravelEntry, TooFewTicketsAskForBonesAndTiredDogsAreMentioned) {
    GiveTickets(1);
    Holding(30, UserMgr::i().MyUserData()->MaxPower() - 10);
    OpenEntry();
    driver.Run("tap TravelUI/m_objTicketGo");
    EXPECT_EQ(Question(), "You have too few tickets. Your dog is not at full power. Pay 20\u00a0bones and set off?");
    driver.Run("tap TipUI/btnOK\nexpect request travel 2 enter_type=1 map_id=1\nuntil hidden TravelUI");
    EXPECT_EQ(Bones(), 10);
    EXPECT_EQ(BagMgr::i().GetItemNumByItemId(EgyptTicket), 1);
}

/// Whether all the tickets left the bag while the question was up, or only one of the two it asks for.
class TicketsGone : public TravelEntry, public testing::WithParamInterface<int> {};

TEST_P(TicketsGone, WhileAskingAskAgainForBonesAndSendNothing) {
    GiveTickets(2);
    OpenEntry();
    driver.Run("tap TravelUI/m_objTicketGo");
    EXPECT_EQ(Question(), "Use 2\u00a0tickets and set off?");
    // Only the game's bag is changed and the server still holds two tickets, so the request must
    // be stopped by the game counting again when OK is tapped. For 0 the loop deletes entries
    // until the lookup finds none.
    if (const int left = GetParam(); left > 0)
        BagMgr::i().GetDataByItemId(EgyptTicket)->SetNum(left);
    else
        while (const Ptr<BagItem> ticket = BagMgr::i().GetDataByItemId(EgyptTicket)) BagMgr::i().DeleteItem(ticket);
    // OK does not close the matter: a question is up again, now with the text for too few tickets,
    // and nothing has been paid or sent.
    driver.Run("tap TipUI/btnOK\nwait 0.5\nexpect visible TipUI\nexpect text TipUI @NO_ENOUGH_TICKET");
    driver.Run("expect no request travel 2");
    EXPECT_EQ(BagMgr::i().GetItemNumByItemId(EgyptTicket), GetParam());
    EXPECT_TRUE(TravelUI::i());
    EXPECT_EQ(boardsOpened, 0);
}

// Test names must be unique within the suite. Every value other than 0 is named OneOfTwoLeft, so
// adding another needs a name of its own.
INSTANTIATE_TEST_SUITE_P(TravelEntry, TicketsGone, testing::Values(0, 1),
                         [](const auto& left) { return left.param ? "OneOfTwoLeft" : "AllGone"; });

TEST_F(TravelEntry, ARefusedEntryGivesBackWhatItTookAndKeepsTheWindow) {
    GiveTickets(2);
    OpenEntry();
    // The refusal is set up before the taps, as OK sends the request at once. No board opens to
    // close the overlay here, so it goes by its own limit, 26 to 28 seconds after OK.
    driver.Run("sandbox refuse 10006 travel 2\ntap TravelUI/m_objTicketGo\ntap TipUI/btnOK\nwait 2");
    EXPECT_EQ(BagMgr::i().GetItemNumByItemId(EgyptTicket), 2);
    EXPECT_TRUE(TravelUI::i());
    EXPECT_EQ(boardsOpened, 0);
    EXPECT_EQ(TravelMgr::i().m_nCurrentMapId, 1);  // as the entry set it
    // The overlay gives up by itself.
    driver.Run("expect visible TravelWaitUI\nwait 24\nuntil within 2 hidden TravelWaitUI");
}

TEST_F(TravelEntry, WhatStopsAnEntryIsSaidAndNothingIsSent) {
    OpenEntry();
    // With no bones and no tickets, neither way of paying is open. Power is full, so it plays no
    // part in the refusal.
    Holding(0, UserMgr::i().MyUserData()->MaxPower());
    driver.Run("tap TravelUI/m_objTicketGo\ntap TipUI/btnOK\nexpect text NoticeUI @POOR_BONE_TO_BUY");
    driver.Run("wait 5\ntap \"TravelUI/~China\"\nexpect text NoticeUI @NEED_N_LV");
    driver.Run("wait 5\ntap \"TravelUI/~France\"\nexpect text NoticeUI @OPEN_SOON");
    driver.Run("expect no request travel 2");
    // Tapping a country that is locked or not yet open leaves the earlier choice in place.
    EXPECT_EQ(TravelMgr::i().chosenMapId, 1);
}

TEST_F(TravelEntry, AJourneyLeftRightAfterEnteringIsOfferedAgainWithoutANewEntry) {
    GiveTickets(2);
    OpenEntry();
    driver.Run("tap TravelUI/m_objTicketGo\ntap TipUI/btnOK\nuntil hidden TravelUI\nwait 6");
    TravelMgr::i().Exit();  // back in the street
    OpenEntry();
    // With no journey under way, opening the window asks the server by request 9 whether one was
    // left unfinished.
    driver.Run("expect request travel 9");
    driver.Run("until visible TipUI\nexpect text TipUI @TRAVEL_CONTINUE\nforget\ntap TipUI/btnOK");
    driver.Run("until hidden TravelUI\nexpect no request travel 2");
    // One opening is from the paid entry and one from the continued journey, which sends no second
    // request 2 and so costs no tickets.
    EXPECT_EQ(boardsOpened, 2);
    EXPECT_EQ(TravelMgr::i().m_nCurrentMapId, 1);
}

// A current map that is already set means the game knows its journey, so opening the window does
// not send request 9.
TEST_F(TravelEntry, AJourneyUnderWaySendsNoQuestion) {
    TravelMgr::i().m_nCurrentMapId = 1;
    OpenEntry();
    driver.Run("expect no request travel 9");
}

// The shortest time counts from opening, not from the call to close. Closed after 1 second, the
// overlay is still up at 4.5 and gone by 5.5; closed after 7, it goes at once.
TEST_F(TravelEntry, TheOverlayStaysItsShortestTimeAndNoLonger) {
    TravelWaitUI::OpenUI();
    driver.Wait(1);
    TravelWaitUI::CloseUI();
    driver.Wait(3.5);
    EXPECT_TRUE(TravelWaitUI::i());
    driver.Wait(1);
    EXPECT_FALSE(TravelWaitUI::i());

    TravelWaitUI::OpenUI();
    driver.Wait(7);
    TravelWaitUI::CloseUI();
    driver.Wait(0.1);
    EXPECT_FALSE(TravelWaitUI::i());
}

TEST_F(TravelEntry, TheIntroductionStopsShowingOnlyWhenTicked) {
    TravelIntroduceUI::OpenUI();
    driver.Run("wait 0.5\ntap TravelIntroduceUI/btnOk\nwait 0.5");
    EXPECT_FALSE(TravelIntroduceUI::i());
    EXPECT_FALSE(TravelMgr::bIsSkipIntroduce());
    TravelIntroduceUI::OpenUI();
    driver.Run("wait 0.5\ntap TravelIntroduceUI/btnCheck\ntap TravelIntroduceUI/btnOk\nwait 0.5");
    EXPECT_TRUE(TravelMgr::bIsSkipIntroduce());
    // The tick is stored in the preferences, which can outlast this test, so it is deleted for the
    // tests that follow.
    EngineTools::DelPrefs(TravelConst::IS_SKIP_INTRODUCE);
}

TEST_F(TravelEntry, ALevelPastTheTitlesShowsTheLastAndItsPointsAlone) {
    // The points are set before the window opens so that its labels are filled from them. They
    // reach level 9, the last with a title, and a higher level such as 12 falls back to that
    // title.
    UserMgr::i().MyUserData()->travelExp = 30000;
    OpenEntry();
    EXPECT_EQ(UserMgr::i().MyUserData()->TravelLv(), 9);
    driver.Run("expect text TravelUI/m_lblTravelSignName is @POINEER");
    driver.Run("expect text TravelUI/m_lblTravelCreditNum is 30000");
    EXPECT_EQ(TravelLevelTitle(12), TravelLevelTitle(9));
}

TEST_F(TravelEntry, ACountryIsNamedOnceWhereItsNameHoldsItsPicturesAlready) {
    OpenEntry();
    std::map<std::string, bool> second;  // by country: whether its row shows the picture's name beneath
    // Rows of other kinds come back null from the cast and rows without data are skipped. The at()
    // calls below throw if a country has no row, so a missing row fails the test too.
    for (const Ref<TsWrapItemAttr>& row : TravelUI::i()->GetNode().GetComponentsInChildren<TsWrapItemAttr>())
        if (const auto country = row.As<TravelCountryUIWrapItemAttr>(); country && country->Data())
            second[country->Data()->strName] = country->GetNode().FindDescendant("m_lblEnName")->IsActive();
    EXPECT_FALSE(second.at("Egypt"));
    EXPECT_FALSE(second.at("Spring Festival"));  // its picture is "Spring"
}

}  // namespace
}  // namespace tamsel
