// The stand-in's travel board: paying the entry, the events laid on a board, a landing answered once, the shops,
// the power refill, combining, the score and the resume.
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

constexpr char EgyptTicket[] = "61300001";

class Travel : public SandboxTest {
protected:
    // Fixes the purse and the power, so that tests can expect exact amounts: 50 power less one
    // roll is 48, and a prize of 30 coins leaves exactly 30.
    Travel() {
        Control("set power 50");
        Control("set gold 0");
        Control("set bones 0");
    }

    // Hands out three tickets first, of which an entry on map 1 takes two. A test can therefore
    // enter again without preparing anything.
    Json EnterByTicket(int map = 1) {
        const Json ticket = Control(fmt::format("give {} 3", EgyptTicket))["bag_data"].front();
        return Call("travel", 2,
                    {{"map_id", std::to_string(map)},
                     {"enter_type", "2"},
                     {"item_id", EgyptTicket},
                     {"idx", std::to_string(Int(ticket, "idx"))}});
    }
    Json EnterByBones(int map = 1) {
        return Call("travel", 2, {{"map_id", std::to_string(map)}, {"enter_type", "1"}, {"item_id", ""}, {"idx", "0"}});
    }
    // `repeat` set to 1 marks a request sent again because its reply was lost; 0 is a landing by a
    // new roll.
    Json Land(int check, int repeat = 0) {
        return Call("travel", 1,
                    {{"check_index", std::to_string(check)}, {"type", "0"}, {"repeat", std::to_string(repeat)}});
    }
    static int Power(const Json& reply) { return Int(reply, "power"); }
    int TicketsLeft() {
        int left = 0;
        const Json bag = Call("bag", 1, {{"t_user_id", std::to_string(me.id)}});
        for (const auto& [key, entry] : bag["bag_data"]["bag_data_json"].items())
            if (Text(entry, "item_id") == EgyptTicket) left += Int(entry, "num");
        return left;
    }
};

TEST_F(Travel, AnEntryPaysWithTicketsOrBonesAndLaysAnEventOnEveryCheck) {
    const Json entered = EnterByTicket();
    ASSERT_EQ(RetType(entered), 0);
    EXPECT_EQ(TicketsLeft(), 1);
    const Json& journey = entered["travel_data"];
    EXPECT_EQ(Int(journey, "passed_check"), 0);
    EXPECT_EQ(Int(journey["travel_data_json"], "map_id"), 1);
    const Json& events = journey["travel_data_json"]["init_data"];
    // The checks run from 0 to 33, each stored under its own number.
    ASSERT_EQ(events.size(), 34u);
    std::set<int> colours;
    int shops = 0;
    for (const auto& [check, event] : events.items()) {
        EXPECT_EQ(std::to_string(Int(event, "check_index")), check);
        if (Int(event, "type") == 11) colours.insert(Int(event, "sub_type"));
        if (Int(event, "type") == 9) ++shops;
    }
    // Events of type 11 carry a colour in sub_type, and all seven colours must be somewhere on the
    // board, or some colour cards could not be completed.
    EXPECT_EQ(colours.size(), 7u);
    // Each event of type 9 has a shop behind it, and no shop is laid without one.
    EXPECT_EQ(journey["travel_data_json"]["shop_data"].size(), static_cast<std::size_t>(shops));
    // The first and the last check stay without an event.
    EXPECT_EQ(Int(events["0"], "type"), 0);
    EXPECT_EQ(Int(events["33"], "type"), 0);

    EXPECT_EQ(RetType(EnterByBones()), NoBones);
    Control("set bones 30");
    const Json paid = EnterByBones();
    ASSERT_EQ(RetType(paid), 0);
    // Of the 30 bones 10 are left, so this entry costs 20. Bones are kept in two purses, and only
    // their sum is checked.
    EXPECT_EQ(Int(paid["money_data"], "bind_money") + Int(paid["money_data"], "rmb_money"), 10);
}

TEST_F(Travel, ACountryWithoutABoardOrStillLockedCannotBeEntered) {
    // Enough bones that the refusals below come from the country and not from the price.
    Control("set bones 100");
    EXPECT_EQ(RetType(EnterByBones(2)), 2);  // no board
    EXPECT_EQ(RetType(EnterByBones(3)), 3);  // China from level 5
    EXPECT_EQ(RetType(EnterByBones(9)), NoRecord);
    Control("set level 5");
    EXPECT_EQ(RetType(EnterByBones(3)), 0);
}

