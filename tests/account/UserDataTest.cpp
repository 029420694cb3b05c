/*
 * Checks the player's record: VIP levels and prices, change events, street parts, bones,
 * passwords, experience, visits and the saved profile. The first tests work on bare UserData
 * objects; those on the LoggedIn fixture start a new player's game, act through the managers and
 * the protocol classes, and read the result from the record that UserMgr keeps. A fault is ordered
 * with a "sandbox" line before the request that it should meet, and the script clock must then be
 * run on for the reply to arrive.
 */
#include <gtest/gtest.h>

#include "account/SelfInfoMgr.h"
#include "account/login/LoadMgr.h"
#include "account/ui/UserUpgradeUI.h"
#include "common/FileMgr.h"
#include "engine/device/Device.h"
#include "shop/ShopItem.h"
#include "tools/drive/Driver.h"
#include "world/user/MoneyPayment.h"
#include "world/user/UserMgr.h"
#include "world/user/UserProtocol.h"

namespace tamsel {

TEST(UserData, VipLevelsAndPrices) {
    struct Case {
        int bones;
        bool card;
        int level;
        float price;  // of goods of 100 with a VIP discount
    };
    ShopItem goods;
    goods.price = 100;
    goods.vipOff = ShopItem::VIP_OFF_YES;
    // The card's expiry below is one day after this moment, so the card counts as valid whatever
    // the real date is.
    BaseData::nowServerDateTime = DateTime(2026, 1, 1);
    // The pairs stand on the edges of levels: 299 bones give level 0 and 300 give level 1, 218887
    // give 7 and 218888 give 8. The last step raises the level but not the discount, as both pay
    // 60.
    for (const Case& each : {Case{299, false, 0, 100}, Case{300, false, 1, 95}, Case{4800, true, 3, 85},
                             Case{218887, true, 7, 60}, Case{218888, true, 8, 60}}) {
        UserData user;
        user.SetVIPBoneNum(each.bones);
        user.vipExtremeCardExpire = each.card ? "2026-01-02 00:00:00" : "";
        EXPECT_EQ(user.VipLevel(), each.level) << each.bones;
        EXPECT_EQ(goods.PriceFor(user.VipLevel(), user.ExtremeVIP()), each.price) << each.bones;
    }
}

TEST(UserData, OnlyThePlayersOwnLevelIsToldToWhoAnswersTheRecords) {
    struct Asks final : UserRecordAsks {
        int MyUserId() const override { return 7; }
        Ptr<UserData> MyUserData() const override { return nullptr; }
        void OwnLevelSet(const UserData& me, int before) override { told.emplace_back(me.userId, before); }
        std::vector<std::pair<int, int>> told;  // whose level, and the level before
    } asks;
    UserRecordAsks* const answering = std::exchange(UserData::asks, &asks);
    UserData mine, another, copy;
    mine.userId = copy.userId = 7;
    another.userId = 8;
    mine.isRealData = another.isRealData = true;  // a copy of the player's record is not his own
    Tracked listener;
    UserData::UserLevelChanged.Add(&listener, [](int) {});
    // Four settings give two reports: `another` has a different id, and `copy` has the right id
    // but not isRealData. The second report names 2 as the level before, so the first setting went
    // from an m_nLv() of 1 to 2, and yet reported 0: a fresh record counts as having had no level.
    for (UserData* record : {&mine, &another, &copy, &mine}) record->SetLv(record->m_nLv() + 1);
    UserData::asks = answering;
    EXPECT_EQ(asks.told, (std::vector<std::pair<int, int>>{{7, 0}, {7, 2}}));
}

TEST(UserData, ExpiredStreetPartsGiveWayToTheStandardOnes) {
    UserData user;
    user.ParseStreet({{"house", JsonTable{{"item_id", "41700102"}, {"expire", "2001-01-01"}}},
                      {"lamp", JsonTable{{"item_id", "41900102"}, {"expire", "2999-01-01"}}}});
    // The house ran out in 2001 and falls back to the standard part, while the lamp lasts until
    // 2999 and stays. The window was not in the data at all and stays empty, so a standard part
    // replaces an expired one, not a missing one.
    EXPECT_EQ(user.houseItemId(), "41700101");
    EXPECT_EQ(user.lampItemId(), "41900102");
    EXPECT_EQ(user.windowItemId(), "");
}

class LoggedIn : public testing::Test {
protected:
    LoggedIn() { driver.Run("include parts/new-player.drive"); }
    // Destructors are noexcept by default, so an exception that left this one would end the whole
    // test program instead of failing one test.
    ~LoggedIn() override { EXPECT_NO_THROW(driver.CheckFaults()); }

