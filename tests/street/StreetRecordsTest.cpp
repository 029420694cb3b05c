// The street's cache of house cards: its requests and their gating, the filing of replies, finds by plate, near
// players, and a visit's entry and exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/hooks/Hooks.h"
#include "client/BaseData.h"
#include "client/GameBridge.h"
#include "game/StateManager.h"
#include "game/start/Global.h"
#include "house/House.h"
#include "hud/MainUI.h"
#include "sandbox/Sandbox.h"
#include "street/Street.h"
#include "tools/drive/Driver.h"
#include "world/pet/PetData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

TEST(StreetRecords, DevicePositionsAreScaledAndRoundedDown) {
    // Degrees are multiplied by 100,000, so 1.5 becomes 150000. Whatever does not fit an int, on
    // either side, and NaN all give the lowest int; 1e30 does not become the highest.
    const struct {
        double degrees;
        int sent;
    } cases[] = {
        {0, 0},
        {-0.000004, -1},  // -0.4 rounds down, not toward zero
        {1.5, 150000},
        {-1.5, -150000},
        {std::numeric_limits<double>::infinity(), std::numeric_limits<int>::min()},
        {std::nan(""), std::numeric_limits<int>::min()},
        {1e30, std::numeric_limits<int>::min()},
    };
    for (const auto& [degrees, sent] : cases) EXPECT_EQ(StreetDegrees(degrees), sent) << degrees;
}

TEST(StreetRecords, BlocksAreValidFromTheFirstPlateUpToTheHighestKnown) {
    StreetMgr& street = StreetMgr::i();
    // A block is twenty plates and is named by its first: 10000 to 10019 belong to 10000, and
    // 10020 begins the next.
    EXPECT_EQ(StreetMgr::GetRecordNo(10019), 10000);
    EXPECT_EQ(StreetMgr::GetRecordNo(10020), 10020);
    EXPECT_TRUE(StreetMgr::PlateInvalid(9999));
    EXPECT_FALSE(StreetMgr::PlateInvalid(10000));
    EXPECT_TRUE(street.RecordInvalid(9980));
    EXPECT_FALSE(street.RecordInvalid(10000));
    EXPECT_FALSE(street.RecordInvalid(99980));  // no highest plate is known yet
    // The highest plate lies inside block 10040, which stays valid although it is only partly
    // filled. Block 10060 begins above it and is not.
    street.m_nMaxPlate = 10055;
    EXPECT_FALSE(street.RecordInvalid(10040));
    EXPECT_TRUE(street.RecordInvalid(10060));
    // These tests have no fixture to clean up after them, and the highest plate set here would
    // otherwise limit the blocks of later ones.
    StreetMgr::Destory();
}

TEST(StreetRecords, ABlockIsFreshOnTheSameDayWithinItsLimit) {
    // The server's clock is global, so it is saved here and put back at the end of the test.
    const DateTime before = BaseData::nowServerDateTime;
    BaseData::nowServerDateTime = DateTime(2026, 6, 15, 10, 0);
    // A `diff` of 0 allows ten minutes; 35, 36 and -1 allow six hours. Reaching the limit is
    // already stale: asked at 09:51, nine minutes ago, is fresh, and at 09:50 is not. A time that
    // cannot be read counts as stale.
    const struct {
        const char* asked;
        int diff;
        bool stale;
    } cases[] = {
        {"2026-06-15 09:51:00", 0, false},  {"2026-06-15 09:50:00", 0, true},   {"2026-06-15 04:01:00", 35, false},
        {"2026-06-15 04:00:00", 35, true},  {"2026-06-15 04:01:00", 36, false}, {"2026-06-15 04:00:00", -1, true},
        {"2026-06-15 12:00:00", -1, false},  // later than the server's clock
        {"2026-06-14 09:59:00", -1, true},  {"2025-06-15 09:59:00", -1, true},  {"garbled", -1, true},
    };
    for (const auto& [asked, diff, stale] : cases)
        EXPECT_EQ(StreetMgr::IsStreetDataExpired(asked, diff), stale) << asked << " " << diff;
    // Two minutes is well within six hours, but midnight lies between, and a block from the day
    // before is stale whatever its age.
    BaseData::nowServerDateTime = DateTime(2026, 6, 16, 0, 1);
    EXPECT_TRUE(StreetMgr::IsStreetDataExpired("2026-06-15 23:59:00", -1));
    BaseData::nowServerDateTime = before;
}