TEST_F(Travel, ALandingIsAnsweredOnceWhateverIsSentAgain) {
    ASSERT_EQ(RetType(EnterByTicket()), 0);
    // Fixes the result of the next landing, which would otherwise depend on the event laid there:
    // type 14 with 30 coins.
    Control("travel next 14 30");
    const Json first = Land(4);
    ASSERT_EQ(RetType(first), 0);
    EXPECT_EQ(Int(first, "type"), 14);
    EXPECT_EQ(Int(first, "num"), 30);
    EXPECT_EQ(Power(first), 48);
    EXPECT_EQ(Int(first["money_data"], "game_money"), 30);

    // Its reply was lost: the same request again changes nothing.
    const Json again = Land(4, 1);
    EXPECT_EQ(Int(again, "type"), 14);
    // The repeat gives the first answer again without taking another 2 power or paying another 30
    // coins.
    EXPECT_EQ(Power(again), 48);
    EXPECT_EQ(Int(again["money_data"], "game_money"), 30);

    // Landing there by a later roll finds nothing more, and the dog cannot have got far beyond its farthest check.
    EXPECT_EQ(Int(Land(4), "type"), 0);
    // From check 4 this would be 13 steps, which is refused. A move of 12, as from 10 to 22 in the
    // scoring test, is allowed.
    EXPECT_EQ(RetType(Land(17)), 4);
    EXPECT_EQ(Int(Call("travel", 9)["travel_data"], "passed_check"), 4);
    // The answer can still be repeated after other requests have come in between.
    EXPECT_EQ(Int(Land(4, 1)["money_data"], "game_money"), 30);
}

TEST_F(Travel, AShiftSendsTheDogOnWithoutARoll) {
    ASSERT_EQ(RetType(EnterByTicket()), 0);
    Control("travel next 12 3");
    EXPECT_EQ(Power(Land(5)), 48);
    // The shift of 3 leads from 5 to 8, and that landing costs no power. The next one, on 9, is a
    // roll again and takes 2.
    EXPECT_EQ(Power(Land(8)), 48);  // where the shift took it
    EXPECT_EQ(Power(Land(9)), 46);
}

TEST_F(Travel, ABombBlackensTheDogAndMudDirtiesIt) {
    ASSERT_EQ(RetType(EnterByTicket()), 0);
    const std::string dog = Text(Control(fmt::format("as {} pet add husky", me.id)), "pets_id");
    // Sends the request itself rather than through Land, because the event must strike a
    // particular dog, named in pets_id.
    const auto landOn = [&](int check, const char* result) {
        Control(std::string("travel next ") + result);
        return Call("travel", 1, {{"check_index", std::to_string(check)}, {"type", "0"}, {"pets_id", dog}});
    };
    ASSERT_EQ(Int(landOn(2, "19"), "type"), 19);
    const Json pets = Call("pets", 1, {{"t_user_id", std::to_string(me.id)}});
    // Two hours after the test's clock, which stands at 12:00. Searching the whole text finds the
    // date under whichever dog it is stored.
    EXPECT_NE(pets.dump().find("\"boon_expire\":\"2024-05-15 14:00:00\""), std::string::npos);
    EXPECT_EQ(Int(landOn(3, "22"), "type"), 22);
}

TEST_F(Travel, AMarkEventCostsItsRow) {
    ASSERT_EQ(RetType(EnterByTicket()), 0);
    Control("travel event 3 5 0 0 3");  // the camel ride: 30 coins, forward
    EXPECT_EQ(RetType(Land(3)), NoGold);
    Control("set gold 40");
    // The refusal for want of gold did not use the event up, so the same check can be landed on
    // again and now takes 30 of the 40 coins.
    const Json rode = Land(3);
    EXPECT_EQ(Int(rode, "type"), 12);
    EXPECT_EQ(Int(rode, "event_id"), 3);
    EXPECT_EQ(Int(rode["money_data"], "game_money"), 10);
}

TEST_F(Travel, AShopRowSellsOnceAtItsDiscount) {
    ASSERT_EQ(RetType(EnterByTicket()), 0);
    Control("travel shop 1 1 20501001 25 0.5");
    const Json buy = Call("travel", 5, {{"shop_id", "1"}, {"idx", "1"}});
    EXPECT_EQ(RetType(buy), NoGold);
    // Half of 25 is 12.5, and the fraction is dropped: 12 coins are enough and leave none.
    Control("set gold 12");
    const Json bought = Call("travel", 5, {{"shop_id", "1"}, {"idx", "1"}});
    ASSERT_EQ(RetType(bought), 0);
    EXPECT_EQ(Text(bought, "item_id"), "20501001");
    EXPECT_EQ(Int(bought["money_data"], "game_money"), 0);
    EXPECT_FALSE(bought["bag_data"].empty());
    EXPECT_EQ(RetType(Call("travel", 5, {{"shop_id", "1"}, {"idx", "1"}})), 5);
    // The sold row is removed from the stored journey as well, so a resumed game does not show it
    // again.
    EXPECT_FALSE(Call("travel", 9)["travel_data"]["travel_data_json"]["shop_data"]["1"].contains("1"));
}

TEST_F(Travel, PowerIsRefilledOnceAJourney) {
    ASSERT_EQ(RetType(EnterByTicket()), 0);
    Control("set power 1");
    Control("set bones 8");
    const Json refilled = Call("travel", 6);
    ASSERT_EQ(RetType(refilled), 0);
    // The refill adds 5 to the 1 that was left.
    EXPECT_EQ(Int(refilled["user_data"]["user_data_json"], "power"), 6);
    EXPECT_EQ(RetType(Call("travel", 6)), 6);
}

