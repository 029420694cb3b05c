// The friend lists: what a list reply builds, the limit of a hundred ids, online states from the poll, the moves of
// black-listing, and the panel's rows.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "client/BaseData.h"
#include "common/CommonUtils.h"
#include "common/JSONObject.h"
#include "engine/widgets/Label.h"
#include "social/Social.h"
#include "tools/drive/Driver.h"
#include "ui/TipMgr.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// Only the parsed JSON is filled in, so a test can hand a reply straight to a parser without any
// request having been sent.
Ptr<BaseDto> Reply(const std::string& json) {
    auto dto = New<BaseDto>();
    dto->resposeJSON = JSONObject::Parse(json);
    return dto;
}

// Yields one member without the braces of the object around it, so that callers can join several
// with commas. The doubled braces print as single ones: id 40000 at level 1 gives "40000":
// {"user_id": 40000, "nick_name": "", "user_level": 1}.
std::string UserTable(int id, int level) {
    return fmt::format(R"("{0}": {{"user_id": {0}, "nick_name": "", "user_level": {1}}})", id, level);
}

/// A list reply with these friends, levels 1 upwards, and the one black-listed user 30001 when `withBlack`.
std::string ListReply(int friends, bool withBlack = true) {
    // Both strings grow in step, so every id in the friend list also has its record in the user
    // table.
    std::string users, list;
    for (int n = 0; n < friends; ++n) {
        // The comma goes before each member but the first, as JSON allows none after the last.
        users += (n ? "," : "") + UserTable(40000 + n, n + 1);
        list += fmt::format(R"({}"{}": {{"visit": 0}})", n ? "," : "", 40000 + n);
    }
    // User 30001 stays in the table even without a black list, so the two kinds of reply differ in
    // the list alone.
    users += std::string(friends ? "," : "") + UserTable(30001, 5);
    const std::string black = withBlack ? R"(, "black_list": {"30001": {"visit": 0}})" : "";
    // The black list lands inside frd_data_json, right after frd_list closes. It goes in as an
    // argument, so its own single braces are not read as format fields.
    return fmt::format(R"({{"user_data": {{{}}}, "frd_data": {{"frd_data_json": {{"frd_list": {{{}}}{}}}}}}})", users,
                       list, black);
}

class Friends : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the script runs before every test body.
    Friends() { driver.Run("include parts/new-player.drive"); }

    static FrdMgr& Mgr() { return FrdMgr::i(); }
    static int Me() { return UserMgr::i().MyUserId(); }
    static void Parse(const std::string& json) { Mgr().ParseFrdGet(Reply(json)->Recd()); }
    // Keeps the manager's order, which the tests compare. The list is dereferenced unchecked, so
    // use it only for types that have one; TYPE_OTHER and 0 give null.
    static std::vector<int> Ids(int type) {
        std::vector<int> ids;
        for (const auto& entry : *Mgr().GetFrdListByType(type)) ids.push_back(entry->mUserId);
        return ids;
    }

    drive::Driver driver;
};

TEST_F(Friends, AListReplyPutsThePlayerFirstAndKeepsWhatItLacks) {
    Parse(ListReply(2));
    EXPECT_EQ(Mgr().GetFrdUserIdList().front(), Me());
    EXPECT_TRUE(Mgr().ContainsFrd(Me()));
    // User 40000 has level 1 and 40001 level 2, so the higher level comes first. The player's
    // place does not depend on level.
    EXPECT_EQ(Ids(FrdConst::TYPE_FRD), (std::vector<int>{Me(), 40001, 40000})) << "by level, the player first";
    // The list has three entries here; the count leaves the player out.
    EXPECT_EQ(Mgr().FriendCount(), 2);
    EXPECT_TRUE(Mgr().ContainsBlack(30001));

    // User 30001 is still in user_data here, but no black_list key comes with it, which must not
    // be taken for an empty list.
    Parse(ListReply(0, false));
    EXPECT_EQ(Ids(FrdConst::TYPE_FRD), std::vector<int>{Me()}) << "an empty list leaves the player alone";
    EXPECT_TRUE(Mgr().ContainsBlack(30001)) << "a reply without a black list keeps it";

    Parse(R"({"frd_data": {}})");
    EXPECT_EQ(Ids(FrdConst::TYPE_FRD), std::vector<int>{Me()}) << "a reply without users changes nothing";
    EXPECT_EQ(Mgr().GetFrdListByType(FrdConst::TYPE_OTHER), nullptr);
    EXPECT_EQ(Mgr().GetFrdListByType(0), nullptr);
}