/// A player in the house, whose own house stands at plate 10025.
class Street : public testing::Test {
protected:
    Street() {
        driver.Run("include parts/new-player.drive\nforget");
        Me().nPlate = MyPlate;
    }
    // The handlers capture variables of the test's body, which are gone by now, so they are taken
    // off before the street is destroyed.
    ~Street() override {
        StreetMgr::HandCacheToRace.Disconnect();
        StreetMgr::FreshFriends.Disconnect();
        StreetMgr::Destory();
    }

    static constexpr int MyPlate = 10025;

    static UserData& Me() { return *UserMgr::i().MyUserData(); }
    static StreetMgr& Mgr() { return StreetMgr::i(); }

    /// The block requests that reached the server, by their first plate, and forgets them.
    std::vector<int> Asked() {
        // Gives the requests time to arrive. The blocks then come back in the order in which the
        // server logged them.
        driver.Wait(1);
        std::vector<int> blocks;
        for (const sandbox::LoggedRequest& request : driver.Server().Requests())
            if (request.module == StreetConst::MSG_VAL && request.command == StreetConst::CMD_GET)
                blocks.push_back(std::stoi(request.Field(StreetConst::START_PLATE).value_or("0")));
        // Emptying the log makes each call report only what was asked for since the one before.
        driver.Run("forget");
        return blocks;
    }

    /// A card for a neighbour who lives at `plate`.
    static Ptr<HomeInfoData> Card(int plate) {
        const auto user = New<UserData>();
        user->userId = 90000 + plate;
        user->nPlate = plate;
        return New<HomeInfoData>(user);
    }

    // Files the card under its block as a reply would, so that the whole block counts as present:
    // a card at 10021 makes 10020 a known record.
    static void File(int plate) { Mgr().mDictStreet[StreetMgr::GetRecordNo(plate)][plate] = Card(plate); }

    /// A reply of the server to a block request for `record`.
    static Ptr<StreetDto> Reply(int record, const std::string& json) {
        const auto dto = New<StreetDto>();
        dto->msg = StreetConst::MSG_VAL;
        dto->cmd = StreetConst::CMD_GET;
        dto->resposeJSON = JSONObject::Parse(json);
        // The block's first plate is added to the body because the reply names its block nowhere
        // else, and even a reply without houses is counted for its block.
        dto->resposeJSON->JustAdd(StreetConst::START_PLATE, record);
        return dto;
    }

    drive::Driver driver;
};

TEST_F(Street, ABlockRequestCarriesTheDogAndTheDevicePosition) {
    // The small negative latitude shows that the request uses the same rounding down: -0.4 is sent
    // as -1.
    Global::i()->locationInfo.latitude = -0.000004f;
    Global::i()->locationInfo.longitude = 1.5f;
    // The request names the block, 10020, and the plate wanted within it, 10025. A find_rq_cnt of
    // -1 marks it as no part of a find.
    Mgr().FirstRQ(MyPlate);
    driver.Run(fmt::format(
        "wait 1\nexpect requests 1 street 1 start_plate=10020 find_rq_cnt=-1 find_rq_plate=10025 pets_id={} "
        "main_pets_type={} pos_x=-1 pos_y=150000 try_total_cnt=5 last_rq_val=0",
        Me().CurSelPetData()->m_nPetId, Me().CurSelPetData()->m_PetType()));
    const auto requests = driver.Server().Requests();
    std::vector<std::string> keys;
    for (const auto& [key, value] : requests.back().fields) keys.push_back(key);
    const std::vector<std::string> sent = {"start_plate",    "find_rq_cnt",       "find_rq_plate", "pets_id",
                                           "main_pets_type", "main_pets_clothes", "pos_x",         "pos_y",
                                           "try_total_cnt",  "last_rq_val"};
    // The keys must follow one another in this order, with nothing in between; other keys may
    // stand before or after them.
    EXPECT_FALSE(std::ranges::search(keys, sent).empty()) << fmt::format("{}", fmt::join(keys, " "));
}

