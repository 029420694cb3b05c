// The charm show's ranking: refresh pages merged by user, ties ranked by time, the player's row moved by a score
// reply, and the themes.
#include <gtest/gtest.h>

#include "beauty/Beauty.h"
#include "client/BaseDto.h"
#include "common/JSONObject.h"

namespace tamsel {
namespace {

/// A reply as its Action hands it over.
Ptr<BaseDto> Reply(const char* cmd, std::string_view received) {
    // The reply starts from the sent message, and the top-level members of the received text are
    // then added one by one as received values. The manager's parsers thus get one object that
    // holds both sides, as they do in play.
    const auto reply = New<BaseDto>();
    reply->msg = CharmConst::MSG_VAL;
    reply->cmd = cmd;
    reply->resposeJSON = JSONObject::ParseSend(R"({"msg":"charm"})", true);
    for (const auto& [key, value] : JSONObject::Parse(received)->Recd().Entries())
        reply->resposeJSON->AddRecv(key, value);
    return reply;
}

// One member of mlxc_data_json, keyed by the user id and without outer braces, because Page joins
// several and puts the braces round them. The plate is the user id plus 100, so user 8 has plate
// 108 and a test can tell the two apart.
std::string Record(int userId, int score, std::string_view modified) {
    return fmt::format(R"("{0}":{{"user_id":{0},"max_score":{1},"gmt_modified":"{2}","plate":{3}}})", userId, score,
                       modified, userId + 100);
}

/// A refresh reply of these records.
Ptr<BaseDto> Page(std::initializer_list<std::string> records) {
    std::string joined;
    // The comma goes before the second record and later ones only; a leading or trailing one would
    // break the JSON.
    for (const std::string& record : records) joined += (joined.empty() ? "" : ",") + record;
    // Each page carries event id 3 and max_id 9, which the tests below expect back in currEventId
    // and maxId. Doubled braces are fmt's escape for a single one; the lone pair takes the joined
    // records.
    return Reply(CharmConst::CMD_REFRESH,
                 fmt::format(R"({{"mlxc_data":{{"id":3,"max_id":9,"mlxc_data_json":{{{}}}}}}})", joined));
}

class CharmRanking : public testing::Test {
protected:
    // The manager is shared by the whole test program, so a ranking left in it would be merged
    // with the rows of the next test.
    ~CharmRanking() override { PetPrimpMgr::Drop(); }

    /// (user id, rank) of every loaded row.
    std::vector<std::pair<int, int>> Rows() const {
        std::vector<std::pair<int, int>> rows;
        for (const auto& row : primp.lst) rows.emplace_back(row->userData->userId, row->id);
        return rows;
    }
    /// Ten rows of users 1 to 10, of scores 1000 down to 100.
    void LoadTen() {
        // Each user comes in a page of their own, so the list is also built by merging. User n
        // scores 1100 - 100 * n, which makes the user id equal to the rank: user 1 has 1000 and
        // rank 1, user 10 has 100 and rank 10. The scores all differ, so the equal times decide
        // nothing.
        for (int user = 1; user <= 10; ++user)
            primp.ParseRefrashMsg(*Page({Record(user, 1100 - 100 * user, "2026-06-15 10:00:00")}));
    }