TEST_F(Friends, NinetyNineFriendsAreAHundredIdsAndNoMoreRequestsGo) {
    Parse(ListReply(99));
    // The player's own id fills the hundredth place, so 99 friends already reach the limit.
    EXPECT_EQ(Mgr().GetFrdUserIdList().size(), 100u);
    EXPECT_EQ(Mgr().FriendCount(), 99);
    // Earlier requests are dropped first, so that the count below covers only what SendAdd causes.
    driver.Run("forget");
    Mgr().SendAdd(50000);
    // Gives a request the time to go out; without it a count of zero would prove little.
    driver.Wait(1);
    driver.Run("expect requests 0 frd 2\nuntil visible TipUI\nexpect text TipUI @FRD_CNT_MAX");
}

TEST_F(Friends, AFriendIsOnlineWhenSeenWithinFifteenMinutes) {
    Parse(ListReply(2));
    const DateTime now = CommonUtils::DateParse("2026-05-01 12:00:00");
    // The server's clock is pinned to noon, so the ages below do not depend on when the test runs.
    BaseData::nowServerDateTime = now;
    const auto seen = [&](int minutes) { return now.AddMinutes(-minutes).ToString(); };
    // Seen at 11:46 is online and at 11:45 is not, so the limit itself is already too old. User
    // 30001 was seen a minute ago but is on the black list only.
    Mgr().ParseOnline(*Reply(fmt::format(R"({{"frd_online": {{"40000": "{}", "40001": "{}", "30001": "{}"}}}})",
                                         seen(14), seen(15), seen(1))));
    EXPECT_TRUE(Mgr().GetData(FrdConst::TYPE_FRD, 40000)->mUserData->mIsOnline);
    EXPECT_FALSE(Mgr().GetData(FrdConst::TYPE_FRD, 40001)->mUserData->mIsOnline);
    EXPECT_EQ(Mgr().GetData(FrdConst::TYPE_FRD, 30001), nullptr) << "not a friend: ignored";
}

TEST_F(Friends, BlackListingMovesAUserAtOnceAndThePlayerIsOnNoOtherList) {
    Parse(ListReply(2));
    // Nothing waits between the call and the checks, so the lists have to change within the call
    // itself and not on the server's reply.
    FrdLogic::DoBlack(40000);
    EXPECT_FALSE(Mgr().ContainsFrd(40000));
    EXPECT_TRUE(Mgr().ContainsBlack(40000));
    FrdLogic::DoBlacked(40001);
    EXPECT_TRUE(Mgr().ContainsBlacked(40001));
    EXPECT_FALSE(Mgr().ContainsFrd(40001));
    // By now 40000 is only on the black list, so deleting must work there as well as among
    // friends.
    FrdLogic::DoDelete(40000);
    EXPECT_FALSE(Mgr().ContainsBlack(40000));

    const Ptr<FrdItemData> me = Mgr().GetData(FrdConst::TYPE_FRD, Me());
    // The player's own entry is offered to the black list and must be turned away.
    Mgr().AddData(FrdConst::TYPE_BLACK, me, false);
    EXPECT_FALSE(Mgr().ContainsBlack(Me()));
    // A second entry around the same user record. The list stays at one, and the lookup returns
    // this object, so the newer entry takes the older one's place.
    const auto again = New<FrdItemData>(me->mUserData);
    Mgr().AddData(FrdConst::TYPE_FRD, again, false);
    EXPECT_EQ(Ids(FrdConst::TYPE_FRD).size(), 1u) << "the same user twice is one entry";
    EXPECT_EQ(Mgr().GetToBlackData(Me()), again);
}

TEST_F(Friends, ADistanceIsMeasuredFromThePlayerAndOnlyBetweenKnownPlaces) {
    // 40000 lives a hundredth of a degree north of the player; 40001 has no place; the near player 40002 the same.
    const std::string users = R"("40000": {"user_id": 40000, "user_level": 2, "pos_x": 3101000, "pos_y": 12147000},
        "40001": {"user_id": 40001, "user_level": 1})";
    const std::string json = fmt::format(
        R"({{"user_data": {{{}}}, "frd_data": {{"frd_data_json": {{"frd_list": {{"40000": {{}}, "40001": {{}}}}}}}}}})",
        users);
    const std::string nearJson =
        R"({"frd_data": {"40002": {"user_data": {"user_id": 40002, "pos_x": 3101000, "pos_y": 12147000}}}})";
    // Positions in a reply are degrees times 100000: 3101000 is 31.01. The distance is cut to
    // whole metres, as the entries hold it, and -1 means it is not known.
    const int metres = static_cast<int>(CommonUtils::GetDistance(31, 121.47, 31.01, 121.47));
    const struct {
        const char* what;
        double lat, lng;
        int located, unlocated;
    } cases[] = {
        {"the player in Shanghai", 31, 121.47, metres, -1},
        {"the player nowhere", 0, 0, -1, -1},
    };
    for (const auto& [what, lat, lng, located, unlocated] : cases) {
        const Ptr<UserData> me = UserMgr::i().MyUserData();
        // The player's own position is kept in plain degrees, unlike the numbers in a reply, and
        // 0, 0 counts as having no place. It is set before the replies are parsed because the
        // entries are measured from it.
        me->m_nPosX = lat;
        me->m_nPosY = lng;
        // The second case parses the same ids again, so it also shows that a distance from the
        // first does not survive once the player has no place.
        Parse(json);
        Mgr().ParseFrdGetNear(Reply(nearJson)->Recd());
        EXPECT_EQ(Mgr().GetData(FrdConst::TYPE_FRD, 40000)->mDistance, located) << what;
        EXPECT_EQ(Mgr().GetData(FrdConst::TYPE_FRD, 40001)->mDistance, unlocated) << what;
        EXPECT_EQ(Mgr().GetData(FrdConst::TYPE_NEAR, 40002)->mDistance, located) << what << ", near";
    }
}

