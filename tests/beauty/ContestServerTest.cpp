// The stand-in's contest: weeks by the server's date, the street's entrants and their growing votes, the sign-up's
// and the vote's rules and prices, rank rows and vote records.
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

// Calls the server's commands directly, with no client in between. The tests move its clock with
// At, change its state with Control and read the replies as JSON.
class ContestServer : public SandboxTest {
protected:
    ContestServer() {
        At("2026-06-18 10:00:00");  // a Thursday
        Control("set level 30");
        Control("pet set level 25");
        petId = Int(Control("pet show"), "pets_id");
    }

    // Sets the server's clock, in seconds. It may also go back: the sign-up test moves from
    // Thursday to Wednesday and on again.
    void At(const char* date) { now = static_cast<double>(ParseDate(date)); }
    Json Get(int offset) { return Call("bty", 1, {{"sign_id", std::to_string(offset)}}); }
    Json SignUp() { return Call("bty", 2, {{"pets_id", std::to_string(petId)}, {"clothes", ""}}); }
    /// The owner of an entry, by its number.
    std::string OwnerOf(int number) {
        // Asks for the page that begins just before the number, so the entry is found however long
        // the field is. The entry must exist.
        return std::to_string(
            Int(Get(number - 1)["bty_data"][std::to_string(number)]["bty_data_json"]["user_data"], "user_id"));
    }
    // Without `more` the vote is paid in bones; the fields for a ticket are passed in there.
    // Looking up the owner makes a request of its own before the vote.
    Json Vote(int number, Fields more = {}) {
        Fields fields{{"sign_id", std::to_string(number)}, {"t_user_id", OwnerOf(number)}};
        fields.insert(fields.end(), more.begin(), more.end());
        return Call("bty", 3, fields);
    }

    int petId = 0;
};

TEST_F(ContestServer, PagesTheFieldFromTheOffsetAndSendsTheWholeOfAClosedWeek) {
    Control("bty field 45");
    Json page = Get(0);
    EXPECT_EQ(Int(page, "finished"), 1);
    EXPECT_EQ(page["bty_data"].size(), 20u);
    EXPECT_TRUE(page["bty_data"].contains("20"));
    // Of 45 entries an open week sends at most 20 at a time. From offset 40 only the six from 40
    // to 45 are left.
    page = Get(40);
    EXPECT_EQ(page["bty_data"].size(), 6u) << "40 to 45";
    // Past the end the field is left out of the reply altogether, so a reader must not count on an
    // empty one.
    EXPECT_FALSE(Get(60).contains("bty_data"));
    const Json entry = page["bty_data"]["45"];
    EXPECT_EQ(Int(entry, "sign_id"), 45);
    EXPECT_NE(Int(entry, "id"), 0);
    EXPECT_TRUE(entry["bty_data_json"]["pets_data"].contains("pets_data_json"));
    // From this very moment the week is closed: `finished` turns from 1 to 2 and the limit of 20
    // no longer applies.
    At("2026-06-21 22:00:00");  // Sunday, when the votes end
    page = Get(0);
    EXPECT_EQ(Int(page, "finished"), 2);
    EXPECT_EQ(page["bty_data"].size(), 45u);
}

TEST_F(ContestServer, TheStreetsVotesGrowWithTimeAndStopWhenVotingEnds) {
    Control("bty field 3");
    const int early = Int(Get(0)["bty_data"]["1"], "tickets");
    At("2026-06-20 10:00:00");
    const int later = Int(Get(0)["bty_data"]["1"], "tickets");
    EXPECT_GT(later, early);
    // Monday, after the end of voting. The same question a day later must give the same number.
    At("2026-06-22 10:00:00");
    const int closed = Int(Get(0)["bty_data"]["1"], "tickets");
    At("2026-06-23 10:00:00");
    EXPECT_EQ(Int(Get(0)["bty_data"]["1"], "tickets"), closed);
}

TEST_F(ContestServer, SignsUpOneDogAWeekOnThursdayAndFriday) {
    Control("bty field 2");
    // 12 paid and 8 bound bones make exactly the price of 20, so the entry succeeds only if both
    // kinds count, and the purse must then be empty.
    Control("set bones 12");
    Control("set bound-bones 8");
    At("2026-06-17 10:00:00");
    EXPECT_EQ(RetType(SignUp()), 1) << "Wednesday";
    At("2026-06-18 10:00:00");
    // One level short of what a dog needs. The refusal must cost nothing, or the exact 20 bones
    // would not do for the entry below.
    Control("pet set level 19");
    EXPECT_EQ(RetType(SignUp()), LevelTooLow);
    Control("pet set level 20");
    const Json signedUp = SignUp();
    ASSERT_EQ(RetType(signedUp), 0);
    EXPECT_EQ(Int(signedUp["money_data"], "bone") + Int(signedUp["money_data"], "bind_bone"), 0);
    // Two entries of the street come first, so the player's own gets number 3.
    EXPECT_EQ(Int(Get(0)["bty_data"]["3"]["bty_data_json"]["user_data"], "user_id"), me.id);
    // Enough for a second entry, so that the refusal can only be about the first one.
    Control("set bones 40");
    EXPECT_EQ(RetType(SignUp()), 2) << "entered already";
}

