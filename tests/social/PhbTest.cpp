// The leader boards: when a board is fetched again, how rows are ranked and added, what the window asks of the
// server and what the stand-in answers, and the daily report of the beauty cups.
#include <gtest/gtest.h>

#include "client/GameBridge.h"
#include "client/resource/EngineTools.h"
#include "common/JSONObject.h"
#include "social/Social.h"
#include "tools/drive/Driver.h"
#include "world/items/BagMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// Wraps the array in an object, because the record that is read from the JSON is a table, and
// takes the list out of it again.
JsonList Rows(const std::string& json) {
    return JSONObject::Parse(R"({"rows": )" + json + "}")->Recd().List("rows");
}

class Ranks : public testing::Test {
protected:
    Ranks() { driver.Run("include parts/new-player.drive"); }

    // The ranks in the order of the rows, so that a gap or a repeated rank shows at once.
    static std::vector<int> RanksOf(const PhbRecord& record) {
        std::vector<int> ranks;
        for (const auto& row : record.datas) ranks.push_back(row->rank);
        return ranks;
    }

    /// Asks for a board as the window does, and says whether the reply came from the server.
    bool Fetches(int type, bool isMust = false) {
        // Empties the log of requests, so that the counts below concern this call alone.
        driver.Run("forget");
        auto dto = GetDto<PhbDto>();
        dto->type = type;
        dto->isMust = isMust;
        bool answered = false;
        // The callback comes for a board served from memory too, so it can't tell where the rows
        // came from; the log of requests does that. A failed reply leaves the flag down, and the
        // check after the wait reports it.
        dto->uiCallback = [&](BaseDto& reply) { answered = reply.IsSuccess(); };
        GetLogic<PhbLogic>().GetDatas(dto);
        driver.WaitUntil([&] { return answered; }, 10);
        EXPECT_TRUE(answered);
        // An expectation that isn't met throws, which is used here to choose the answer. The
        // handler then insists on no request at all, so two requests, or one with another type or
        // rank, are not taken for a board from memory: the second expectation throws out of the
        // method.
        try {
            driver.Run("expect requests 1 phb 1 type=" + std::to_string(type) + " rank=0");
            return true;
        } catch (const std::exception&) {
            driver.Run("expect requests 0 phb");
            return false;
        }
    }

    drive::Driver driver;
};

TEST_F(Ranks, ABoardTurnsOverAtHalfPastFour) {
    PhbRecord record;
    EXPECT_TRUE(record.NeedUpdate()) << "never fetched";
    struct Case {
        DateTime last, now;
        bool stale;
    };
    // The board is stale once a 04:30 lies between the two times: 04:10 to 04:30 is stale, 04:10
    // to 04:29 is not. From 23:00 on the 3rd to 01:00 on the 5th it is stale, as the 04:30 of the
    // 4th has passed. The turn of the year is a case of its own: 23:00 on 31 December to 01:00 on
    // 1 January is stale with no 04:30 between, while the same hours a day earlier are not.
    const Case cases[] = {
        {{2026, 3, 5, 4, 10}, {2026, 3, 5, 4, 30}, true},     {{2026, 3, 5, 4, 10}, {2026, 3, 5, 4, 29}, false},
        {{2026, 3, 5, 4, 31}, {2026, 3, 5, 23, 0}, false},    {{2026, 3, 5, 4, 31}, {2026, 3, 6, 4, 29}, false},
        {{2026, 3, 5, 4, 31}, {2026, 3, 6, 4, 30}, true},     {{2026, 12, 31, 23, 0}, {2027, 1, 1, 1, 0}, true},
        {{2026, 12, 30, 23, 0}, {2026, 12, 31, 1, 0}, false}, {{2026, 3, 3, 23, 0}, {2026, 3, 5, 1, 0}, true},
    };
    for (const Case& c : cases) {
        record.lastFreshTime = c.last;
        EXPECT_EQ(record.NeedUpdate(c.now), c.stale) << c.last.ToString() << " to " << c.now.ToString();
    }
}

