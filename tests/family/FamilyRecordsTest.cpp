// The family's tables and records: powers by position, the family and its lists as replies bring them, the names of
// positions, the five-minute cache, the family list's pages, and the requests' keys.
#include <gtest/gtest.h>

#include "common/CommonUtils.h"
#include "common/JSONObject.h"
#include "family/Family.h"
#include "family/ui/FamilyListUI.h"
#include "family/ui/FamilyManageUI.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// Ids rise with rank, from 1 for the ordinary member to 6 for the leader. The tests count on these
// numbers and on the names "Member" and "Leader", so a change here must be carried into their
// expectations.
constexpr char Positions[] = R"(<positions>
  <position id="1" name="Member"/><position id="2" name="Helper"/><position id="3" name="Keeper"/>
  <position id="4" name="Elder"/><position id="5" name="Deputy"/><position id="6" name="Leader"/>
</positions>)";
// Each limit_position is the lowest position that holds the power. The limit of 7 lies one above
// the highest id in Positions, so that no position reaches that power.
constexpr char Powers[] = R"(<powers>
  <power id="1" limit_position="1"/><power id="5" limit_position="5"/><power id="10" limit_position="6"/>
  <power id="17" limit_position="7"/>
</powers>)";

std::string B64(const std::string& text) {
    return CommonUtils::Base64Encode(text);
}

/// Six names in the form in which they travel: each in Base64, joined by "|", and the whole in Base64 again.
std::string Joined(const std::vector<std::string>& names) {
    std::string joined;
    // The separator goes in front of each name but the first, told by joined being still empty, so
    // the first name must not be empty. "|" is no Base64 character and cannot be mistaken for part
    // of a name.
    for (const std::string& name : names) joined += (joined.empty() ? "" : "|") + B64(name);
    return B64(joined);
}

class FamilyRecords : public testing::Test {
protected:
    // The positions must be read before the powers: a table of positions read later starts without
    // powers, as the first test shows. Only the second level carries a top mark.
    FamilyRecords() {
        UserMgr::i().SetMyUserId(MyId);
        Mgr().SetXmlFamilyPosition(Positions);
        Mgr().SetXmlFamilyPower(Powers);
        Mgr().SetXmlFamilyLevel(
            R"(<levels><level id="1" total_num="10"/><level id="2" total_num="15" top="2"/></levels>)");
    }
    ~FamilyRecords() override {
        // Both managers are reached through i() and outlive a single fixture, while a fixture is
        // built for each test. Dropping them here keeps a family, list or renamed position of one
        // test from showing up in the next.
        FamilyMgr::Drop();
        UserMgr::Drop();
    }

    static constexpr int MyId = 20001;
    static FamilyMgr& Mgr() { return FamilyMgr::i(); }

    /// A reply of `cmd` that carries `family`.
    static Ptr<FamilyDto> Reply(const char* cmd, const std::string& family) {
        const auto dto = New<FamilyDto>();
        dto->msg = FamilyConst::MSG_VAL;
        dto->cmd = cmd;
        // Doubled braces stand for plain ones in fmt. The family text goes in unquoted, so it must
        // itself be a JSON value: one family's object for the player's own family, or an object
        // keyed by id for a page of the list.
        dto->resposeJSON = JSONObject::Parse(fmt::format(R"({{"ret_val": "0", "family_data": {}}})", family));
        return dto;
    }
    static std::string Family(int id, const std::string& json) {
        // `json` is the inside of family_data_json without its braces. With id 7 and the text
        // "mem_data_cnt": 1, the record ends in "family_data_json": {"mem_data_cnt": 1}}.
        return fmt::format(R"({{"id": {}, "family_name": "{}", "level": 1, "family_data_json": {{{}}}}})", id,
                           B64("Pawsome"), json);
    }
    static std::string Member(int userId, int position) {
        // Gives a key with its value, not a whole object, so that callers can join several with
        // commas and put the braces of mem_data around them.
        return fmt::format(R"("{}": {{"user_id": {}, "position": {}, "nick_name": "{}"}})", userId, userId, position,
                           B64("Momo's owner"));
    }
};