TEST_F(Street, ABlockIsAskedForOnlyWhenValidAbsentAndNotAskedLately) {
    EXPECT_FALSE(Mgr().RecordRQ(9980));
    // One filed card is enough for its block to count as present, so nothing is asked for.
    File(10080);
    EXPECT_FALSE(Mgr().RecordRQ(10080));
    EXPECT_TRUE(Mgr().RecordRQ(10040));
    EXPECT_FALSE(Mgr().RecordRQ(10040));
    // Moves the time of the last request back by hand. After 9.9 seconds the block is still held
    // back, and from ten seconds on it may be asked for again.
    Mgr().m_RQList[10040] = DateTime::Now().AddSeconds(-9.9);
    EXPECT_FALSE(Mgr().RecordRQ(10040));
    Mgr().m_RQList[10040] = DateTime::Now().AddSeconds(-10);
    EXPECT_TRUE(Mgr().RecordRQ(10040));

    // Two replies without houses are enough for one visit; the next visit may ask again.
    Mgr().getRecordCntDict[10100] = 2;
    EXPECT_FALSE(Mgr().RecordRQ(10100));
    EXPECT_TRUE(Mgr().RecordAlreadySend(10100));
    // Of all the calls above, just the two that returned true sent anything.
    EXPECT_EQ(Asked(), (std::vector{10040, 10040}));
    // After GC the two replies counted for block 10100 no longer hold it back.
    Mgr().GC();
    Mgr().m_RQList.clear();
    EXPECT_TRUE(Mgr().RecordRQ(10100));
}

TEST_F(Street, TheMiddleOfABlockBringsItsNeighbours) {
    File(10010);
    // With true as the second argument the card is only looked up, and nothing is requested.
    EXPECT_TRUE(Mgr().GetHomeInfoData(10010, true));
    EXPECT_TRUE(Asked().empty());
    EXPECT_TRUE(Mgr().GetHomeInfoData(10010, false));
    EXPECT_EQ(Asked(), std::vector{10020});  // 9980 lies below the first plate
    // Block 10000 is present but holds no card at 10005. That gives null without a request,
    // because the block itself is not missing and 10005 is not at its middle.
    EXPECT_FALSE(Mgr().GetHomeInfoData(10005, false));
    EXPECT_TRUE(Asked().empty());
    EXPECT_FALSE(Mgr().GetHomeInfoData(10045, true));
    EXPECT_TRUE(Asked().empty());
    // Here the block itself is missing, so it is asked for, and the card is null until the reply
    // has been filed.
    EXPECT_FALSE(Mgr().GetHomeInfoData(10045, false));
    EXPECT_EQ(Asked(), std::vector{10040});
}