TEST_F(Ranks, RowsAreRankedByArrivalWithoutTheOfficialAccount) {
    PhbRecord record;
    // The values of a row depend on the board's type; for this one the last of them is
    // all_send_val, 90 for the first row.
    record.type = PHBConst::TYPE_SEND;
    // Account 10000 stands between the two players, so the test would see a gap if it were skipped
    // only after the ranks were given: 1 and 3 in place of 1 and 2.
    PhbMgr::ParseDatas(Rows(R"([{"user_id": 10004, "nick_name": "VGhlbw==", "plate": 10004, "all_send_val": 90},
                                 {"user_id": 10000, "all_send_val": 80}, {"user_id": 10001, "all_send_val": 70}])"),
                       record, false);
    EXPECT_EQ(RanksOf(record), (std::vector<int>{1, 2}));
    EXPECT_EQ(record.datas[0]->GetValues(), (std::vector<std::string>{"1", "10004", "Theo", "90"}));
    // With the last argument true the rows are added and the ranks go on from the two that are
    // held, giving 3 and 4. With false the held rows go and the count begins again at 1.
    PhbMgr::ParseDatas(Rows(R"([{"user_id": 10002}, {"user_id": 10003}])"), record, true);
    EXPECT_EQ(RanksOf(record), (std::vector<int>{1, 2, 3, 4})) << "added after the held rows";
    PhbMgr::ParseDatas(Rows(R"([{"user_id": 10005}])"), record, false);
    EXPECT_EQ(RanksOf(record), std::vector<int>{1}) << "replaced";
}

TEST_F(Ranks, AFreshBoardIsServedFromMemoryButTheGiftBoardsAlwaysAsk) {
    // Level 20 puts the player third, behind the two players the sandbox ranks higher, so that the
    // rows and myRank can be checked against each other: index 2 in the list is rank 3.
    driver.Run("sandbox set level 20");
    EXPECT_TRUE(Fetches(PHBConst::TYPE_LEVEL));
    const PhbRecord& level = PhbMgr::i().GetRecord(PHBConst::TYPE_LEVEL);
    ASSERT_GE(level.Count(), 3);
    EXPECT_EQ(level.datas[0]->nickName, "Theo");
    EXPECT_EQ(level.datas[1]->nickName, "Maple");
    EXPECT_EQ(level.datas[2]->userId, UserMgr::i().MyUserId());
    EXPECT_EQ(level.myRank, 3);
    for (const auto& row : level.datas) EXPECT_NE(row->userId, 10000);

    // The board was fetched a moment ago, so it comes from memory unless isMust is set. The board
    // of gifts sent is asked for twice in a row to show that a fresh copy makes no difference
    // there.
    EXPECT_FALSE(Fetches(PHBConst::TYPE_LEVEL));
    EXPECT_TRUE(Fetches(PHBConst::TYPE_LEVEL, true));
    EXPECT_TRUE(Fetches(PHBConst::TYPE_SEND));
    EXPECT_TRUE(Fetches(PHBConst::TYPE_SEND));
    EXPECT_TRUE(Fetches(PHBConst::TYPE_REC));
    // Moving the clock to half past four makes the level board stale again without isMust.
    driver.Run("clock 04:30");
    EXPECT_TRUE(Fetches(PHBConst::TYPE_LEVEL));
}

TEST_F(Ranks, APlayerPastTheHundredthHasNoRank) {
    // With more than a hundred others on the street and a value of 0 the player falls outside the
    // rows that are sent, which myRank tells with -1 and not with 0 or 101.
    driver.Run("sandbox street population 130");
    driver.Run("sandbox set user user_care 0");
    EXPECT_TRUE(Fetches(PHBConst::TYPE_CARE));
    const PhbRecord& care = PhbMgr::i().GetRecord(PHBConst::TYPE_CARE);
    EXPECT_EQ(care.myRank, -1);
    EXPECT_LE(care.Count(), 100);
}

TEST_F(Ranks, TheBeautyCupsAreReportedOnceOnEachDayOfTheMonth) {
    EngineTools::DelPrefs(PHBConst::BEAUTY_CUP_SEND_TIME);
    EXPECT_TRUE(PhbMgr::IsCanSendCupMsg());
    // Only the day of the month is compared: after a report on 5 March, 5 April counts as the same
    // day and sends nothing, while 6 March does send.
    EngineTools::SetPrefsStr(PHBConst::BEAUTY_CUP_SEND_TIME, "2026-03-05 10:00:00");
    EXPECT_FALSE(PhbMgr::IsCanSendCupMsg(DateTime(2026, 4, 5, 9)));
    EXPECT_TRUE(PhbMgr::IsCanSendCupMsg(DateTime(2026, 3, 6, 9)));

    // The stored time is removed once more, as the one left from above would hold back the report
    // on any 5th.
    EngineTools::DelPrefs(PHBConst::BEAUTY_CUP_SEND_TIME);
    driver.Run("forget");
    BagMgr::CountBeautyCups(3);
    driver.Run("until requests 1 phb 2 beauty_cup_num=3");
    // The time of the report is given a second to be stored; after that the check against the
    // present time has to say no.
    driver.Wait(1);
    EXPECT_FALSE(PhbMgr::IsCanSendCupMsg());
    // The same count on the same day must send nothing more, so the log still holds a single
    // report.
    BagMgr::CountBeautyCups(3);
    driver.Wait(1);
    driver.Run("expect requests 1 phb 2");
}

}  // namespace
}  // namespace tamsel