TEST_F(FamilyRecords, PowersBelongToTheirLowestPositionAndAbove) {
    EXPECT_TRUE(Mgr().MeetPower(1, FamilyPowerEnum::Public_Msg));
    // Positions 4 and 5 are the two sides of one limit, and 5 and 6 below are the two sides of
    // another. A comparison that is off by one fails on one side of the pair.
    EXPECT_FALSE(Mgr().MeetPower(4, FamilyPowerEnum::Manager_Request));
    EXPECT_TRUE(Mgr().MeetPower(5, FamilyPowerEnum::Manager_Request));
    EXPECT_FALSE(Mgr().MeetPower(5, FamilyPowerEnum::Dismisss_Family));
    EXPECT_TRUE(Mgr().MeetPower(6, FamilyPowerEnum::Dismisss_Family));
    EXPECT_FALSE(Mgr().MeetPower(6, FamilyPowerEnum::MODIFY_HEAD));  // its lowest position is none
    // Position 9 is above every limit but is not in the table, and so it has no powers. A plain
    // comparison of the number with the limit would wrongly grant this one.
    EXPECT_FALSE(Mgr().MeetPower(9, FamilyPowerEnum::Public_Msg));
    // Positions read again have no powers until the powers are read again.
    Mgr().SetXmlFamilyPosition(Positions);
    EXPECT_FALSE(Mgr().MeetPower(6, FamilyPowerEnum::Public_Msg));
    // An empty text leaves a table as it is.
    Mgr().SetXmlFamilyPower("");
    EXPECT_EQ(Mgr().GetFamilyPositionName(6), "Leader");
    EXPECT_TRUE(Mgr().GetFamilyLevel(2)->IsTop());
    // Numbers outside the table, below it or above it, give an empty sprite name rather than an
    // error.
    EXPECT_EQ(FamilyMgr::GetFamilyPositionSprName(0), "");
    EXPECT_EQ(FamilyMgr::GetFamilyPositionSprName(6), "leader");
    EXPECT_EQ(FamilyMgr::GetFamilyPositionSprName(9), "");
}

TEST_F(FamilyRecords, TheMemberRecordDecidesThePlayersPowersOnceTheMembersCame) {
    EXPECT_FALSE(Mgr().MeetMyPower(FamilyPowerEnum::Public_Msg));  // no record of the player at all
    // The member's key and user_id are MyId, the id set in the fixture's constructor, which is how
    // the record counts as the player's own. Position 1 then gets the power limited to 1 and is
    // denied the one limited to 6.
    Mgr().ParseMyFamilyInfo(*Reply(FamilyConst::CMD_GET_MEM, Family(7, "\"mem_data\": {" + Member(MyId, 1) + "}")));
    EXPECT_FALSE(Mgr().MeetMyPower(FamilyPowerEnum::Dismisss_Family));
    EXPECT_TRUE(Mgr().MeetMyPower(FamilyPowerEnum::Public_Msg));
}