    PetPrimpMgr& primp = PetPrimpMgr::i();
};

TEST_F(CharmRanking, TiesShareARankAndTheEarlierStandsFirst) {
    // Users 7 and 8 tie at 900. User 8 changed a day earlier and stands first although it comes
    // second in the page. Both have rank 1, and user 9 gets rank 3, not 2, because two rows stand
    // before it.
    primp.ParseRefrashMsg(*Page({Record(7, 900, "2026-06-15 12:00:00"), Record(8, 900, "2026-06-14 09:30:00"),
                                 Record(9, 800, "2026-06-13 08:00:00")}));
    EXPECT_EQ(Rows(), (std::vector<std::pair<int, int>>{{8, 1}, {7, 1}, {9, 3}}));
    EXPECT_EQ(primp.maxId, 9);
    EXPECT_EQ(primp.currEventId, 3);
    EXPECT_EQ(primp.lst[0]->userData->nPlate, 108);

    // Of equal times the first seen stands last.
    primp.EnterScene();
    // Only the first seen goes to the end: users 1, 2, 3 come out as 2, 3, 1, which is not a full
    // reversal. Without the EnterScene before it, users 7 to 9 would still be in the list.
    primp.ParseRefrashMsg(*Page({Record(1, 500, "2026-06-15 12:00:00"), Record(2, 500, "2026-06-15 12:00:00"),
                                 Record(3, 500, "2026-06-15 12:00:00")}));
    EXPECT_EQ(Rows(), (std::vector<std::pair<int, int>>{{2, 1}, {3, 1}, {1, 1}}));
}

TEST_F(CharmRanking, PagesMergeByUserAndAPageWithoutRecordsStopsThePaging) {
    // User 2 is in both pages. The later record replaces the earlier one, so the score goes from
    // 800 to 950, the row moves from second to first, and the list holds three rows rather than
    // four.
    primp.ParseRefrashMsg(*Page({Record(1, 900, "2026-06-15 10:00:00"), Record(2, 800, "2026-06-15 10:00:00")}));
    primp.ParseRefrashMsg(*Page({Record(2, 950, "2026-06-15 11:00:00"), Record(3, 700, "2026-06-15 10:00:00")}));
    EXPECT_EQ(Rows(), (std::vector<std::pair<int, int>>{{2, 1}, {1, 2}, {3, 3}}));
    EXPECT_TRUE(primp.isNeedUpdate);

    // This reply has mlxc_data but no mlxc_data_json in it. The loaded rows stay and isNeedUpdate
    // goes off. The player's rank sets both myRank and myNewRank, and an empty max_score text
    // reads as 0.
    primp.ParseRefrashMsg(*Reply(CharmConst::CMD_REFRESH, R"({"mlxc_data":{"id":3},"user_rank":2,
        "user_mlxc_data":{"max_score":""}})"));
    EXPECT_EQ(primp.lst.size(), 3u);
    EXPECT_FALSE(primp.isNeedUpdate);
    EXPECT_EQ(primp.maxId, 9);  // kept without a new one
    EXPECT_EQ(primp.myRank, 2);
    EXPECT_EQ(primp.myNewRank, 2);
    EXPECT_EQ(primp.myMaxScore, 0);

    // Entering again starts from an empty ranking and asks for the first page.
    std::vector<int> asked;
    // The slot holds a reference to the local vector, and SendRefresh is static, so it must be
    // disconnected before the test returns.
    PetPrimpMgr::SendRefresh.Connect([&](int rank) { asked.push_back(rank); });
    primp.EnterScene();
    PetPrimpMgr::SendRefresh.Disconnect();
    EXPECT_TRUE(primp.lst.empty());
    EXPECT_TRUE(primp.userRankDataDic.empty());
    EXPECT_EQ(asked, std::vector<int>{0});
}

TEST_F(CharmRanking, ARecordBringsTheDogAndItsOutfit) {
    // The dog's values lie at different depths: type and pets_id in pets_data, the scale in
    // pets_data_json and the colours in skin below that. The nickname is sent encoded and must
    // come out readable, and the clothes text is split at the underscore into item ids.
    primp.ParseRefrashMsg(*Reply(CharmConst::CMD_REFRESH, R"({"mlxc_data":{"mlxc_data_json":{"4":{"user_id":4,
        "nick_name":"QmVsbGE=","max_score":7925,"clothes":"10300001_10400002","gmt_modified":"2026-06-15 10:00:00",
        "pets_data":{"type":3,"pets_id":41,"pets_data_json":{"fbx_scale":2,"skin":{"base":"b1","alpha":40,
        "foot_color":"red"}}}}}}})"));
    ASSERT_EQ(primp.lst.size(), 1u);
    const CharmWrapItemData& row = *primp.lst[0];
    EXPECT_EQ(row.userData->m_NickName, "Bella");
    EXPECT_EQ(row.points, 7925);
    EXPECT_EQ(row.clothes, (std::vector<std::string>{"10300001", "10400002"}));
    EXPECT_EQ(row.petData->m_PetType(), 3);
    EXPECT_EQ(row.petData->m_nPetId, 41);
    EXPECT_EQ(row.petData->mFbxScaleStage(), 2);
    EXPECT_EQ(row.petData->skinBase, "b1");
    EXPECT_EQ(row.petData->alpha, 40);
    EXPECT_EQ(row.petData->footPrintColor, "red");
}

TEST_F(CharmRanking, AScoreReplyMovesThePlayersRow) {
    LoadTen();
    // LoadTen sends no user_rank, so the player's standing is set by hand. It must agree with the
    // list, where user 5 has rank 5 and 600 points, since the move starts from the old rank.
    primp.myRank = 5;
    primp.myMaxScore = 600;
    // The player goes from rank 5 to 2, so users 2, 3 and 4 each move down one and users 1 and 6
    // to 10 keep their ranks. The time "x" is no date, and the row still lands in its place.
    primp.ParseScoreMsg(*Reply(CharmConst::CMD_SEND_SCORE,
                               R"({"user_rank":2,"mlxc_data":{"user_id":5,"max_score":950,"gmt_modified":"x"}})"));
    EXPECT_EQ(Rows(), (std::vector<std::pair<int, int>>{
                          {1, 1}, {5, 2}, {2, 3}, {3, 4}, {4, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}}));
    EXPECT_EQ(primp.lst[1]->points, 950);
    EXPECT_TRUE(primp.isNeedRefrashList);
    EXPECT_EQ(primp.myRank, 5);  // until the result shows
    EXPECT_EQ(primp.myNewRank, 2);
}

