/*
 * Tests the rows of activity offers one at a time, outside the pages that would hold them. A row
 * gets a made-up offer through SetData and is clicked, or its confirmation handler is called
 * directly; the script then shows which tip appeared or which request went out. Several tests
 * order a refusal and compare the state at once, before the reply, with the state after it. That
 * pattern covers rows that change the bag or the points ahead of the server's answer and must undo
 * it.
 */
#include <gtest/gtest.h>

#include "activities/Activities.h"
#include "activities/events/SummerActivityMgr.h"
#include "activities/events/ui/OfferRows.h"
#include "activities/events/ui/SummerRows.h"
#include "client/BaseData.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Label.h"
#include "game/start/Wiring.h"
#include "pet/BasePetScript.h"
#include "tools/drive/Driver.h"
#include "ui/TipMgr.h"
#include "world/items/BagMgr.h"
#include "world/pet/PetData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr char Star[] = "61201001";

/// A player in the game, and the rows of the offers that no page lists.
class ActivityRows : public testing::Test {
protected:
    ActivityRows() {
        driver.Run("include parts/new-player.drive");
        rows = Instantiate("Template/Activity/OfferRows");
        driver.Wait(0.1);
    }
    ~ActivityRows() override { driver.CheckFaults(); }

    template <class Row>
    Row& Get() {
        return *rows->GetComponentInChildren<Row>();
    }

    static Ptr<CommonActivityData> Offer(int type, int val, std::string itemId = {}, int itemNum = 0) {
        auto row = New<CommonActivityData>();
        // The id is made from the type so that a request can be told by it: type 7 goes out as id
        // 907, type 3 as 903.
        row->id = 900 + type;
        row->type = type;
        row->val = val;
        row->itemId = std::move(itemId);
        row->itemNum = itemNum;
        // Marked as claimable so that the state of the button does not stop a click before the
        // check under test.
        row->btnState = ReceiveBtnState::CanReceive;
        return row;
    }

    drive::Driver driver;
    Ref<Node> rows;
};

TEST_F(ActivityRows, AConversionGivesUpTheFirstRecordsAtOnceAndGetsThemBackWhenRefused) {
    // Four separate records of one star each, told apart by idx, because the request has to name
    // the records and not just a number.
    for (int idx = 1; idx <= 4; ++idx) BagMgr::i().AddItem({{"item_id", Star}, {"idx", idx}, {"num", 1}}, "");
    const std::string me = UserMgr::i().strMyUserId();
    ASSERT_EQ(BagMgr::i().GetItemCntByItemId(me, Star), 4);
    driver.Run("forget\nsandbox fail activity 14");
    CommonActivityExItem::OnOkCallBack(*Offer(7, 0, Star, 3));
    // Read before the script clock moves on, so the three stars left the bag at the call and not
    // with the reply: 4 - 3 = 1.
    EXPECT_EQ(BagMgr::i().GetItemCntByItemId(me, Star), 1);
    // Records 1 to 3 are named as item id and idx, joined by "_"; the fourth is left alone.
    driver.Run("until request activity 14 id=907 item_id=61201001_1,61201001_2,61201001_3");
    driver.Wait(2);
    EXPECT_EQ(BagMgr::i().GetItemCntByItemId(me, Star), 4);
}

TEST_F(ActivityRows, AConversionWithTooFewRecordsIsRefusedBeforeAnyRequest) {
    auto& row = Get<CommonActivityExItem>();
    // The bag was given no stars in this test, so the three asked for are lacking.
    row.SetData(Offer(7, 0, Star, 3), 0);
    driver.Run("forget");
    row.OnClickBtn();
    driver.Run("expect text TipUI @ITEM_CNT_NOT_ENOUGH\nexpect no request activity 14");
}

TEST_F(ActivityRows, AGiftAsksForTheRechargeFirstAndThenCountsBoundBones) {
    auto& row = Get<CommonActivityBuyItem>();
    const auto gift = Offer(6, 30, "20e01001", 1);
    gift->payPoint = 100;
    row.SetData(gift, 0);
    // One short of the 100 that the gift requires, so the recharge tip comes first although the
    // bones would not suffice either.
    CommonActivityMgr::i().rechargeBones = 99;
    row.OnClickBtn();
    // The tip is closed so that the next expectation cannot be met by the old one.
    driver.Run("expect text TipUI @NEED_PAY_POINT\ntap TipUI/btnOK");
    CommonActivityMgr::i().rechargeBones = 100;
    row.OnClickBtn();  // 20 bound bones of a new player
    driver.Run("expect text TipUI @BUY_USE_BONE_LACK\ntap TipUI/btnCancel");
}

