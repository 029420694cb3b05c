// Combining what a journey found: a souvenir set from the bag, and colour cards that combine by themselves once lit;
// the handbook's rows; and the board's queue of notices.
#include <gtest/gtest.h>

#include "common/JSONObject.h"
#include "engine/scene/Template.h"
#include "tools/drive/Driver.h"
#include "travel/Travel.h"
#include "ui/UIParent.h"
#include "world/items/BagMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// The driver is built before any constructor body and destroyed after every destructor body, so
// fixtures derived from this one may use it in both. Faults are checked last, once a derived
// fixture has taken down what it built.
class TravelCombine : public testing::Test {
protected:
    TravelCombine() { driver.Run("overlay tests/fixtures/travel\ninclude parts/new-player.drive\nforget"); }
    ~TravelCombine() override { driver.CheckFaults(); }

    // The server is told first, and the bag_data table of its reply is then read into the game's
    // bag, so both sides hold the same items when a combination is asked for.
    void Give(const std::string& itemId, int count = 1) {
        const std::string given = driver.Server().Control({"give", itemId, std::to_string(count)});
        BagMgr::i().ParseDataAndAddItem(JSONObject::Parse(given)->Recd().Table("bag_data"), UserMgr::i().strMyUserId());
    }
    // Gold is set on both sides too, since the game reads its own moneyData and the server keeps
    // its own count.
    void SetGold(int gold) {
        driver.Run(fmt::format("sandbox set gold {}", gold));
        UserMgr::i().MyUserData()->moneyData->SetGold(gold);
    }

    drive::Driver driver;
};

// One of each souvenir and 150 gold go in. The set costs 100, so 50 gold is left, the souvenir
// count falls from 1 to 0 and one 30101011 arrives as the prize.
TEST_F(TravelCombine, ASouvenirSetTakesItsEntriesAndCoinsAndGivesItsPrize) {
    for (const char* souvenir : {"30101002", "30101003", "30101004"}) Give(souvenir);
    SetGold(150);
    driver.Run("open TravelUI\nwait 1\ntap TravelCombineUIWrapItemAttr\nexpect text TipUI Pharaoh\ntap TipUI/btnOK");
    driver.Run("expect request travel 3 id=1 map_id=1 bag_item_data=30101002_*");
    driver.Run("until text NoticeUI Pharaoh");
    EXPECT_EQ(BagMgr::i().GetItemNumByItemId("30101002"), 0);
    EXPECT_EQ(BagMgr::i().GetItemNumByItemId("30101011"), 1);
    EXPECT_EQ(UserMgr::i().MyUserData()->moneyData->Gold(), 50);
    // The set's row shows what is left: none of it.
    driver.Run("expect text TravelCombineUIWrapItemAttr 0/1");
}

// Gold is well above the 100 that the set costs and two of the three souvenirs are held, so the
// missing 30101004 alone must keep the question from opening.
TEST_F(TravelCombine, ASetThatIsShortOfOneIngredientWaits) {
    Give("30101002");
    Give("30101003");
    SetGold(500);
    driver.Run("open TravelUI\nwait 1\ntap TravelCombineUIWrapItemAttr\nwait 1\nexpect no visible TipUI");
}

class TravelCards : public TravelCombine {
protected:
    TravelCards() {
        TravelMgr& travel = TravelMgr::i();
        // These tests enter no country, so the map is set by hand. It must be 1 to match both the
        // cards fetched below and the map_id in the expected request.
        travel.m_nCurrentMapId = 1;
        travel.ResetBoardState();
        panel = Instantiate("Template/TravelCards", UIParent::LayerRoot(UILayerDef::MiddleLayer));
        const auto cards = travel.GetTravelCombineWrapDataDict(1, TravelConst::COLOR_COMBINE);
        blueAndRed = panel->Find("card1")->GetComponent<TravelColorCombineUIWrapItemAttr>();
        blueAndRed->SetData(cards.at(0), 0);
    }
    ~TravelCards() override { panel->Destroy(); }

    // No board is there to pass a colour on, so the helper lights it in the journey and then tells
    // the card itself.
    void Light(int color) {
        TravelMgr::i().journey.LightColor(color);
        blueAndRed->GetColor(color);
    }

    Ref<Node> panel;
    Ref<TravelColorCombineUIWrapItemAttr> blueAndRed;
};