TEST_F(ContestServer, AVoteCostsMoreEveryTenAndATicketCostsNoBones) {
    Control("bty field 5");
    At("2026-06-20 10:00:00");  // Saturday
    Control("set bones 3");
    Control("set bound-bones 50");
    // After 11 votes the next costs 3, which empties the paid purse. After 21 it costs 4, and 3
    // paid bones do not reach although 50 bound ones lie beside them.
    Control("bty count 11");
    // The clock stands still between this reading and the vote, so the street's growing votes
    // cannot disturb the expected difference of one.
    const int before = Int(Get(0)["bty_data"]["2"], "tickets");
    const Json voted = Vote(2);
    ASSERT_EQ(RetType(voted), 0);
    EXPECT_EQ(Int(voted["bty_data"], "tickets"), before + 1);
    EXPECT_EQ(Int(voted["money_data"], "bone"), 0);
    EXPECT_EQ(Int(voted["user_data"]["user_data_json"], "bty_cnt"), 12);
    Control("bty count 21");
    Control("set bones 3");
    EXPECT_EQ(RetType(Vote(2)), NoBones) << "4 paid bones; bound ones do not count";
    // What follows the underscore in the key of the bag's row is the place in the bag, which a
    // ticket vote must name along with the item.
    const std::string key = Control("give 60700001")["bag_data"].begin().key();
    const std::string idx = key.substr(key.find('_') + 1);
    EXPECT_EQ(RetType(Vote(2, {{"item_id", "60700001"}, {"idx", idx}})), 0);
    EXPECT_NE(RetType(Vote(2, {{"item_id", "60700001"}, {"idx", idx}})), 0) << "the ticket is gone";
}

TEST_F(ContestServer, VotesOnlyInTheVotingTimeAndFromLevelFifteen) {
    Control("bty field 2");
    Control("set bones 50");
    // The last minute counts and 22:00 itself does not.
    At("2026-06-21 21:59:00");
    EXPECT_EQ(RetType(Vote(1)), 0);
    At("2026-06-21 22:00:00");
    EXPECT_EQ(RetType(Vote(1)), 1);
    At("2026-06-20 10:00:00");
    Control("set level 14");
    EXPECT_EQ(RetType(Vote(1)), LevelTooLow);
}

TEST_F(ContestServer, RanksByVotesThenTheEarlierChange) {
    Control("bty field 3");
    Control("bty votes 1 5");
    Control("bty votes 2 9");
    Control("bty votes 3 5");
    const Json rows = Call("bty", 4, {{"sign_id", "0"}, {"max_id", "3"}})["bty_data"];
    ASSERT_EQ(rows.size(), 3u);
    std::vector<int> numbers;
    for (const auto& [user, row] : rows.items()) numbers.push_back(Int(row, "sign_id"));
    // The rows are keyed by user and not by rank, so their order says nothing; sorting leaves only
    // the question of which entries came.
    std::ranges::sort(numbers);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));
    At("2026-06-22 10:00:00");
    const Json field = Get(0)["bty_data"];
    EXPECT_EQ(Int(field["2"], "tickets"), 9);
    // Entries 1 and 3 both have 5 votes. Entry 1 got its votes first, so its time of change must
    // be the earlier one, which decides the tie.
    EXPECT_LT(Text(field["1"]["bty_data_json"]["user_data"], "gmt_modified"),
              Text(field["3"]["bty_data_json"]["user_data"], "gmt_modified"));
}

TEST_F(ContestServer, TheVoteRecordsHoldTheVotesCastAndReceived) {
    Control("bty field 4");
    Control("set bones 50");
    // Signed up while it is still Thursday, behind a street of four, so the player's entry is
    // number 5.
    ASSERT_EQ(RetType(SignUp()), 0);
    At("2026-06-20 10:00:00");
    ASSERT_EQ(RetType(Vote(1)), 0);
    ASSERT_EQ(RetType(Vote(5)), 0) << "the player's own entry";
    const Json records = Call("bty", 5)["bty_data"]["bty_vote_data_json"];
    EXPECT_EQ(records["vote_data"].size(), 2u);
    EXPECT_FALSE(records["be_voted_data"].empty()) << "the street's votes for the entry";
}

}  // namespace
}  // namespace sandbox