TEST_F(ActivityRows, ASummerClaimShowsAtOnceAndAsItWasWhenRefused) {
    SummerActivityMgr::SetXml(R"(<T><A activity_id="3" id="1" vip="0" item="20100101_2"/></T>)");
    const SummerRows vip = SummerActivityMgr::i().UpdatePanel(SummerActivityMgr::Vip);
    ASSERT_EQ(vip.size(), 1u);
    EXPECT_EQ(vip[0]->receivedState, 1);
    auto& row = Get<SummerActivityWrapItem>();
    // The row shares the object in `vip`, so the test can follow the state through it: 1 before
    // the claim, 2 at the click, 1 again after the refusal.
    row.SetData(vip[0], 0);
    driver.Run("forget\nsandbox fail activity 6");
    row.OnReceiveAward();
    EXPECT_EQ(vip[0]->receivedState, 2);
    driver.Run("until request activity 6");
    driver.Wait(2);
    EXPECT_EQ(vip[0]->receivedState, 1);
}

TEST_F(ActivityRows, AnExchangeTakesThePointsAheadAndGivesThemBackWhenRefused) {
    CommonActivityMgr::i().actPoints = 25;
    driver.Run("forget\nsandbox fail activity 3");
    // Calls the handler of the confirmation directly, so no window has to be tapped: 25 - 10 = 15
    // at once.
    CommonActivityExchangeItem::OnOkCallBack(*Offer(3, 10));
    EXPECT_EQ(CommonActivityMgr::i().actPoints, 15);
    driver.Run("until request activity 3 id=903");
    driver.Wait(2);
    EXPECT_EQ(CommonActivityMgr::i().actPoints, 25);
    // This flag is static, so if the refusal left it false it would hold for all rows of this
    // kind.
    EXPECT_TRUE(CommonActivityExchangeItem::isCanReceive);
}

TEST_F(ActivityRows, AFindFliesOutOfTheDogOnlyOnceTheServerCountedIt) {
    std::vector<std::string> popped;
    // The handler writes to a local vector, so it must not outlive the test. ConnectHooks at the
    // end puts the game's own connections back.
    CommonActivityMgr::PopTreasure.Connect([&popped](const std::string& key) { popped.push_back(key); });
    const Ptr<PetData> dog = UserMgr::i().MyUserData()->m_petDict.begin()->second;
    driver.Run("forget\nsandbox fail activity 9");
    BasePetScript::ActPointEarned(*dog);
    driver.Run("until request activity 9");
    driver.Wait(2);
    // The refused request lets nothing pop out. The second one is accepted, so the dog's key
    // appears once and one point is counted.
    EXPECT_TRUE(popped.empty());
    BasePetScript::ActPointEarned(*dog);
    // The count runs from the "forget" above and includes the refused request, so the second find
    // makes it 2.
    driver.Run("until requests 2 activity 9");
    driver.Wait(2);
    EXPECT_EQ(popped, std::vector<std::string>{dog->PetKey()});
    EXPECT_EQ(CommonActivityMgr::i().actPoints, 1);
    Wiring::ConnectHooks();
}

TEST_F(ActivityRows, AnExchangeTakenToItsLimitIsRefusedWithoutARequest) {
    ZExchangeMgr::i().data.add(5, 5);  // Puppy Shampoo, five at most
    ZExchangeUI::OpenUI();
    driver.Run("until visible ZExchangeUI\nuntil request ppexc 1\nwait 1");  // a reply keeps the counts it leaves out
    // The row is looked up by offer id, since its place in the list is not fixed here. Finding it
    // ends the test; falling out of the loop is the failure.
    for (const Ref<ZExchangeItem>& row : ZExchangeUI::i()->GetNode().GetComponentsInChildren<ZExchangeItem>()) {
        if (row->GetCfgItemData()->id != 5) continue;
        EXPECT_FALSE(row->CanReceive());
        driver.Run("forget");
        row->OnClickBtn();
        driver.Run("expect text TipUI @EXCHANGED\nexpect no request ppexc 2");
        return;
    }
    FAIL() << "no row of offer 5";
}

TEST_F(ActivityRows, AnOnlinePackageWithoutMinutesShowsNoLine) {
    auto& row = Get<CommonActivityOnlineItem>();
    const Ref<Label> minutes = rows->FindDescendant("textOnlineTime")->GetComponent<Label>();
    const auto package = Offer(2, 30);
    row.SetData(package, 0);
    EXPECT_EQ(minutes->Text(), "");
    package->onlineTime = 12;
    // The same row is filled again, as happens when a list reuses its rows, so the text has to
    // follow the new data.
    row.SetData(package, 0);
    EXPECT_NE(minutes->Text(), "");
}

}  // namespace
}  // namespace tamsel