TEST_F(FamilyRecords, OnlyThePlayersOwnFamilyNamesThePositions) {
    // Five names for six positions, highest first: position 6 takes the first, position 2 the
    // fifth. Position 1 would need a sixth name and so keeps the table's "Member".
    const std::string names = Joined({"Chief", "Second", "Third", "Fourth", "Fifth"});
    // A family of the list, or one found, leaves the names alone.
    const auto page = Reply(FamilyConst::CMD_GET, "{\"9\": " + Family(9, "\"position\": \"" + names + "\"") + "}");
    Mgr().ParseFamilyList(*page);
    EXPECT_EQ(Mgr().GetFamilyPositionName(6), "Leader");
    // The player's own renames them from the leader down; five names leave the ordinary member's.
    Mgr().ParseMyFamilyInfo(*Reply(FamilyConst::CMD_GET_FAMILY_INFO, Family(7, "\"position\": \"" + names + "\"")));
    EXPECT_EQ(Mgr().GetFamilyPositionName(6), "Chief");
    EXPECT_EQ(Mgr().GetFamilyPositionName(2), "Fifth");
    EXPECT_EQ(Mgr().GetFamilyPositionName(1), "Member");
    // The renaming changes the name that is shown and leaves initName with the one from the table.
    EXPECT_EQ(Mgr().GetFamilyPosition(6)->initName, "Leader");
    // Leaving the family gives the table's names back, and forgets its record and its lists.
    Mgr().ForgetMyFamily();
    EXPECT_EQ(Mgr().GetFamilyPositionName(6), "Leader");
    EXPECT_EQ(Mgr().GetMyFamilyInfoData(), nullptr);
}

TEST_F(FamilyRecords, AnotherFamilyForgetsTheListsOfTheLast) {
    Mgr().ParseMyFamilyInfo(*Reply(FamilyConst::CMD_GET_MEM, Family(7, "\"mem_data\": {" + Member(MyId, 6) + "}")));
    ASSERT_NE(Mgr().GetMyFamilyMem(), nullptr);
    // The pointer is kept so that the next check can tell the same record from a new one with
    // equal contents: checking the id already held must change nothing.
    const Ptr<FamilyInfoData> before = Mgr().GetMyFamilyInfoData();
    Mgr().CheckMyFamilyId(7);
    EXPECT_EQ(Mgr().GetMyFamilyInfoData(), before);
    Mgr().CheckMyFamilyId(8);
    EXPECT_EQ(Mgr().GetMyFamilyInfoData(), nullptr);
    EXPECT_EQ(Mgr().GetMyFamilyMem(), nullptr);
}

TEST_F(FamilyRecords, TheTreeCountsTodaysWateringsOnlyOnTheServersDay) {
    // The server's clock is static and the fixture does not set it, so a test that depends on the
    // day has to set it first.
    BaseData::nowServerDateTime = DateTime(2026, 6, 15, 10, 0);
    const auto tree = [&](const std::string& when, int harvest) {
        const std::string json = fmt::format(
            R"("tree": {{"all": 449, "all_time": "", "{}": {{"water_cnt": 5, "water_time": "{}", "water_today_cnt": 2, "harvest": {}}}}})",
            MyId, when, harvest);
        Mgr().ParseMyFamilyInfo(*Reply(FamilyConst::CMD_WATER, Family(7, json)));
        return Mgr().GetMyFamilyInfoData();
    };
    const Ptr<FamilyInfoData> today = tree("2026-06-15 09:00:00", 1);
    EXPECT_EQ(today->waterAllCount, 449);
    EXPECT_EQ(today->todayWaterCount, 2);
    EXPECT_TRUE(today->harvest);
    // 23:00 is only eleven hours before the clock's 10:00, so the calendar day decides and not a
    // span of 24 hours. The day's count of 2 becomes 0, while the total of 5 stays. The harvest
    // mark differs too: 1 reads as harvested and 2 does not.
    const Ptr<FamilyInfoData> yesterday = tree("2026-06-14 23:00:00", 2);
    EXPECT_EQ(yesterday->todayWaterCount, 0);
    EXPECT_EQ(yesterday->waterCount, 5);
    EXPECT_FALSE(yesterday->harvest);
    // Without a tree it is never ripe.
    Mgr().ParseMyFamilyInfo(*Reply(FamilyConst::CMD_WATER, Family(7, "\"mem_data_cnt\": 1")));
    EXPECT_EQ(Mgr().GetMyFamilyInfoData()->treeRipeTime, LatestDate());
}