TEST_F(Street, ARepliedBlockIsFiledByTheHousesOwnPlates) {
    // The reply carries the server's present time, because one from another day would be taken as
    // stale and not filed.
    const std::string now = BaseData::nowServerDateTime.ToString();
    const std::string houses = fmt::format(
        R"({{"ret_val":"0","now_server_time":"{}","max_plate":10055,"min_plate":10000,"last_rq_val":0,
           "street_data":[{{"user_id":"777","plate":10021}},{{"user_id":"{}","plate":{}}},3]}})",
        now, Me().userId, MyPlate);
    Mgr().ParseStreetDto(*Reply(10020, houses));
    EXPECT_EQ(Mgr().m_nMaxPlate, 10055);
    // Three entries were sent, but the bare number 3 is no house and is passed over.
    ASSERT_EQ(Mgr().mDictStreet.at(10020).size(), 2u);
    EXPECT_EQ(Mgr().GetHomeInfoData(10021, true)->m_strUserId, "777");
    EXPECT_TRUE(Mgr().GetStreetUserData(777));
    // The player's own house shows the player's own record.
    EXPECT_EQ(Mgr().GetHomeInfoData(MyPlate, true)->m_userdata, UserMgr::i().MyUserData());
    EXPECT_TRUE(Mgr().GetHomeInfoData(MyPlate, true)->IsMyHome());
    // Each reply counts once for its block, whether or not it brought houses. RecordRQ stops
    // asking when the count reaches two.
    EXPECT_EQ(Mgr().getRecordCntDict.at(10020), 1);

    // A stale reply and one without houses file nothing, but count.
    Mgr().ParseStreetDto(*Reply(10040, R"({"ret_val":"0","now_server_time":"2020-01-01 10:00:00",
                                           "street_data":[{"user_id":"778","plate":10041}]})"));
    Mgr().ParseStreetDto(*Reply(10060, R"({"ret_val":"0"})"));
    EXPECT_FALSE(Mgr().HasRecord(10040));
    EXPECT_FALSE(Mgr().HasRecord(10060));
    EXPECT_EQ(Mgr().getRecordCntDict.at(10060), 1);
}

TEST_F(Street, AFindAsksForTheMissingBlocksAndJumpsOnTheLastReply) {
    std::vector<int> jumps;
    int ended = 0;
    Tracked listener;
    StreetMgr::StartAt.Add(&listener, [&](int plate) { jumps.push_back(plate); });
    StreetMgr::FindEnded.Add(&listener, [&] { ++ended; });

    // A find wants the plate's own block and the one on either side. True means that requests went
    // out and the jump waits for their replies.
    EXPECT_TRUE(Mgr().FindRQ(10005));
    driver.Run("wait 1\nexpect requests 2 street 1 find_rq_cnt=2 find_rq_plate=10005");
    EXPECT_EQ(Asked(), (std::vector{10000, 10020}));  // 9980 lies below the first plate
    driver.Wait(2);
    // Two replies came, but the street jumps once, on the second, and the count of replies is back
    // at 0 for the next find.
    EXPECT_EQ(jumps, std::vector{10005});
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Mgr().m_nFindRQCnt, 0);

    // Nothing left to ask: the street jumps at once, and says when no house stands there.
    Mgr().m_nMaxPlate = 10039;
    EXPECT_FALSE(Mgr().FindRQ(10030));
    Mgr().FindDirect(10045);
    EXPECT_EQ(jumps, (std::vector{10005, 10045}));
    driver.Run("until visible TipUI\nexpect text TipUI @STREET_TIP5");
}

TEST_F(Street, AFindOfThreeBlocksWaitsForItsThirdReply) {
    std::vector<int> jumps;
    Tracked listener;
    StreetMgr::StartAt.Add(&listener, [&](int plate) { jumps.push_back(plate); });
    // Each reply carries the size of its find, three, and the plate to jump to. That is all
    // FindCallBack needs to know when the last has come, so no request is made here.
    const auto reply = [](int record) {
        Ptr<StreetDto> dto = Reply(record, R"({"ret_val":"0"})");
        dto->resposeJSON->JustAdd(StreetConst::FIND_RQ_CNT, 3);
        dto->resposeJSON->JustAdd(StreetConst::FIND_RQ_PLATE, 10205);
        return dto;
    };
    Mgr().FindCallBack(*reply(10180));
    Mgr().FindCallBack(*reply(10200));
    EXPECT_TRUE(jumps.empty());
    Mgr().FindCallBack(*reply(10220));
    EXPECT_EQ(jumps, std::vector{10205});

    // A walk's own block reply is no part of a find, and a new find counts from its first reply again.
    Ptr<StreetDto> walk = Reply(10240, R"({"ret_val":"0"})");
    walk->resposeJSON->JustAdd(StreetConst::FIND_RQ_CNT, -1);
    Mgr().FindCallBack(*walk);
    // Two replies of a new find must not be enough. A third jump would show here if the walk's
    // reply had been counted, or if the count had not gone back to 0 after the first find.
    Mgr().FindCallBack(*reply(10180));
    Mgr().FindCallBack(*reply(10200));
    EXPECT_EQ(jumps, std::vector{10205});
}

