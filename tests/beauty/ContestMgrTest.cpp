// The contest's records: pages of 20 by number, the walking prefetch, the closed field by rank, finds, the rank list,
// the vote histories, and what a visit and a logout leave behind.
#include <gtest/gtest.h>

#include "beauty/Beauty.h"
#include "common/JSONObject.h"
#include "ui/TipMgr.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// A contestant entry as the server writes it.
std::string Body(int number, int votes, const std::string& modified = "", int userId = 0) {
    // The entry's values follow from its number unless a user id is given: number 25 belongs to
    // user 20025 with plate 10025. The names and the picture's path are sent encoded, so the tests
    // also see that they are decoded.
    return fmt::format(R"({{"id": 7, "tickets": {1}, "sign_id": {0}, "bty_data_json": {{"clothes": "42c02001",
        "pets_data": {{"type": 1, "pets_name": "UmV4"}},
        "user_data": {{"user_id": {3}, "plate": {4}, "nick_name": "QW5u", "gmt_modified": "{2}",
                       "head_img": "1%2F{3}%2Fhead.jpg"}}}}}})",
                       number, votes, modified, userId ? userId : 20000 + number, 10000 + number);
}

std::string Entry(int number, int votes, const std::string& modified = "") {
    return fmt::format(R"("{}": {})", number, Body(number, votes, modified));
}

/// Entries numbered from `first` to `last`, one vote each.
std::string Entries(int first, int last) {
    std::string text;
    for (int n = first; n <= last; ++n) text += (text.empty() ? "" : ",") + Entry(n, 1);
    return text;
}

Ptr<JSONObject> Reply(const std::string& body) {
    return JSONObject::Parse(body);
}

class Contest : public testing::Test {
protected:
    Contest() {
        // SendGet is static and its slot writes into this fixture, so the destructor must
        // disconnect it before the fixture is gone.
        BeautyMgr::SendGet.Connect([this](int start) { asked.push_back(start); });
    }
    ~Contest() override {
        BeautyMgr::SendGet.Disconnect();
        BeautyMgr::Drop();
        UserMgr::Drop();
        // A refusal's alert must not wait in front of the next test's game.
        TipMgr::GC();
    }

    // A finished value of 1 is an open contest, and 2, as used below, a closed one.
    void Open(const std::string& entries) {
        contest.ParseBeautyGetMsg(*Reply(R"({"finished": 1, "bty_data": {)" + entries + "}}"));
    }

    BeautyMgr& contest = BeautyMgr::i();
    std::vector<int> asked;
};

TEST_F(Contest, KeepsRecordsInPagesOfTwentyAndCountsTheTopPageFromItsStart) {
    // Pages count from 1, and the last number of a page is a multiple of 20: (20 - 1) / 20 + 1 =
    // 1, but (21 - 1) / 20 + 1 = 2.
    EXPECT_EQ(BeautyMgr::PageOf(20), 1);
    EXPECT_EQ(BeautyMgr::PageOf(21), 2);
    EXPECT_EQ(BeautyMgr::PageOf(40), 2);
    EXPECT_EQ(BeautyMgr::PageOf(41), 3);
    // Number 25 goes to the second page alone, and 0 and -2 are no valid numbers and are left out.
    // m_nMaxNo is 21, the first number of the top page, and not 25, the highest one read.
    Open(Entries(1, 20) + "," + Entry(25, 3) + "," + Entry(0, 1) + "," + Entry(-2, 1));
    EXPECT_EQ(contest.m_nMaxNo, 21);
    EXPECT_EQ(contest.Pages().at(1).size(), 20u);
    EXPECT_EQ(contest.Pages().at(2).size(), 1u);
    EXPECT_FALSE(contest.GetDataByNo(0));
    ASSERT_TRUE(contest.GetDataByNo(25));
    const BeautyData& entry = *contest.GetDataByNo(25);
    EXPECT_EQ(entry.m_nVote, 3);
    EXPECT_EQ(entry.m_Clothes, "42c02001");
    EXPECT_EQ(entry.m_petdata->m_NickName, "Rex");
    EXPECT_EQ(entry.m_data->m_strUserName, "Ann");
    EXPECT_EQ(entry.m_data->m_nPlate, 10025);
    EXPECT_EQ(entry.m_data->m_userdata->m_strHeadImg, "1/20025/head.jpg");  // the owner's own picture, not the default
    // This is the contest's own id, which Body writes into each entry, and not a contestant's
    // number.
    EXPECT_EQ(contest.CurrentBeautyNO(), 7);
}