TEST_F(Friends, ASentRequestIsNotSentAgainInTheLogin) {
    driver.Run("forget");
    Mgr().SendAdd(10001);
    driver.Wait(2);
    // The first request has had two seconds to finish, so what stops this one is the remembered id
    // and not a request still under way.
    Mgr().SendAdd(10001);
    driver.Wait(2);
    driver.Run("expect requests 1 frd 2 t_user_id=10001");
    EXPECT_TRUE(Mgr().HasSentAdd(10001));
    // The ids already asked live in the manager, so dropping it forgets them, and the next access
    // starts with a new one.
    FrdMgr::Drop();
    EXPECT_FALSE(Mgr().HasSentAdd(10001)) << "a fresh manager";
    EXPECT_FALSE(Mgr().isGeted);
}

TEST(FriendRows, OrderByLevelPutsEntriesWithoutARecordLast) {
    const auto at = [](int level) {
        auto user = New<UserData>();
        user->SetLv(level);
        return New<FrdItemData>(user);
    };
    // Invite rows start at the front and in the middle, so the sort has to move them. The
    // comparison meets entries without a user record and must rank two of them as equal, or the
    // sort's ordering would break.
    std::vector<Ptr<FrdItemData>> rows = {FrdItemData::Invite(), at(3), at(10), FrdItemData::Invite(), at(7)};
    std::ranges::sort(rows, &FrdItemData::CompareByLv);
    EXPECT_EQ(rows[0]->mUserData->m_nLv(), 10);
    EXPECT_EQ(rows[2]->mUserData->m_nLv(), 3);
    EXPECT_TRUE(rows[3]->bIsLast && rows[4]->bIsLast);
}

TEST(FriendRows, NamesAndDistancesAsARowShowsThem) {
    // Twelve characters still fit; from thirteen on, the first ten are kept and four dots follow.
    // The Chinese name shows that characters are counted and not UTF-8 bytes.
    EXPECT_EQ(FrdItemAttr::ShownName("abcdefghijkl"), "abcdefghijkl");
    EXPECT_EQ(FrdItemAttr::ShownName("abcdefghijklm"), "abcdefghij....");
    EXPECT_EQ(FrdItemAttr::ShownName("一二三四五六七八九十一二三"), "一二三四五六七八九十....");
    // Exactly 1000 is still shown in metres. Above it, kilometres are cut and not rounded, so 1999
    // gives 1km.
    const std::pair<int, const char*> cases[] = {{0, "0m"}, {1000, "1000m"}, {1999, "1km"}, {2500, "2km"}};
    for (const auto& [metres, shown] : cases) EXPECT_EQ(FrdItemAttr::DistanceText(metres), shown) << metres;
}

TEST_F(Friends, ThePanelAddsItsInviteRowOnlyToWhatItShows) {
    Parse(ListReply(1));
    const Ref<FrdListUI> panel = FrdListUI::OpenUI();
    driver.Wait(0.5);
    // Leaving the friends' tab and coming back fills the rows a second time, which must not add a
    // second invite row.
    panel->OpenTab(FrdConst::TYPE_NEAR);
    panel->OpenTab(FrdConst::TYPE_FRD);
    // The player, one friend and the invite row make three.
    ASSERT_EQ(panel->ShownList().size(), 3u);
    EXPECT_TRUE(panel->ShownList().back()->bIsLast);
    EXPECT_EQ(Mgr().GetFrdListByType(FrdConst::TYPE_FRD)->size(), 2u) << "the manager holds no invite row";
    // Unlike FriendCount, the label counts the player too: one friend shows as 2 of 100.
    EXPECT_EQ(panel->lblFrdCnt->Text(), "2/100");
}

}  // namespace
}  // namespace tamsel
