// VIP: the privilege tables and the lists of levels that the window shows.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "activities/Activities.h"
#include "client/BaseData.h"
#include "common/CommonUtils.h"
#include "tools/drive/Driver.h"
#include "world/user/UserConst.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// The tables live in the shared `VipMgr`, so it is dropped after each test, and the next one
// starts without rows.
class Vip : public testing::Test {
protected:
    ~Vip() override { VipMgr::Drop(); }
};

TEST_F(Vip, TablesKeepTheLastRowOfALevelAndBreakLines) {
    // Level 1 of type 1 comes twice, and the later row with "c" replaces the first. The last two
    // rows lack an attribute: without a type a row goes to SVIP, without a level it goes to level
    // 0.
    VipMgr::i().SetXml(R"(<v><r type="1" level="1" privilege="a\nb"/><r type="1" level="1" privilege="c"/>
        <r type="2" level="1" privilege="s"/><r level="2" privilege="no type"/><r type="1" privilege="no level"/></v>)");
    ASSERT_TRUE(VipLogic::GetVipItem(E_VIP_TYPE::E_NORMAL_VIP, 1));
    EXPECT_EQ(VipLogic::GetVipItem(E_VIP_TYPE::E_NORMAL_VIP, 1)->strPrivilege, "c");
    EXPECT_EQ(VipLogic::GetVipItem(E_VIP_TYPE::E_SUPER_VIP, 2)->strPrivilege, "no type") << "without a type: SVIP";
    EXPECT_EQ(VipLogic::GetVipItem(E_VIP_TYPE::E_NORMAL_VIP, 0)->strPrivilege, "no level");
    EXPECT_EQ(VipLogic::GetVipItem(E_VIP_TYPE::E_NORMAL_VIP, 7), nullptr);
    // This value of the enum names a notice page, not a table, so there is no row to find even for
    // a level that exists elsewhere.
    EXPECT_EQ(VipLogic::GetVipItem(E_VIP_TYPE::E_TIP_NOT_VIP, 1), nullptr);
    // In a raw string the `\n` is a backslash and a letter, just as the table holds it. The text
    // expected below is an ordinary literal with a real line break, so the comparison proves that
    // reading the table converts it.
    VipMgr::i().SetXml(R"(<v><r type="1" level="3" privilege="x\ny"/></v>)");
    EXPECT_EQ(VipLogic::GetVipItem(E_VIP_TYPE::E_NORMAL_VIP, 3)->strPrivilege, "x\ny");
}

// Reduces a list to its level numbers, in order. The rows must be `VipUIWrapItemData` with an item
// set, because the result of the cast is used directly.
std::vector<int> Levels(const std::vector<Ptr<TsWrapItemData>>& rows) {
    std::vector<int> levels;
    for (const auto& row : rows) levels.push_back(std::dynamic_pointer_cast<VipUIWrapItemData>(row)->item->nLv);
    return levels;
}

TEST_F(Vip, ListsShowLevelsOneToTheNumberOfRowsAndAreKept) {
    // Asked before any table was read. If this empty list were kept, the next call would return it
    // again and never see the rows.
    EXPECT_TRUE(VipLogic::GetVipInfo(E_VIP_TYPE::E_SUPER_VIP).empty()) << "before the table, and not kept empty";
    // The number of rows, 4, sets how far the levels are tried. Levels 1 to 3 are found, 4 has no
    // row and is skipped, and 5 lies past the count, so it is not listed although it has a row.
    VipMgr::i().SetXml(R"(<v><r type="2" level="1"/><r type="2" level="2"/><r type="2" level="3"/>
        <r type="2" level="5"/></v>)");
    EXPECT_EQ(Levels(VipLogic::GetVipInfo(E_VIP_TYPE::E_SUPER_VIP)), (std::vector<int>{1, 2, 3}))
        << "four rows list the levels 1 to 4 that there are";
    // Level 4 now has a row, but the list built above is returned unchanged: a table read later
    // does not alter a list already made.
    VipMgr::i().SetXml(R"(<v><r type="2" level="4"/></v>)");
    EXPECT_EQ(Levels(VipLogic::GetVipInfo(E_VIP_TYPE::E_SUPER_VIP)), (std::vector<int>{1, 2, 3})) << "kept";
    EXPECT_TRUE(VipLogic::GetVipInfo(E_VIP_TYPE::E_TIP_VALID_DATE).empty());
}