TEST_F(Contest, WalkingNearTheEndAsksForTheNextPageOnceAVisit) {
    Open(Entries(1, 19));
    contest.SetM_nCurrNo(18);
    EXPECT_TRUE(asked.empty()) << "fewer than 20 known";
    Open(Entries(20, 40));
    contest.SetM_nCurrNo(30);
    EXPECT_TRUE(asked.empty());
    // With numbers up to 40 loaded, 30 is too far from the end to ask and 35 is near enough.
    // Walking on to 36 and back to 35 sends no second request for the same page.
    contest.SetM_nCurrNo(35);
    contest.SetM_nCurrNo(36);
    contest.SetM_nCurrNo(35);
    EXPECT_EQ(asked, std::vector<int>{40});
    // An open reply without entries ends the prefetch; the next visit starts afresh.
    contest.ParseBeautyGetMsg(*Reply(R"({"finished": 1})"));
    Open(Entries(41, 60));
    contest.SetM_nCurrNo(56);
    EXPECT_EQ(asked, std::vector<int>{40});
    // A visit starts by emptying the pages, allowing the prefetch again and asking from 0.
    contest.EnterBeauty();
    EXPECT_EQ(asked, (std::vector<int>{40, 0}));
    EXPECT_TRUE(contest.Pages().empty());
    EXPECT_FALSE(contest.notHaveNewData);
    EXPECT_EQ(contest.m_nMaxNo, 1);
}

TEST_F(Contest, AClosedFieldIsNumberedByRankWithTheEarlierChangeFirst) {
    // By votes and then by the earlier time the order is 2 (9 votes), 3 (5 votes, 09:00) and 1 (5
    // votes, 10:00). From here on GetDataByNo takes a place in that order, and the number a
    // contestant signed up with is found in m_nApplyNO.
    contest.ParseBeautyGetMsg(*Reply(R"({"finished": 2, "bty_data": {)" + Entry(1, 5, "2026-06-20 10:00:00") + "," +
                                     Entry(2, 9, "2026-06-20 12:00:00") + "," + Entry(3, 5, "2026-06-20 09:00:00") +
                                     "}}"));
    EXPECT_TRUE(contest.BeautyIsFinished());
    EXPECT_TRUE(contest.notHaveNewData);
    EXPECT_EQ(contest.GetDataByNo(1)->m_nVote, 9);
    EXPECT_EQ(contest.GetDataByNo(2)->m_nApplyNO, 3);
    EXPECT_EQ(contest.GetDataByNo(3)->m_nApplyNO, 1);
    // Place 2 is near the end of a field of three, but a closed contest has no further pages, so
    // nothing is asked.
    contest.SetM_nCurrNo(2);
    EXPECT_TRUE(asked.empty());
}

TEST_F(Contest, AFindAsksFromTheStartOfItsPageAndAnEmptyReplyFails) {
    Open(Entries(1, 30));
    // False means that the record is loaded already and no request was sent. 45 isn't loaded and
    // is asked for from 40, the multiple of 20 below it.
    EXPECT_FALSE(contest.FindRQ(25));
    EXPECT_TRUE(contest.FindRQ(45));
    EXPECT_TRUE(contest.FindRQ(40));
    EXPECT_EQ(asked, (std::vector<int>{40, 40}));
    // During a find, an empty reply only says that the number doesn't exist. It must not end the
    // prefetch as a reply without entries does during a walk.
    contest.ParseBeautyGetMsg(*Reply(R"({"finished": 1, "bty_data": {}})"));
    EXPECT_TRUE(contest.isFindFail);
    EXPECT_FALSE(contest.notHaveNewData);
    // The find state is left by hand here, and the next find then clears the failure of the last
    // one.
    contest.isInFindState = false;
    EXPECT_TRUE(contest.FindRQ(205));
    EXPECT_FALSE(contest.isFindFail);
    // The page that was asked for has arrived, and isNeedCheckData tells that the number can now
    // be looked up.
    Open(Entries(201, 220));
    EXPECT_TRUE(contest.isNeedCheckData);
    EXPECT_TRUE(contest.GetDataByNo(205));
}

