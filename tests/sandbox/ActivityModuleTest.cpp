/*
 * Drives the "activity" and "ppexc" commands through the sandbox and checks the refusal codes,
 * points and items they answer with. Small helpers set the shared clock `now`, unpack the player's
 * activity state from a reply and send a signed payment. The tests that need a running festival
 * put the clock on 15 June 2026 before their first call, because the rows on offer depend on the
 * date. Control lines bring about what play would have to earn first, such as bones paid or points
 * held.
 */
#include "sandbox/modules/activities/Activity.h"
#include "sandbox/modules/bag/Inventory.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

class Activities : public SandboxTest {
protected:
    void At(const char* date) { now = static_cast<double>(ParseDate(date)); }

    Json State(const Json& reply) { return reply["activity_data"]["activity_data_json"]; }

    /// 60 bones, doubled as the first purchase: 120.
    Json Buy(const std::string& orderId) {
        // The text is dumped once and sent as it is, because the signature is the MD5 of exactly
        // these bytes; dumping it again elsewhere could drift from what was signed.
        const std::string note = Json{{"order_id", orderId}, {"item_id", "70100101"}}.dump();
        return Call("pay", 4, {{"signature", Md5(note)}, {"signed_data", note}});
    }
};

TEST_F(Activities, FollowTheCalendar) {
    // In these cases a festival fills the first 21 days of a month and a period is a week of it:
    // day 8 opens period 2 and day 21 still belongs to period 3. From the 22nd day and period are
    // 0 and start already names the next festival, across the year's end too.
    const struct {
        const char* now;
        bool running;
        int day, period;
        const char* start;
    } cases[] = {
        {"2026-06-01 00:00:00", true, 1, 1, "2026-06-01"},  {"2026-06-07 23:59:59", true, 7, 1, "2026-06-01"},
        {"2026-06-08 00:00:00", true, 8, 2, "2026-06-01"},  {"2026-06-21 23:59:59", true, 21, 3, "2026-06-01"},
        {"2026-06-22 00:00:00", false, 0, 0, "2026-07-01"}, {"2026-12-28 10:00:00", false, 0, 0, "2027-01-01"},
    };
    for (const auto& [date, running, day, period, start] : cases) {
        const Festival festival = FestivalAt(ParseDate(date));
        EXPECT_EQ(festival.running, running) << date;
        EXPECT_EQ(festival.day, day) << date;
        EXPECT_EQ(festival.period, period) << date;
        EXPECT_EQ(FormatDate(festival.start, "%Y-%m-%d"), start) << date;
    }
}

TEST_F(Activities, PayARowOnceAndOnlyWithinReach) {
    At("2026-06-15 10:00:00");
    EXPECT_EQ(RetType(Call("activity", 4, {{"id", "121"}})), 3);  // nothing bought yet
    // Records 60 bones as paid without a purchase, which is what turns the refusal 3 above into a
    // payment of the same row.
    Control("activity paid 60");
    EXPECT_EQ(RetType(Call("activity", 4, {{"id", "101"}})), NoRecord);  // another week's
    const Json paid = Call("activity", 4, {{"id", "121"}});
    EXPECT_EQ(RetType(paid), 0);
    EXPECT_EQ(Text(State(paid), "exchanged"), "121");
    EXPECT_EQ(Int(State(paid), "act_point"), 20);
    EXPECT_TRUE(paid.contains("bag_data"));
    EXPECT_EQ(RetType(Call("activity", 4, {{"id", "121"}})), 2);
}

TEST_F(Activities, OpenOneBoxOrTwoWithTheCard) {
    At("2026-06-15 10:00:00");
    const Json first = Call("activity", 16, {{"id", "2"}});
    EXPECT_EQ(Text(State(first), "act_chrise_box"), "2");
    EXPECT_TRUE(first.contains("bag_data") && first.contains("user_data"));
    EXPECT_EQ(RetType(Call("activity", 16, {{"id", "2"}})), 2);
    // Without the card one box is the limit, so a second, different box gets 6, while a box
    // already opened gets 2.
    EXPECT_EQ(RetType(Call("activity", 16, {{"id", "3"}})), 6);
    EXPECT_EQ(RetType(Call("activity", 16, {{"id", "4"}})), BadRequest);
    Control("set user vip 300");
    Control("set user extreme_card_expire 2027-01-01");
    EXPECT_EQ(Text(State(Call("activity", 16, {{"id", "3"}})), "act_chrise_box"), "2,3");
    // Box 1 was never opened, but boxes 2 and 3 have used up both openings that the card allows.
    EXPECT_EQ(RetType(Call("activity", 16, {{"id", "1"}})), 6);
}