    static Ptr<UserData> Me() { return UserMgr::i().MyUserData(); }
    // The id is the player's own, so `add` alone decides whether the kept record is refreshed or a
    // separate object is returned.
    static Ptr<UserData> Parse(const JsonTable& extras, bool add) {
        return UserMgr::i().ParseUserData({{"user_id", Me()->userId}, {"user_data_json", extras}}, add);
    }

    drive::Driver driver;
};

TEST_F(LoggedIn, OnlyTheKeptRecordRaisesEventsAndIsRefreshedInPlace) {
    Tracked listener;
    std::vector<int> heard;
    UserData::UserPowerChanged.Add(&listener, [&](int power) { heard.push_back(power); });
    const auto me = Me();
    // The replies below do not mention this count, so finding it still at 3 shows that the record
    // was updated and not rebuilt.
    me->mlycPlayCount = 3;

    EXPECT_NE(Parse({{"max_power", 50}, {"power", 7}}, false), me);
    EXPECT_EQ(Parse({{"max_power", 150}, {"power", 999}}, true), me);
    me->SetPower(150);
    me->SetPower(-4);
    // The kept record is given 999, 150 and -4 in turn, but two events are heard: the maximum of
    // 150 keeps 999 from being announced, and -4 ends as 0. The 7 went to the separate object and
    // is not heard.
    EXPECT_EQ(heard, (std::vector{150, 0}));
    EXPECT_EQ(me->mlycPlayCount, 3);
}

TEST_F(LoggedIn, BoundBonesAreSpentFirst) {
    MoneyData& money = *Me()->moneyData;
    money.SetBone(20);
    money.SetBindBone(5);
    const Ptr<MoneyPayment> first = MoneyPayment::Bones(2);
    // The price of 2 fits into the 5 bound bones, so the ordinary 20 are untouched.
    EXPECT_EQ(std::pair(money.Bone(), money.BindBone()), std::pair(20, 3));
    const Ptr<MoneyPayment> second = MoneyPayment::Bones(10);
    // The 3 bound bones left go first and the other 7 come from the ordinary ones: 20 - 7 = 13.
    EXPECT_EQ(std::pair(money.Bone(), money.BindBone()), std::pair(13, 0));
}

TEST_F(LoggedIn, TheTradePasswordIsStoredOnlyWhenTheServerTakesIt) {
    // The wait gives the reply time to arrive; the record is read straight after.
    const auto send = [&] {
        const auto dto = GetDto<UserDto>();
        dto->pwd = "123456";
        GetLogic<UserLogic>().SendSetTradePwd(dto);
        driver.Wait(3);
    };
    // The refusal meets the first send alone. The same password sent again is accepted, and from
    // then on the record knows it.
    driver.Run("sandbox fail user 23");
    send();
    EXPECT_FALSE(Me()->IsCorrectTradePwd("123456"));
    send();
    EXPECT_TRUE(Me()->IsCorrectTradePwd("123456"));
}

TEST_F(LoggedIn, APasswordFromAnEarlierVersionIsStillRead) {
    // Written straight to the store, past SaveAccount, so the password lies there as plain text.
    FileMgr::i().AddVal(FileConst::KEY_ACCOUNT, "pwd", "biscuit7");
    std::string name, password;
    LoadMgr::i().TryGetAccount(name, password);
    EXPECT_EQ(password, "biscuit7");
}

TEST_F(LoggedIn, APasswordIsForgottenRatherThanSealedWithAKeyThatCannotBeKept) {
    const auto key = engine::Device::DataFolder() / "key";
    std::filesystem::remove(key);
    // A folder with something in it now stands where the key file belongs, so no key can be
    // written there, and a plain remove cannot clear it away.
    std::filesystem::create_directories(key / "in-the-way");
    EXPECT_NO_THROW(LoadMgr::i().SaveAccount("robin1", "biscuit7"));
    std::string name, password;
    LoadMgr::i().TryGetAccount(name, password);
    // Saving still succeeds for the name; the password is what is given up, and it reads back as
    // empty.
    EXPECT_EQ(name, "robin1");
    EXPECT_EQ(password, "");
}

TEST_F(LoggedIn, ARiseInLevelIsCelebrated) {
    Tracked listener;
    UserData::UserLevelChanged.Add(&listener, [](int) {});
    // The first 5 points are not enough for a new level; the next 15, which make 20 picked up,
    // bring level 2 with its window and sound.
    driver.Run(R"(
        pick-exp 5
        expect no visible UserUpgradeUI
        pick-exp 15
        expect text UserUpgradeUI "level 2"
        expect sound up_level)");
    driver.Shot("level-up.png");
}

TEST_F(LoggedIn, ExperienceForAnUnknownPetIsSkipped) {
    const auto dto = GetDto<UserDto>();
    dto->cmd = UserConst::CMD_EXP;
    dto->resposeJSON =
        JSONObject::Parse(R"({"ret_val":"0", "pets_data":{"7":{"pets_id":7, "exp":5}}, "user_exp_pool":9})");
    // The reply goes straight to the action, with no request sent. The entry for pet 7 must not
    // stop the rest from being read, which the pool of 9 proves.
    GameBridge::actionMgr().GetAction(UserConst::MSG_VAL)->DoProcess(*dto);
    EXPECT_EQ(Me()->userExpPool, 9);
}

TEST_F(LoggedIn, PrizesAreShownOneAfterAnother) {
    // Both prizes are opened before either is confirmed, so the second has to wait its turn
    // instead of replacing the first.
    for (const char* text : {"first", "second"})
        UserUpgradeUI::OpenUIStdItem(E_UPGRADE_UI_TYPE::E_GOT_PRIZE, nullptr, text, 0);
    driver.Run(R"(
        expect text UserUpgradeUI first
        tap UserUpgradeUI/prize_confirmBtn
        expect text UserUpgradeUI second
        tap UserUpgradeUI/prize_confirmBtn
        expect hidden UserUpgradeUI)");
}

TEST_F(LoggedIn, AVisitThatDoesNotHappenSaysSoAndLeavesThePlayerAtHome) {
    const auto visit = [&](const char* fault) {
        driver.Run(fault);
        const auto dto = GetDto<UserDto>();
        dto->visitId = 10000;
        dto->isVisitByUserId = true;
        GetLogic<UserLogic>().Visit(dto);
        // The limit is long because a dropped request gets no reply, and the notice can come only
        // after it has been given up.
        driver.Run("until within 90s text NoticeUI @OPT_FAIL_TRY_LATE\nexpect no visible WaitUI");
        EXPECT_TRUE(UserMgr::i().IsMyRoom()) << fault;
        // Visit ignores a call within two seconds of the one before, so without this pause the
        // next round could send nothing.
        driver.Run("until no text NoticeUI @OPT_FAIL_TRY_LATE\nwait 3");
    };
    // A visit can fail at the user request or at the bag request, by refusal or by silence. The
    // plain visit at the end shows that the failures left nothing blocked.
    visit("sandbox fail user 3");
    visit("sandbox fail bag 1");
    visit("sandbox drop bag 1");
    driver.Run("visit 10000\nexpect visible item:40400103");
}

TEST_F(LoggedIn, ASavedProfileIsTakenOnlyOnceTheServerAgreesWithOrWithoutItsWindow) {
    // The rounds are a refusal, an answer of "2" and an undisturbed request; the last alone may
    // change the record.
    for (const auto& [fault, kept] : {std::pair{"fail", false}, {"answer 2", false}, {"", true}}) {
        SCOPED_TRACE(fault);
        const std::string before = Me()->m_nSign;
        driver.Run("sandbox calm");
        // An empty string has a terminator as its first character, so the undisturbed round orders
        // no fault.
        if (*fault) driver.Run(fmt::format("sandbox {} user {}", fault, UserConst::CMD_CHG_INFO));
        const auto edits = GetDto<UserDto>();
        edits->sign = "Walks at dawn";
        int heard = 0;
        SelfInfoMgr::i().SaveInfo(edits, [&heard](BaseDto&) { ++heard; });
        driver.Wait(2);
        EXPECT_EQ(Me()->m_nSign, kept ? "Walks at dawn" : before);
        // The callback runs once in all three rounds, so a caller that waits for it is released
        // even when the server does not agree.
        EXPECT_EQ(heard, 1);
    }
}

}  // namespace tamsel