TEST_F(FamilyRecords, ListPagesMergeByIdAndSortByLevelFundAndLiveness) {
    const auto family = [](int id, int level, int fund) {
        return fmt::format(R"("{}": {{"id": {}, "level": {}, "donate_money": {}, "family_data_json": {{}}}})", id, id,
                           level, fund);
    };
    Mgr().ParseFamilyList(*Reply(FamilyConst::CMD_GET, "{" + family(12, 1, 5) + "," + family(3, 2, 0) + "}"));
    // Family 12 comes a second time with its fund grown from 5 to 50, and must replace its first
    // record instead of standing twice. Family 3 leads by level 2 in spite of its empty fund; then
    // 12 with 50 precedes 4 with 20. Had the old fund of 5 stayed, 4 would come before 12.
    Mgr().ParseFamilyList(*Reply(FamilyConst::CMD_GET, "{" + family(12, 1, 50) + "," + family(4, 1, 20) + "}"));
    std::vector<int> ids;
    for (const auto& listed : Mgr().GetFamilyList()) ids.push_back(listed->id);
    EXPECT_EQ(ids, (std::vector<int>{3, 12, 4}));
    EXPECT_EQ(Mgr().GetFamilyList()[1]->donateMoney, 50);
    // An empty page keeps the list and calls no window back.
    const auto empty = Reply(FamilyConst::CMD_GET, "{}");
    empty->uiCallback = [](BaseDto&) { FAIL() << "an empty page reached the window"; };
    Mgr().ParseFamilyList(*empty);
    EXPECT_EQ(Mgr().GetFamilyList().size(), 3u);
    // The call-back is cleared as well as not called, so nothing can call it later through this
    // reply.
    EXPECT_FALSE(empty->uiCallback);
}

TEST_F(FamilyRecords, MembersComeOwnFirstThenByPosition) {
    Mgr().ParseMyFamilyInfo(
        *Reply(FamilyConst::CMD_GET_MEM,
               Family(7, "\"mem_data\": {" + Member(1, 2) + "," + Member(MyId, 1) + "," + Member(3, 6) + "}")));
    const auto order = [&](FamilyMemRequestType type) {
        TsUIWrapContent::List members = Mgr().GetCacheData(FamilyConst::CMD_GET_MEM);
        FamilyMgr::SortMem(type, members);
        std::vector<int> ids;
        for (const auto& row : members) ids.push_back(row->userId);
        return ids;
    };
    // The player comes first although position 1 is the lowest, then position 6 before 2. Sorting
    // by position below gives the player no such place: 6, 2, 1.
    EXPECT_EQ(order(FamilyMemRequestType::Mem), (std::vector<int>{MyId, 3, 1}));
    EXPECT_EQ(order(FamilyMemRequestType::Position), (std::vector<int>{3, 1, MyId}));
}

TEST_F(FamilyRecords, AJoinRequestIsRecordedOncePerStayOfTheList) {
    FamilyDto asked;
    asked.familyId = 7;
    // Asking also records: the first call answers false and notes family 7, so the second answers
    // true. A caller must therefore not ask merely to look.
    EXPECT_FALSE(Mgr().HasSendRequest(asked));
    EXPECT_TRUE(Mgr().HasSendRequest(asked));
    Mgr().ClearCache();
    EXPECT_FALSE(Mgr().HasSendRequest(asked));
}

TEST_F(FamilyRecords, PicturesLieInFoldersOfTwentyThousandAndStayInThem) {
    FamilyInfoData family;
    family.id = 19999;
    family.headVer = 3;
    // The first folder is the id divided by 20000 without remainder: 19999 gives 0 and 20000 gives
    // 1. The id, the picture's version and the file's name follow.
    EXPECT_EQ(family.DftHeadImgPath(), "family/0/19999/3/19999.jpg");
    EXPECT_EQ(family.HeadImgVerPath(), "family/0/19999/3/19999.jpg_3");
    family.id = 20000;
    // The next version is worked out as 3 + 1 without changing headVer, for the big picture on the
    // next line still lies under 3.
    EXPECT_EQ(family.DftHeadImgPathNextVer(), "family/1/20000/4/20000.jpg");
    EXPECT_EQ(family.DftHeadImgBigPath(), "family/1/20000/3/big_20000.jpg");
    family.headUrl = family.HeadImgPathNotPrefixFolder();
    EXPECT_EQ(family.HeadPath(), "family/1/20000/3/20000.jpg");
    // The last path begins like a proper one and only then climbs out, so looking at its start
    // alone would not be enough. HeadPath answers with no path at all instead of a shortened one.
    for (const char* away : {"../../secret", "/../x", "1/../../x"}) {
        family.headUrl = away;
        EXPECT_EQ(family.HeadPath(), std::nullopt) << away;
    }
}