TEST_F(Street, NearPlayersComeFirstAndOthersAfterThemOnce) {
    const auto seen = [](double daysAgo) { return DateTime::Now().AddDays(-daysAgo).ToString(); };
    // Of the near players, `a` was seen more than three days ago, `c` has a date that cannot be
    // read and `d` is the player, so these three are left out. Among the others, `b` repeats a
    // near player and is not added twice, and `g` has its fields directly in the entry.
    const std::string reply = fmt::format(
        R"({{"ret_val":"0","near":{{
             "a":{{"gmt_modified":"{}","user_data":{{"user_id":"501"}}}},
             "b":{{"gmt_modified":"{}","user_data":{{"user_id":"502"}},
                   "pets_data":{{"pets_id":"77","user_id":"502","type":"3","pre_health":"20"}}}},
             "c":{{"gmt_modified":"soon","user_data":{{"user_id":"503"}}}},
             "d":{{"gmt_modified":"{}","user_data":{{"user_id":"{}"}}}},
             "e":{{"gmt_modified":"{}","user_data":{{"user_id":"505"}}}}}},
           "user_data":{{"b":{{"user_data":{{"user_id":"502"}}}},"f":{{"user_data":{{"user_id":"506"}}}},
                        "g":{{"user_id":"507"}}}}}})",
        seen(3 + 1.0 / 24 / 60), seen(3 - 1.0 / 24 / 3600), seen(0), Me().userId, seen(0));
    const auto dto = New<StreetDto>();
    dto->msg = StreetConst::MSG_VAL;
    dto->cmd = StreetConst::CMD_GET_ONLINE;
    dto->resposeJSON = JSONObject::Parse(reply);
    // The reply goes through the action registered for the street's messages, the way one from the
    // server would, and not straight to the manager.
    GameBridge::actionMgr().GetAction(StreetConst::MSG_VAL)->DoProcess(*dto);

    std::vector<int> ids;
    for (const Ptr<UserData>& user : Mgr().GetStreetUserList()) ids.push_back(user->userId);
    // 505, seen just now, comes before 502, seen nearly three days ago, although its key is the
    // later one. The others follow.
    EXPECT_EQ(ids, (std::vector{505, 502, 506, 507}));
    const Ptr<UserData> withDog = Mgr().GetStreetUserList()[1];
    EXPECT_EQ(withDog->m_nMainPetId, 77);
    EXPECT_EQ(withDog->m_nMainPetType, 3);
    // The dog's health reads 100 and not the 20 that the reply gave.
    EXPECT_EQ(withDog->m_MainPetData()->m_health.mValue(), 100);
}

TEST_F(Street, ARaceTakesANearPlayerOrHasThemAskedFor) {
    // With no near player known there is nobody to return, but the call has them asked for, so a
    // later one can succeed.
    EXPECT_FALSE(Mgr().GetDataForRace());
    driver.Run("wait 1\nexpect requests 1 street 2");
    const auto near = Mgr().GetStreetUserList();
    ASSERT_FALSE(near.empty());
    EXPECT_TRUE(std::ranges::count(near, Mgr().GetDataForRace()));
    // Taking a player for a race leaves the list as it was, so the same one can be taken again.
    EXPECT_EQ(Mgr().GetStreetUserList(), near);
}

TEST_F(Street, EnteringAsksForTheStartBlockOnceAndCountsTheWalk) {
    Mgr().EnterStreet();
    driver.Run("wait 1\nexpect requests 1 street 1 start_plate=10020 find_rq_cnt=-1 find_rq_plate=10025\nforget");
    Mgr().Exit();

    // The next entry finds the start block and asks for nothing, wherever the street was left.
    File(10021);
    // 10031 lies in block 10020 too, and -1 stands for the player's own plate, 10025. Both entries
    // therefore start in the block that has just been filed.
    Mgr()._nStartPlate = 10031;
    Mgr().EnterStreet();
    Mgr()._nStartPlate = -1;
    Mgr().EnterStreet();
    EXPECT_TRUE(Asked().empty());
}