TEST_F(TravelCards, ACardCombinesOnceASecondAfterItsLastColourAndOneAtATime) {
    Light(E_MAP_CHECK_COLOR_TYPE::E_BLUE);
    EXPECT_FALSE(blueAndRed->CanBeCombine());
    EXPECT_EQ(TravelColorCombineUIWrapItemAttr::GetColorSpName(3, true), "E_RED_01");
    Light(E_MAP_CHECK_COLOR_TYPE::E_RED);
    Light(E_MAP_CHECK_COLOR_TYPE::E_RED);  // a second light while it waits adds no second combination
    EXPECT_TRUE(blueAndRed->CanBeCombine());
    // Counted from the last light, nothing has been sent after 0.5 seconds and exactly one request
    // after 1.5, which brackets the one second delay.
    driver.Run("wait 0.5\nexpect requests 0 travel 3\nwait 1\nexpect requests 1 travel 3 id=3 map_id=1 bag_item_data=");
    // At 4.5 seconds the count is still one, so the repeated red did not queue a combination of
    // its own.
    driver.Run("wait 3\nexpect requests 1 travel 3");
}

TEST_F(TravelCards, ACardCombinedOnABoardCombinesAgainOnTheNext) {
    const auto glows = [&] { return blueAndRed->GetNode().FindDescendant("m_rotateSp")->IsActive(); };
    Light(E_MAP_CHECK_COLOR_TYPE::E_BLUE);
    Light(E_MAP_CHECK_COLOR_TYPE::E_RED);
    EXPECT_TRUE(glows());
    // Once combined, the full card no longer glows as if a tap would combine it again.
    TravelMgr::i().journey.CombineCard(3);
    // The card is given its data again after CombineCard, and only then are its state and glow
    // read. The 3 is the id that this card sends in its request.
    blueAndRed->SetData(TravelMgr::i().GetTravelCombineWrapDataDict(1, TravelConst::COLOR_COMBINE).at(0), 0);
    EXPECT_FALSE(blueAndRed->CanBeCombine());
    EXPECT_FALSE(glows());
    // No SetData follows the reset, so bIsGot has to be right straight after it.
    TravelMgr::i().ResetBoardState();  // the board builds anew
    EXPECT_FALSE(blueAndRed->bIsGot());
}

// Five goods make rows of 2, 2 and 1, so an odd last good gets a row to itself, and an empty list
// makes no row at all.
TEST(TravelHandBook, GoodsAreCutIntoRowsOfTwo) {
    std::vector<Ptr<TravelGoodsItem>> goods(5);
    for (auto& good : goods) good = New<TravelGoodsItem>();
    const auto rows = TravelHandBookUI::RowsOf(goods);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].As<TravelHandBookWrapItemData>()->mBagItems.size(), 1u);
    EXPECT_TRUE(TravelHandBookUI::RowsOf({}).empty());
}

TEST_F(TravelCombine, NoticesShowOneAfterTheOtherAndAClosedOneTakesItsTimerWithIt) {
    TravelNoticeUI::Note("");
    EXPECT_TRUE(TravelNoticeUI::IsAllDone());  // closed, and the empty text was dropped
    TravelNoticeUI::Note("first");
    // An empty text is kept when it comes with an icon. Both notices wait while the window is
    // closed, and IsAllDone stays true until CacheUI brings it up.
    TravelNoticeUI::Note("", "icon/60a00101");
    EXPECT_TRUE(TravelNoticeUI::IsAllDone());
    TravelNoticeUI::CacheUI();
    driver.Run("wait 0.5\nexpect text TravelNoticeUI first");
    EXPECT_FALSE(TravelNoticeUI::IsAllDone());
    // Closed early, the first slides out; the second then stays its own two seconds.
    driver.Run("tap TravelNoticeUI/panel\nwait 0.6\nexpect visible TravelNoticeUI/m_objIconBox\nwait 1.2");
    // This is 1.8 seconds after the tap. The first notice had shown for about 0.5 seconds, so its
    // two seconds would have run out at about 1.5 and cut the second short had its timer lived on.
    // By 3.3 seconds the second has gone too.
    driver.Run("expect visible TravelNoticeUI/m_objIconBox\nwait 1.5");
    EXPECT_TRUE(TravelNoticeUI::IsAllDone());
    TravelNoticeUI::RemoveUI();
}

}  // namespace
}  // namespace tamsel