TEST_F(FamilyRecords, RequestsCarryTheirKeysAndTypedTextsInBase64) {
    // Builds the request's text without sending it. The text is compared whole, so the order of
    // the keys and the space after each comma count too.
    const auto sent = [](const char* cmd, auto fill) {
        FamilyDto dto;
        dto.msg = FamilyConst::MSG_VAL;
        dto.cmd = cmd;
        fill(dto);
        return dto.GetSendJSONObject()->SendDataJosn();
    };
    EXPECT_EQ(sent(FamilyConst::CMD_GET, [](FamilyDto& d) { d.count = 10; }),
              R"({"msg":"family", "cmd":"1", "id":0, "count":10})");
    EXPECT_EQ(sent(FamilyConst::CMD_CREATE, [](FamilyDto& d) { d.familyName = "Pawsome"; }),
              R"({"msg":"family", "cmd":"3", "id":0, "family_name":"UGF3c29tZQ==", "declaration":""})");
    EXPECT_EQ(sent(FamilyConst::CMD_RAISE_POSITION,
                   [](FamilyDto& d) {
                       d.familyId = 4;
                       d.userId = 10003;
                       d.toPosition = 2;
                   }),
              R"({"msg":"family", "cmd":"15", "id":4, "t_user_id":10003, "position":2})");
    // Only typed texts are encoded; the list of pets goes out as it is.
    EXPECT_EQ(sent(FamilyConst::CMD_SAVE_STORAGE_PETS, [](FamilyDto& d) { d.changePetIds = "5_200,6_1"; }),
              R"({"msg":"family", "cmd":"30", "id":0, "pets_id":"5_200,6_1"})");
}

TEST_F(FamilyRecords, PositionNamesTravelEachInBase64) {
    // Unlike Joined above, JoinNames encodes the names alone and does not put the joined text into
    // Base64 again.
    EXPECT_EQ(FamilyMgr::JoinNames({"a", "b", "c", "d", "e", "f"}),
              B64("a") + "|" + B64("b") + "|" + B64("c") + "|" + B64("d") + "|" + B64("e") + "|" + B64("f"));
}

TEST(FamilySearch, TheWaitIsCountedInWholeSecondsFromFiveDownToOne) {
    // A part of a second still to wait counts as a whole one: after 3.5 seconds 1.5 remain and 2
    // is shown, and after 4.9 it is still 1, never 0. The first pair is spelled out because the
    // type of the others is taken from it.
    for (const auto& [elapsed, seconds] : {std::pair{0.0, 5}, {0.3, 5}, {1.0, 4}, {3.5, 2}, {4.9, 1}})
        EXPECT_EQ(FamilyListUI::SecondsToWait(elapsed), seconds) << elapsed;
}

TEST_F(FamilyRecords, EventsAreWordedOnceWithTheirPositionLast) {
    FamilyDynamicData raised;
    raised.type = static_cast<int>(FamilyDynamicType::RAISE_POSITION);
    raised.toPostion = 5;
    raised.param = "";
    // An empty param gives no parts at all, not a single empty one.
    EXPECT_EQ(raised.paraArr(), std::vector<std::string>{});
    FamilyDynamicData unknown;
    unknown.type = 12;
    EXPECT_EQ(unknown.GetDisplayContent(), "");
}

}  // namespace
}  // namespace tamsel