/// The pages that only a caller of `SetVipType` reaches, for a VIP of level 2 with a card: what each shows, which of
/// the notice's buttons, whether the SVIP page stays behind it, and its texts.
TEST(VipPages, TheNoticePagesShowTheirOwnPanelButtonsAndTexts) {
    drive::Driver driver;
    driver.Run("include parts/new-player.drive");
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    ASSERT_TRUE(me);
    // 1800 bones make level 2, and the pages below repeat it: the congratulation names VIP2 and
    // the not-VIP page shows the 1800 itself.
    me->SetVIPBoneNum(1800);
    me->vipExtremeCardExpire = "2026-07-15 10:00:00";
    // The window must be up before `VipUI::i()` is used in the loop.
    driver.Run("open VipUI\nuntil visible VipUI/super_VipProgress");
    // `shown` and `hidden` hold names separated by spaces. `texts` is separated by bars, because
    // its entries contain spaces: a name, then the text expected there.
    struct Page {
        E_VIP_TYPE type;
        const char* panel;
        const char* shown;
        const char* hidden;
        const char* texts;
    };
    const Page pages[] = {
        {E_VIP_TYPE::E_TIP_CONGRATULATE, "congratulatePanel", "notice_OkBtn",
         "superPanel notice_CloseBtn notice_UpdBtn",
         "congratulate_VipLv is VIP2|congratulate_Become @VIP_CONGRATULATE|congratulate_Become 2|"
         "congratulate_NextPrivilege \"5% off in the shop\""},
        {E_VIP_TYPE::E_TIP_NEXT_VIP_PRIVILEGE, "nextPrivilegePanel", "notice_OkBtn", "superPanel notice_CloseBtn",
         "nextPrivilegeTitle @VIP_NEXT_PRIVILEGE|nextPrivilegeContent \"10% off in the shop\""},
        {E_VIP_TYPE::E_TIP_NOT_VIP, "notVipPanel", "superPanel notice_CloseBtn", "notice_OkBtn notice_UpdBtn",
         "notVip_Title @VIP_U_ARE_NOT_VIP|notVip_HavePayNum is 1800|notVip_PayBtnName @VIP_PAY"},
        {E_VIP_TYPE::E_TIP_VIP_OVERDUE, "vipOverduePanel", "notice_CloseBtn notice_UpdBtn", "superPanel notice_OkBtn",
         "vipOverdue_Over @VIP_OVER_DUE|notice_UpdBtnName @VIP_UPD"},
        {E_VIP_TYPE::E_TIP_UPD_VIP_SUCCESS, "updCallBackPanel", "notice_OkBtn", "superPanel notice_UpdBtn",
         "updCallBack_Title @VIP_UPD_SUCCESS|updCallBack_ValidDate @VIP_VALID_DATE_TO|updCallBack_ValidDate "
         "\"2026-07-15 10:00:00\""},
    };
    // All the panels that a notice may show. For each page, one of them must be visible and the
    // other seven hidden, so a panel left over from the page before is caught.
    const char* const panels[] = {"congratulatePanel", "nextPrivilegePanel", "notVipPanel",    "vipOverduePanel",
                                  "updCallBackPanel",  "updSvipPanel",       "validDatePanel", "openPackage"};
    // One line of the driver for each name of a list.
    const auto expect = [](std::string_view what, std::string_view names, char separator) {
        // For "visible" and the names "superPanel notice_CloseBtn" this gives two lines, "expect
        // visible VipUI/superPanel" and "expect visible VipUI/notice_CloseBtn".
        std::string lines;
        for (const std::string& name : CommonUtils::Split(names, separator))
            lines += fmt::format("expect {} VipUI/{}\n", what, name);
        return lines;
    };
    for (const Page& page : pages) {
        SCOPED_TRACE(page.panel);
        // The same window goes through all the pages without closing, so a page has to hide what
        // the one before it showed.
        VipUI::i()->SetVipType(page.type);
        std::string script = "expect visible VipUI/noticeBgPanel\nexpect hidden VipUI/normalPanel\n";
        // The page's panel is compared as a `std::string`, so the contents decide and not the
        // addresses of the two literals.
        for (const char* panel : panels)
            script += expect(panel == std::string(page.panel) ? "visible" : "hidden", panel, ' ');
        driver.Run(script + expect("visible", page.shown, ' ') + expect("hidden", page.hidden, ' ') +
                   expect("text", page.texts, '|'));
    }
    driver.CheckFaults();
    // The game ends here with a notice page open; a logout forgets the page as this does.
    VipUI::ForgetOpening();
}