TEST_F(Activities, GiveTheTicketOnceADate) {
    At("2026-06-15 10:00:00");
    EXPECT_EQ(RetType(Call("activity", 15)), 0);
    EXPECT_EQ(RetType(Call("activity", 15)), 2);
    // Only 22 hours after the first ticket: the calendar date decides, not a full day's wait.
    At("2026-06-16 08:00:00");
    EXPECT_EQ(RetType(Call("activity", 15)), 0);
    At("2026-06-25 08:00:00");
    EXPECT_EQ(RetType(Call("activity", 15)), 1);  // between festivals
}

TEST_F(Activities, SpendPointsAndCountFinds) {
    At("2026-06-15 10:00:00");
    EXPECT_EQ(RetType(Call("activity", 3, {{"id", "301"}})), 3);
    // Twenty finds count on one date and the next is refused with 3. They also earn the points for
    // the swap below, which was refused with 3 while there were none.
    for (int find = 0; find < 20; ++find) EXPECT_EQ(RetType(Call("activity", 9)), 0);
    EXPECT_EQ(RetType(Call("activity", 9)), 3);
    const Json swapped = Call("activity", 3, {{"id", "301"}});
    EXPECT_EQ(Int(State(swapped), "act_point"), 10);
    EXPECT_EQ(RetType(Call("activity", 3, {{"id", "121"}})), NoRecord);  // no swap
}

TEST_F(Activities, RaceOnceADayAndPayByThePlace) {
    At("2026-06-15 10:00:00");
    // Fixes the outcome of the race. The second pair, 20,1, is what entry 2 later shows as rand 1,
    // so the pick of 2 below comes in first.
    Control("activity race 40,2 20,1 50,3 58,4");
    EXPECT_EQ(RetType(Call("activity", 18)), 2);  // no pick
    EXPECT_EQ(Int(State(Call("activity", 17, {{"lz_number", "2"}})), "lz_date"), 15);
    EXPECT_TRUE(Call("activity", 1)["act_longzhou"].empty());  // not before the race
    EXPECT_EQ(RetType(Call("activity", 17, {{"lz_number", "5"}})), BadRequest);
    At("2026-06-15 18:30:00");
    // At 18:30 picks are closed and the result is listed, but the reward waits until 19:00 and
    // answers 5 until then.
    EXPECT_EQ(RetType(Call("activity", 17, {{"lz_number", "1"}})), 4);
    EXPECT_EQ(Int(Call("activity", 1)["act_longzhou"]["15"]["2"], "rand"), 1);
    EXPECT_EQ(RetType(Call("activity", 18)), 5);
    At("2026-06-15 19:00:00");
    const Json won = Call("activity", 18);
    EXPECT_EQ(Int(won["money_data"], "add_game_money"), 300);
    EXPECT_EQ(Int(State(won), "lz_reward"), 1);
    // Code 2 stands for nothing to claim: it is given both without a pick and after the reward was
    // taken.
    EXPECT_EQ(RetType(Call("activity", 18)), 2);
}

TEST_F(Activities, PayTheOffersThatNoPageListsOnce) {
    At("2026-06-15 10:00:00");
    // A forced balance does not count as bones bought: the gift 601, which asks for 100 bought, is
    // still refused further down.
    Control("set bones 100");
    const Json bought = Call("activity", 8, {{"id", "401"}});
    EXPECT_EQ(Int(State(bought), "act_point"), 30);
    EXPECT_EQ(RetType(Call("activity", 8, {{"id", "401"}})), 2);
    EXPECT_EQ(RetType(Call("activity", 8, {{"id", "601"}})), NoRecord);  // a gift, not a purchase

    EXPECT_EQ(RetType(Call("activity", 10, {{"id", "601"}})), 3);  // 100 bones bought first
    Control("activity paid 100");
    EXPECT_TRUE(Call("activity", 10, {{"id", "601"}}).contains("bag_data"));

    // Rows taken by commands 8, 10 and 11 land in one list, in the order taken and joined by
    // underscores; the list of opened boxes uses commas instead.
    EXPECT_EQ(Text(State(Call("activity", 11, {{"id", "501"}})), "exchanged"), "401_601_501");
    EXPECT_EQ(RetType(Call("activity", 11, {{"id", "501"}})), 2);

    EXPECT_EQ(RetType(Call("activity", 7)), 3);  // thirty minutes online first
    // The loop leaves the clock alone, so it is the thirty polls that make up the thirty minutes
    // online.
    for (int minute = 0; minute < 30; ++minute) Call("ping_pong", 2);
    EXPECT_EQ(Int(State(Call("activity", 7)), "online_package_id"), 201);
    EXPECT_EQ(RetType(Call("activity", 7)), 2);
    EXPECT_EQ(RetType(Call("activity", 5, {{"id", "1"}})), 1);  // no summer activity here
}