TEST_F(Contest, TheRankListSortsItsRowsAndAVoteUpdatesThem) {
    // The rank reply is keyed by user id and gives no order that counts: number 2 comes second but
    // has 6 votes against 4, so it leads with rankId 1.
    contest.ParseBeautyRankMsg(
        *Reply(R"({"bty_data": {"20001": )" + Body(1, 4) + R"(, "20002": )" + Body(2, 6) + "}}"));
    ASSERT_EQ(contest.lst.size(), 2u);
    EXPECT_EQ(contest.lst[0]->m_nApplyNO, 2);
    EXPECT_EQ(contest.lst[0]->rankId, 1);
    // A vote reply holds a single entry without a key. Number 1 goes from 4 to 7 votes and passes
    // the 6 of number 2, so the list is sorted again.
    contest.ParseBeautyVoteMsg(*Reply(R"({"bty_data": )" + Body(1, 7) + "}"));
    EXPECT_TRUE(contest.IsNeedUpdateList());
    EXPECT_EQ(contest.lst[0]->m_nApplyNO, 1);
    EXPECT_EQ(contest.GetDataByNo(1)->m_nVote, 7);
    // The flag is put back by hand, as otherwise the next check would see the one set by the first
    // vote.
    contest.SetIsNeedUpdateList(false);
    contest.ParseBeautyVoteMsg(*Reply(R"({"bty_data": )" + Body(3, 1) + "}"));
    EXPECT_FALSE(contest.IsNeedUpdateList()) << "number 3 is not in the list";
    EXPECT_TRUE(contest.GetDataByNo(3));
    bool ended = false;
    // The signal is static and the slot refers to a local variable, so it is cleared before the
    // test ends.
    BeautyMgr::RankRowsEnded.Add([&] { ended = true; });
    contest.ParseBeautyRankMsg(*Reply("{}"));
    BeautyMgr::RankRowsEnded.Clear();
    EXPECT_TRUE(ended);
}

TEST_F(Contest, EqualVotesWithoutTimesRankTheOneReadLaterFirst) {
    BeautyData first, second;
    first.m_nVote = second.m_nVote = 3;
    EXPECT_TRUE(BeautyMgr::VoteBiger(first, second));
    EXPECT_TRUE(BeautyMgr::VoteBiger(second, first));
}

TEST_F(Contest, AVoteForTheOwnEntryIsAlsoAVoteReceived) {
    // The id must be set before the reply is parsed, because it decides which of the votes cast
    // went to the player's own entry.
    UserMgr::i().SetMyUserId(20001);
    contest.ParseGetBeautyVoteInfoMsg(*Reply(R"({"bty_data": {"bty_vote_data_json": {
        "be_voted_data": {"a": {"user_id": 20005, "tickets": 2, "gmt_modified": "2026-06-19 08:00:00"},
                          "b": {"user_id": 20006, "tickets": 1, "gmt_modified": "2026-06-19 12:00:00"}},
        "vote_data": {"c": {"user_id": 20003, "tickets": 1, "gmt_modified": "2026-06-19 09:00:00"},
                      "d": {"user_id": 20001, "tickets": 3, "gmt_modified": "2026-06-19 10:00:00",
                            "head_img": "a%2Fb.png"}}}}})"));
    const auto& cast = contest.GetVoteInfoList();
    ASSERT_EQ(cast.size(), 2u);
    EXPECT_EQ(cast[0]->userId, 20001) << "newest first";
    EXPECT_TRUE(cast[0]->isVoteInfo);
    EXPECT_EQ(cast[0]->m_data->m_userdata->m_strHeadImg, "a/b.png");
    const auto& received = contest.GetBeVotedInfoList();
    // Vote "d" was cast for user 20001, the player, so it is put between the two received votes by
    // its time: 12:00, 10:00, 08:00. It is a second record with isVoteInfo off, since the one in
    // the cast list keeps it on.
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0]->userId, 20006);
    EXPECT_EQ(received[1]->userId, 20001);
    EXPECT_FALSE(received[1]->isVoteInfo);
    EXPECT_EQ(received[1]->m_nVote, 3);
    EXPECT_EQ(received[2]->userId, 20005);
}

TEST_F(Contest, ARefusedSignUpLocksTheSignUpForTheRun) {
    // EnterBeauty empties the pages and resets the prefetch, but the lock from a refused sign-up
    // has to outlast it.
    contest.DoBeautySignUpFail();
    contest.EnterBeauty();
    EXPECT_TRUE(contest.HasParticipateBeauty()) << "kept across visits";
}

}  // namespace
}  // namespace tamsel