TEST_F(Travel, AColourCardCombinesOnceItsColoursAreLit) {
    ASSERT_EQ(RetType(EnterByTicket()), 0);
    const Fields card = {{"id", "3"}, {"map_id", "1"}, {"bag_item_data", ""}};  // blue and red: 100 coins
    // Lights one of the two colours that the card needs. With only this one, combining is refused
    // with 7.
    Control("travel next 11 0 1");
    Land(2);
    EXPECT_EQ(RetType(Call("travel", 3, card)), 7);
    Control("travel next 11 0 3");
    Land(5);
    const Json combined = Call("travel", 3, card);
    ASSERT_EQ(RetType(combined), 0);
    EXPECT_EQ(Int(combined["money_data"], "game_money"), 100);
    // A card already combined in this journey has a refusal of its own, 8, and pays nothing more.
    EXPECT_EQ(RetType(Call("travel", 3, card)), 8);

    // A new journey lights its colours anew.
    ASSERT_EQ(RetType(EnterByTicket()), 0);
    EXPECT_EQ(RetType(Call("travel", 3, card)), 7);
}

TEST_F(Travel, ASouvenirSetTakesTheNamedEntriesAndTheCoins) {
    std::vector<std::string> keys;
    for (const char* souvenir : {"30101002", "30101003", "30101004"}) {
        const Json entry = Control(fmt::format("give {}", souvenir))["bag_data"].front();
        // The request names exact bag entries, each as item and idx joined by "_", with commas
        // between them.
        keys.push_back(fmt::format("{}_{}", souvenir, Int(entry, "idx")));
    }
    const Fields set = {{"id", "1"}, {"map_id", "1"}, {"bag_item_data", Join(keys, ",")}};
    EXPECT_EQ(RetType(Call("travel", 3, set)), NoGold);
    // The refusal before this took none of the three souvenirs, or the same request could not
    // succeed now.
    Control("set gold 100");
    const Json made = Call("travel", 3, set);
    ASSERT_EQ(RetType(made), 0);
    EXPECT_EQ(Text(made["bag_data"].front(), "item_id"), "30101011");
    EXPECT_EQ(RetType(Call("travel", 3, set)), 1);  // the souvenirs are gone
}

TEST_F(Travel, AJourneyIsScoredByHowFarItWentAndOnceForItsEnd) {
    ASSERT_EQ(RetType(EnterByTicket()), 0);
    Land(10);
    const Json part = Call("travel", 4, {{"map_id", "1"}});
    EXPECT_EQ(Int(part, "credit"), 10);
    EXPECT_EQ(Int(part, "game_money"), 0);
    int gold = 0;
    // Two landings because the end is out of reach in one: 22 is 12 checks from 10, and 33 is 11
    // more.
    for (const int check : {22, 33}) {
        const Json landed = Land(check);
        ASSERT_EQ(RetType(landed), 0);
        // The events on the way may pay or cost coins, so the purse is noted after the last
        // landing and the reward is measured from there.
        gold = Int(landed["money_data"], "game_money");
    }
    const Json done = Call("travel", 4, {{"map_id", "1"}});
    // The 10 checks scored before do not count again: 33 less 10 gives 23, and reaching the end
    // adds 20.
    EXPECT_EQ(Int(done, "credit"), 23 + 20);
    EXPECT_EQ(Int(done, "game_money"), 150);
    EXPECT_EQ(Text(done, "item_id"), std::string(EgyptTicket) + "_1");
    EXPECT_EQ(Int(done["money_data"], "game_money"), gold + 150);
    // Both the distance and the reward for the end are used up, so asking again gives nothing.
    const Json again = Call("travel", 4, {{"map_id", "1"}});
    EXPECT_EQ(Int(again, "game_money"), 0);
    EXPECT_EQ(Int(again, "credit"), 0);
}

TEST_F(Travel, OnlyAJourneyJustBegunAndNotLeftIsOfferedAgain) {
    const Json none = Call("travel", 9);
    // Before any entry the reply still has its travel_data, but without the fields that mark a
    // journey.
    EXPECT_FALSE(none["travel_data"].contains("passed_check"));
    EXPECT_FALSE(none["travel_data"]["travel_data_json"].contains("map_id"));
    ASSERT_EQ(RetType(EnterByTicket()), 0);
    EXPECT_EQ(Int(Call("travel", 9)["travel_data"], "passed_check"), 0);
    ASSERT_EQ(RetType(Call("travel", 7, {{"map_id", "1"}})), 0);
    // Leaving does not delete the journey; it is marked as left, and a landing is refused from
    // then on.
    EXPECT_EQ(Int(Call("travel", 9)["travel_data"]["travel_data_json"], "is_exit_scene"), 1);
    EXPECT_EQ(RetType(Land(1)), 1);
    EXPECT_EQ(RetType(Call("travel", 8)), 0);
}

}  // namespace
}  // namespace sandbox