TEST_F(Street, TheStreetIsLoadedWhenItsSceneAndItsPanelHaveStarted) {
    int freshed = 0;
    StreetMgr::FreshFriends.Connect([&] { ++freshed; });
    // The scene and the panel each report once, in either order. The first call only counts; the
    // second loads the friends and sets the count back to 0.
    Mgr().AddLoadProcess();
    EXPECT_EQ(freshed, 0);
    Mgr().AddLoadProcess();
    EXPECT_EQ(freshed, 1);
    EXPECT_EQ(Mgr().mEnterProcess, 0);
    // A step counted elsewhere, as in a race's scene, does not carry over into the next entry.
    Mgr().AddLoadProcess();
    // Entering sets the count back. Without that, the step before it and the one after would make
    // two, and the friends would be loaded a second time.
    Mgr().EnterStreet();
    Mgr().AddLoadProcess();
    EXPECT_EQ(freshed, 1);
}

TEST_F(Street, LeavingKeepsTheCardsAndHandsThemToTheRaces) {
    File(10021);
    Mgr().getRecordCntDict[10020] = 1;
    Mgr().treasureCaseAppearDict[10022] = true;
    std::size_t handed = 0;
    StreetMgr::HandCacheToRace.Connect([&](const std::map<int, StreetMgr::Block>& cards) { handed = cards.size(); });
    Mgr().Exit();
    // The cards are handed over by block, so the single card at 10021 makes one entry, under
    // 10020.
    EXPECT_EQ(handed, 1u);
    // Leaving keeps the cards for the next visit but drops the counts of replies and the treasure
    // cases, so those blocks may be asked for again.
    EXPECT_TRUE(Mgr().GetHomeInfoData(10021, true));
    EXPECT_TRUE(Mgr().getRecordCntDict.empty());
    EXPECT_TRUE(Mgr().treasureCaseAppearDict.empty());
}

TEST_F(Street, TheHouseReadiesTheStreetAndStartsItAtItsOwnersPlate) {
    // The fixture has already made a manager. It is destroyed so that finding one below proves
    // that House::Waking made it.
    StreetMgr::Destory();
    House::Waking();
    ASSERT_TRUE(StreetMgr::Exists());
    EXPECT_TRUE(StateManager::GetInstance()->GetStateBase(StateManager::SceneState::Street)->OnEnterEvent);

    const auto host = New<UserData>();
    host->userId = 10205;
    host->nPlate = 10205;
    UserMgr::i().SetUserData(host->userId, host);
    // The street starts at the plate of whoever is being visited, so the host has to be a known
    // user with a plate. When the player visits their own house, it is their own plate again.
    UserMgr::i().SetCurVisitUserId(host->userId);
    House::LeavingForStreet();
    EXPECT_EQ(Mgr().m_StartPlate(), 10205);
    UserMgr::i().SetCurVisitUserId(Me().userId);
    House::LeavingForStreet();
    EXPECT_EQ(Mgr().m_StartPlate(), MyPlate);
}

TEST_F(Street, TheWayHomeLeavesTheStreetBeforeItForgetsIt) {
    File(10021);
    int handed = 0;
    StreetMgr::HandCacheToRace.Connect([&](const std::map<int, StreetMgr::Block>&) { ++handed; });
    GotoElementAttr::LeftForHome();
    // The cards can be handed over only while the street still holds them, so the one call shows
    // that it was left first and destroyed afterwards.
    EXPECT_EQ(handed, 1);
    EXPECT_FALSE(StreetMgr::Exists());
    // Asking for the manager makes a new, empty one, so this has to come after the check that none
    // exists.
    EXPECT_FALSE(Mgr().HasRecord(10020));
}

}  // namespace
}  // namespace tamsel