TEST_F(CharmRanking, APlayerFallingOrNewToTheListShiftsTheRowsBetween) {
    LoadTen();
    // The player is now user 2. Falling from rank 2 to 5 moves users 3, 4 and 5 up to ranks 2, 3
    // and 4, while user 6 and those below stay. The reply names no user, and for the fifth row
    // only the rank is checked.
    primp.myRank = 2;
    primp.ParseScoreMsg(*Reply(CharmConst::CMD_SEND_SCORE, R"({"user_rank":5})"));
    EXPECT_EQ(Rows()[1], (std::pair{3, 2}));
    EXPECT_EQ(Rows()[3], (std::pair{5, 4}));
    EXPECT_EQ(Rows()[4].second, 5);
    EXPECT_EQ(Rows()[5], (std::pair{6, 6}));

    primp.EnterScene();
    LoadTen();
    // Rank 0 stands for a player without a row. Rank 11 is the place right after the ten loaded
    // rows, so user 77 is appended and no other row shifts.
    primp.myRank = 0;
    primp.ParseScoreMsg(*Reply(CharmConst::CMD_SEND_SCORE, R"({"user_rank":11,"mlxc_data":{"user_id":77}})"));
    ASSERT_EQ(primp.lst.size(), 11u);
    EXPECT_EQ(Rows().back(), (std::pair{77, 11}));
}

TEST_F(CharmRanking, ARankPastTheLoadedRowsOrNoneLeavesTheListAlone) {
    // With ten rows loaded, rank 12 would leave a gap at 11, and rank 0 is no place at all.
    // Neither may touch the list.
    for (const char* reply : {R"({"user_rank":12,"mlxc_data":{"user_id":77,"max_score":5}})",
                              R"({"user_rank":0,"mlxc_data":{"user_id":77,"max_score":5}})"}) {
        // Entering again clears userRankDataDic as well as the list, so user 77 from the first
        // reply can't satisfy the check for the second.
        primp.EnterScene();
        LoadTen();
        const auto before = Rows();
        primp.ParseScoreMsg(*Reply(CharmConst::CMD_SEND_SCORE, reply));
        EXPECT_EQ(Rows(), before) << reply;
        EXPECT_FALSE(primp.isNeedRefrashList) << reply;
        EXPECT_TRUE(primp.userRankDataDic.contains(77)) << reply;  // kept for the next rebuild
        // The player's best score is taken over even when no row is placed.
        EXPECT_EQ(primp.myMaxScore, 5);
    }
}

TEST_F(CharmRanking, TheFirstScoreOfAnEmptyListBecomesItsFirstRow) {
    // The same rule as rank 11 after ten rows: rank 1 is the place right after the end of an empty
    // list.
    primp.ParseScoreMsg(
        *Reply(CharmConst::CMD_SEND_SCORE, R"({"user_rank":1,"mlxc_data":{"user_id":5,"max_score":80}})"));
    EXPECT_EQ(Rows(), (std::vector<std::pair<int, int>>{{5, 1}}));
    EXPECT_EQ(primp.lst[0]->points, 80);
    EXPECT_TRUE(primp.isNeedRefrashList);
}

TEST(CharmThemes, TheLastNodeOfAnIdWinsAndAnUnknownIdHasNoText) {
    // Id 1 occurs twice, so three nodes give two entries and "Sea" replaces "Sun".
    PetPrimpMgr::SetCfgXml(
        R"(<T><theme id="1" theme="Sun"/><theme id="2" theme="Snow"/><theme id="1" theme="Sea"/></T>)");
    EXPECT_EQ(PetPrimpMgr::cfgMainThemeDic.size(), 2u);
    EXPECT_EQ(PetPrimpMgr::cfgMainThemeDic.at(1), "Sea");
    // An empty text leaves the themes already loaded as they are.
    PetPrimpMgr::SetCfgXml("");
    EXPECT_EQ(PetPrimpMgr::cfgMainThemeDic.size(), 2u);

    PetPrimpMgr& primp = PetPrimpMgr::i();
    // The reply brings only the theme's id, and its text is looked up in the themes set above, so
    // they must be set first. Season and style come as the numbers of their enums.
    primp.ParseRefrashMsg(
        *Reply(CharmConst::CMD_REFRESH,
               R"({"mlxc_data":{"cfg_mlxc_data_json":{"id":2,"season":3,"style":6,"main_color":4}}})"));
    EXPECT_EQ(primp.mainTheme, "Snow");
    EXPECT_EQ(primp.mainSeaon, ClothesSeason::Winter);
    EXPECT_EQ(primp.mainStyle, ClothesStyle::SHUNV);
    EXPECT_EQ(primp.colorTone, 4);
    // Id 9 has no node, so the text is emptied; "Snow" must not stay from the reply before.
    primp.ParseRefrashMsg(*Reply(CharmConst::CMD_REFRESH, R"({"mlxc_data":{"cfg_mlxc_data_json":{"id":9}}})"));
    EXPECT_EQ(primp.mainTheme, "");
    // This test doesn't use the fixture, so it has to drop the manager itself.
    PetPrimpMgr::Drop();
}

}  // namespace
}  // namespace tamsel