/// The SVIP page by what the player bought and when the card ends: the progress, what is left to the next level, the
/// card's marks, and the daily gifts, which lead to the month offer once the card has ended.
TEST(VipPages, TheSvipPageFollowsTheBonesBoughtAndTheCard) {
    drive::Driver driver;
    driver.Run("include parts/new-player.drive\nopen VipUI\nuntil visible VipUI/super_VipProgress");
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    ASSERT_TRUE(me);
    struct Case {
        int bones;
        double cardMinutes;
        const char* script;
    };
    // 300000 bones are past the last goal of 218888, so no text says what is missing. 1800 of 4800
    // leaves 3000, and 0 of 300 leaves the full 300. A card with 90 minutes left shows the time
    // mark and one with 180 does not. In the last case the tap on the energy gift opens the offer
    // and sends no request.
    const Case cases[] = {
        {300000, 90,
         "expect text VipUI/super_VipProgress is 300000/218888\nexpect hidden VipUI/super_BecameVipDesc\n"
         "expect visible VipUI/super_TimeSprite\nexpect visible VipUI/super_TimeMarkSprite"},
        {1800, 180,
         "expect text VipUI/super_VipProgress is 1800/4800\nexpect text VipUI/super_BecameVipDesc 3000\n"
         "expect visible VipUI/super_TimeSprite\nexpect hidden VipUI/super_TimeMarkSprite"},
        {0, 0,
         "expect text VipUI/super_VipProgress is 0/300\nexpect text VipUI/super_BecameVipDesc 300\n"
         "expect hidden VipUI/super_TimeSprite\nexpect hidden VipUI/super_TimeMarkSprite\n"
         "expect hidden VipUI/super_EnergyRotateBg\nforget\ntap VipUI/btnEnergy\nexpect visible VipUI/updSvipPanel\n"
         "expect no request user 13"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.bones);
        me->SetVIPBoneNum(each.bones);
        // The end is counted from the server's clock, and the card is written as text, the form in
        // which the player's data keeps it. With 0 minutes it ends at this very moment, and the
        // page already treats it as ended.
        me->vipExtremeCardExpire = BaseData::nowServerDateTime.AddMinutes(each.cardMinutes).ToString();
        // The page is asked for again after the data has changed, so that it is filled with this
        // case's values.
        VipUI::i()->SetVipType(E_VIP_TYPE::E_SUPER_VIP);
        driver.Run(each.script);
    }
    driver.CheckFaults();
}

/// The month card's daily claims and the card itself say what stands in their way and send nothing then; the card's
/// bones leave the purse with its request and come back when the server refuses it.
TEST(VipRequests, TheCardsClaimsAndPurchaseSayWhatStandsInTheWay) {
    drive::Driver driver;
    driver.Run("include parts/new-player.drive\nforget");
    UserData& me = *UserMgr::i().MyUserData();
    MoneyData& money = *me.moneyData;
    // No bones bought and an empty end date: neither a VIP nor a card holder. The two claims stop
    // at the missing card, the purchase at the missing VIP level.
    me.SetVIPBoneNum(0);
    me.vipExtremeCardExpire = "";
    EXPECT_EQ(VipMgr::i().ClaimEnergy({}), VipClaimVerdict::NoCard);
    EXPECT_EQ(VipMgr::i().ClaimPackage({}), VipClaimVerdict::NoCard);
    EXPECT_EQ(VipMgr::i().BuySvip({}), MonthCardVerdict::NotVip);
    // 300 bones reach the first level, so from here on the level is no longer the obstacle.
    me.SetVIPBoneNum(300);
    me.vipExtremeCardExpire = BaseData::nowServerDateTime.AddMinutes(90).ToString();
    // Only the energy is marked as taken. The package must still be claimable, as the two daily
    // gifts are tracked apart.
    me.nIsGotVipEnergy = UserConst::DAILY_POWER_YES;
    EXPECT_EQ(VipMgr::CanClaimEnergy(), VipClaimVerdict::Claimed);
    EXPECT_EQ(VipMgr::CanClaimPackage(), VipClaimVerdict::Go);
    const int price = VipMgr::SvipPrice();
    // The test needs a real price: with 0 the purse below would be set to -1, and taking the bones
    // and giving them back could not be told apart.
    ASSERT_GT(price, 0);
    money.SetBindBone(0);
    // One bone short, with no bound bones to make up for it.
    money.SetBone(price - 1);
    EXPECT_EQ(VipMgr::i().BuySvip({}), MonthCardVerdict::NoBones);
    // Covers all the refusals above at once: after this wait neither a claim nor a purchase may
    // have gone out.
    driver.Wait(1);
    driver.Run("expect no request user 13\nexpect no request user 19");
    money.SetBone(price);
    // The sandbox gets the same number of bones as the local purse, so that both sides agree
    // before the purchase, and is told to refuse request 19 once.
    driver.Run(fmt::format("sandbox set bones {}\nsandbox refuse 1 user 19", price));
    int heard = 0;
    ASSERT_EQ(VipMgr::i().BuySvip([&](BaseDto&) { ++heard; }), MonthCardVerdict::Go);
    // The whole price is gone before any reply has come. It returns only after the wait, when the
    // refusal has been handled and the callback has run once.
    EXPECT_EQ(money.Bone(), 0);
    driver.Wait(2);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(money.Bone(), price);
    driver.CheckFaults();
}

}  // namespace
}  // namespace tamsel