TEST_F(Activities, TakeTheRecordsHandedInWhole) {
    At("2026-06-15 10:00:00");
    std::vector<std::string> keys;
    for (int k = 0; k < 6; ++k) {
        // The reply is held in a variable because items() refers into it; looping over a temporary
        // would leave the loop reading a destroyed object.
        const Json given = Control("give 61201001");
        for (const auto& [key, entry] : given["bag_data"].items()) keys.push_back(key);
    }
    // Fatal on failure, since the calls below index keys up to 5.
    ASSERT_EQ(keys.size(), 6u);
    const auto handIn = [this](const std::vector<std::string>& given) {
        std::string joined;
        for (const std::string& key : given) joined += (joined.empty() ? "" : ",") + key;
        return Call("activity", 14, {{"id", "701"}, {"item_id", joined}});
    };
    EXPECT_EQ(RetType(handIn({keys[0], keys[1], keys[2], keys[3]})), 3);  // five asked for
    // Five entries but four different records: a key named twice is refused outright instead of
    // being counted twice.
    EXPECT_EQ(RetType(handIn({keys[0], keys[0], keys[1], keys[2], keys[3]})), BadRequest);
    EXPECT_EQ(Int(State(handIn({keys[0], keys[1], keys[2], keys[3], keys[4]})), "act_point"), 10);
    // keys[5] is still in the bag, but the other four went with the hand-in above, so the whole
    // request fails.
    EXPECT_EQ(RetType(handIn({keys[0], keys[1], keys[2], keys[3], keys[5]})), NoItem);  // given up already
}

TEST_F(Activities, ExchangePointsWithinTheirLimits) {
    Control("ppexc points 100");
    EXPECT_EQ(RetType(Call("ppexc", 2, {{"id", "1"}})), NoBones);  // two paid bones
    Control("set bones 50");
    EXPECT_EQ(RetType(Call("ppexc", 2, {{"id", "9"}})), NoRecord);
    for (int time = 1; time <= 3; ++time) {
        const Json reply = Call("ppexc", 2, {{"id", "1"}});
        ASSERT_EQ(RetType(reply), 0) << time;
        EXPECT_EQ(Int(reply["ppexc"]["data"]["data"], "1"), time);
        EXPECT_TRUE(reply.contains("bag_data"));
        if (time == 1) {
            EXPECT_EQ(RetType(Call("ppexc", 2, {{"id", "1"}})), 2);  // 40 points left, 60 needed
            // One exchange takes 60 points, so 100 leaves 40 and the second try fails. With 200
            // the two remaining exchanges are covered, and at least 80 points are left, so the
            // last refusal comes from the limit of three.
            Control("ppexc points 200");
        }
    }
    EXPECT_EQ(RetType(Call("ppexc", 2, {{"id", "1"}})), 1);  // three at most
}

TEST_F(Activities, PaymentsEarnPointsOfBothKinds) {
    At("2026-06-15 10:00:00");
    ASSERT_EQ(RetType(Buy("a")), 0);
    EXPECT_EQ(Int(State(Call("activity", 1)), "pay_point"), 120);
    EXPECT_EQ(Int(Call("ppexc", 1)["ppexc"], "paypoint"), 120);
    // The day after the festival its points read 0; the same payment had counted 120 for it and
    // 120 for the exchange.
    At("2026-06-22 10:00:00");
    EXPECT_EQ(Int(State(Call("activity", 1)), "pay_point"), 0);
}

}  // namespace
}  // namespace sandbox
