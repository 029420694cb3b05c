/*
 * Checks the street from the outside, through the requests a client sends and the control lines a
 * tester types. Module "street" answers with a block of houses by plate or with players near a
 * position, and module "user" shows what the same actions left in the player's record. Most
 * expected plates follow from one layout: the population fills the plates from 10000 up, and
 * players stand behind it or keep a plate inside it. The fixture builds a new server and registers
 * one player before a test body runs, so tests share no state. Some tests stop and start the
 * server to see what the stored data keeps.
 */
#include "sandbox/modules/bag/Inventory.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

using Street = SandboxTest;

/// What the game sends for the block that starts at a plate.
Fields BlockAt(int start) {
    // Only the start plate varies, so two blocks differ because of that plate or because the
    // server's state has changed in between.
    return {{"start_plate", std::to_string(start)},
            {"find_rq_cnt", "-1"},
            {"find_rq_plate", "-1"},
            {"pets_id", "0"},
            {"main_pets_type", "0"},
            {"main_pets_clothes", ""},
            {"pos_x", "0"},
            {"pos_y", "0"},
            {"try_total_cnt", "5"},
            {"last_rq_val", "0"}};
}

// Keeps the order of the reply. A comparison with Range therefore also catches a gap, a repeated
// plate or houses out of order.
std::vector<int> Plates(const Json& block) {
    std::vector<int> plates;
    for (const Json& house : block["street_data"]) plates.push_back(Int(house, "plate"));
    return plates;
}

// Both ends count: Range(10120, 10128) is nine plates. Plates listed in `without` are left out.
std::vector<int> Range(int first, int last, std::vector<int> without = {}) {
    std::vector<int> plates;
    for (int plate = first; plate <= last; ++plate)
        if (std::ranges::count(without, plate) == 0) plates.push_back(plate);
    return plates;
}

TEST_F(Street, ThePopulationLivesFromTheFirstPlateAndNewPlayersAfterIt) {
    // The population takes 128 plates, 10000 to 10127, so the fixture's player, registered after
    // it, gets 10128.
    EXPECT_EQ(Int(Call("user", 1)["user_data"], "plate"), FirstPlate + 128);
    const Json first = Call("street", 1, BlockAt(FirstPlate));
    EXPECT_EQ(RetType(first), 0);
    // A block holds at most twenty houses, hence 10000 to 10019 although the street goes on to
    // 10128.
    EXPECT_EQ(Plates(first), Range(10000, 10019));
    EXPECT_EQ(Int(first, "min_plate"), 10000);
    EXPECT_EQ(Int(first, "max_plate"), 10128);
    EXPECT_EQ(Int(first, "last_rq_val"), 0);
    EXPECT_EQ(Int(first, "start_plate"), 10000);
    // Near the end of the street a block is cut short, and a start behind the last house gives an
    // empty one instead of a refusal.
    EXPECT_EQ(Plates(Call("street", 1, BlockAt(10120))), Range(10120, 10128));
    EXPECT_EQ(Plates(Call("street", 1, BlockAt(10140))), std::vector<int>());
    // Registering a second player lengthens the street, so this has to come after the checks that
    // expect 10128 as the last plate.
    EXPECT_EQ(Int(CallAs(NewPlayer().id, "user", 1)["user_data"], "plate"), FirstPlate + 129);

    // A record is whole: the first is the official account, and every house has a body and a dog.
    EXPECT_EQ(Int(first["street_data"][0], "user_id"), OfficialUserId);
    for (const Json& house : first["street_data"]) {
        const Json& extras = house["user_data_json"];
        EXPECT_EQ(Text(extras["street"]["house"], "item_id").substr(0, 3), "417") << house.dump();
        EXPECT_FALSE(Text(extras["street"]["house"], "expire").empty());
        EXPECT_NE(Int(house, "main_pets_id"), 0);
        EXPECT_TRUE(house.contains("nick_name") && house.contains("user_level"));
    }
    // The later accounts are neighbours, who have names of their own and can be visited.
    const Json& neighbour = first["street_data"][12];
    // Index 12 is plate 10012. The ids below OfficialUserId + ResidentCount belong to the official
    // account and the residents, so this also shows that they end before that plate.
    EXPECT_GE(Int(neighbour, "user_id"), OfficialUserId + ResidentCount);
    EXPECT_NE(Text(neighbour, "nick_name"), Text(first["street_data"][13], "nick_name"));
    const Json visit = Call("user", 3, {{"t_user_id", Text(neighbour, "user_id")}});
    EXPECT_EQ(RetType(visit), 0);
    EXPECT_FALSE(visit["pets_data"].empty());
}

TEST_F(Street, APlayerMovedAmongThePopulationKeepsThePlateInEitherOrder) {
    for (const bool sizeFirst : {true, false}) {
        if (sizeFirst) Control("street population 60");
        // Plate 10025 lies inside the population's range, so a house of the population has to make
        // room whichever command comes first.
        EXPECT_EQ(Int(Control("set user plate 10025")["user_data"], "plate"), 10025);
        if (!sizeFirst) Control("street population 60");
        const Json block = Call("street", 1, BlockAt(10020));
        EXPECT_EQ(Plates(block), Range(10020, 10039)) << sizeFirst;
        // Sixty houses and the player's make 61, and with no gap they end at 10060. A lost house
        // would give 10059.
        EXPECT_EQ(Int(block, "max_plate"), 10060) << sizeFirst;
        EXPECT_EQ(Plates(Call("street", 1, BlockAt(10060))), std::vector<int>{10060});
        // Counts the player's houses in the block: 0 would mean that the population took the
        // plate, 2 that one player was listed twice.
        int mine = 0;
        for (const Json& house : block["street_data"]) mine += Int(house, "user_id") == me.id;
        EXPECT_EQ(mine, 1);
        // Leaves the population's range again, so that the next pass starts from outside. After
        // the last pass the player stays on 10300, which the checks below the loop rely on.
        Control("set user plate 10300");
    }
    // A second player on the same plate trades houses with the first. New players come after every house.
    const Player other = NewPlayer();
    const int given = Int(CallAs(other.id, "user", 1)["user_data"], "plate");
    // The next plate follows the highest one in use, 10300, and not the end of the population at
    // 10060.
    EXPECT_EQ(given, 10301);
    EXPECT_EQ(Int(Control(fmt::format("as {} set user plate 10300", other.id))["user_data"], "plate"), 10300);
    // The first player now has the plate that the second one gave up, so no plate is shared and
    // none is left empty by the trade.
    EXPECT_EQ(Int(Call("user", 1)["user_data"], "plate"), given);
    // The population can grow again, beyond what it was at first, and never onto a player's plate.
    Control("street population 300");
    const Json block = Call("street", 1, BlockAt(10300));
    // Three hundred houses fill 10000 to 10299 exactly, right up to the two players, so the last
    // plate stays 10301.
    EXPECT_EQ(Plates(block), (std::vector<int>{10300, 10301}));
    EXPECT_EQ(Int(block["street_data"][0], "user_id"), other.id);
    EXPECT_EQ(Int(block, "max_plate"), 10301);
    // The official account cannot be given another plate. The refusal of a control line reaches
    // the test as an exception, not as a reply with a ret_type.
    EXPECT_THROW(Control(fmt::format("as {} set user plate 10400", OfficialUserId)), std::runtime_error);
}

TEST_F(Street, AGrownPopulationLeavesAJustRegisteredPlayerAlone) {
    // The player registered at 10128, in the way of a population that now needs 200 plates.
    Control("street population 200");
    // The restart makes the server work from what it stored, so a plate that was right only in
    // memory would show up below.
    server.Stop();
    server.Start();
    const int mine = Int(Call("user", 1)["user_data"], "plate");
    std::map<int, int> owners;
    // The step equals the size of a full block, so no house is read twice and a failed emplace
    // means two houses on one plate.
    for (int start = 10000; start <= 10220; start += 20) {
        const Json block = Call("street", 1, BlockAt(start));
        for (const Json& house : block["street_data"])
            EXPECT_TRUE(owners.emplace(Int(house, "plate"), Int(house, "user_id")).second) << house.dump();
    }
    // Two hundred houses and the player's, on as many different plates.
    EXPECT_EQ(owners.size(), 201u);
    // Comes after the size check because operator[] would add an entry for a missing plate, with
    // owner 0.
    EXPECT_EQ(owners[mine], me.id) << mine;
    EXPECT_EQ(Int(Call("user", 1)["user_data"], "plate"), mine);
}

TEST_F(Street, EveryoneInTheStreetGoesByANameOfTheirOwnThatARestartKeeps) {
    // A player who took the first neighbour's name before the street was laid out, and a population larger than the
    // first set of names.
    Control("set user nick_name U3VubnkgUGF3cw==");  // "Sunny Paws"
    Control("street population 600");
    // Walks the whole street and maps each decoded name to its owner. A text that is not valid
    // Base64 counts as the empty name, so two of them would collide and fail like any other
    // repeated name.
    const auto names = [&] {
        std::map<std::string, int> owners;
        // With 601 houses the last plate is 10600; the walk goes one block further.
        for (int start = 10000; start <= 10620; start += 20) {
            const Json block = Call("street", 1, BlockAt(start));
            for (const Json& house : block["street_data"]) {
                const std::string name = FromBase64(Text(house, "nick_name")).value_or("");
                EXPECT_TRUE(owners.emplace(name, Int(house, "user_id")).second) << name << " twice";
            }
        }
        return owners;
    };
    const std::map<std::string, int> before = names();
    EXPECT_EQ(before.size(), 601u);
    EXPECT_EQ(before.at("Sunny Paws"), me.id);
    // The player had the name first, so the neighbour who would have carried it gets a number
    // behind it.
    EXPECT_EQ(before.at("Sunny Paws 2"), OfficialUserId + ResidentCount);
    EXPECT_TRUE(before.contains("Rosy Acorn")) << "a name of the second set";
    server.Stop();
    server.Start();
    // Compares owners as well as names, so two neighbours who swapped names over the restart would
    // fail too.
    EXPECT_EQ(names(), before);
}

TEST_F(Street, NearPlayersComeWithTheirDressedDogsAndSomeHaveBeenAwayTooLong) {
    Control("street population 40");
    int stale = 0, entries = 0;
    for (int call = 0; call < 6; ++call) {
        const Json reply = Call("street", 2, {{"pos_x", "3120000"}, {"pos_y", "12150000"}});
        ASSERT_EQ(RetType(reply), 0);
        EXPECT_EQ(reply["near"].size(), 8u);
        EXPECT_EQ(reply["user_data"].size(), 6u);
        for (const auto& [key, entry] : reply["near"].items()) {
            ++entries;
            // The two lists of a reply never share a player, and the asking player is not among
            // the near ones.
            EXPECT_FALSE(reply["user_data"].contains(key));
            EXPECT_NE(key, std::to_string(me.id));
            const Json& user = entry["user_data"];
            EXPECT_EQ(Int(entry["pets_data"], "pets_id"), Int(user, "main_pets_id"));
            // A few kilometres away: a degree of latitude is about 111 km.
            const double north = (Int(user, "pos_x") - 3120000) / 100000.0 * 111.32;
            // Positions are degrees times 100000, so 3120000 is 31.2 degrees north. A degree of
            // longitude shrinks with the cosine of the latitude, here to about 95 km; without that
            // factor the eastward distance would come out too long.
            const double east = (Int(user, "pos_y") - 12150000) / 100000.0 * 111.32 * std::cos(31.2 * 3.14159 / 180);
            // Allows 0.95 to 5.05 km: neighbours live one to five kilometres away, with a little
            // room for rounding.
            EXPECT_NEAR(std::hypot(north, east), 3, 2.05) << user.dump();
            stale += now - ParseDate(Text(entry, "gmt_modified")) > 3 * Day;
        }
    }
    // Of the 48 entries read above, some but not all must be more than three days old.
    EXPECT_GT(stale, 0);
    EXPECT_LT(stale, entries);

    // A neighbour stays where the sandbox or a test put it.
    const std::string neighbour = std::to_string(OfficialUserId + 20);
    Control("as " + neighbour + " set user pos_x 3122700");
    // A reply need not list this neighbour, so several are asked for and the position is compared
    // wherever the id turns up.
    for (int call = 0; call < 8; ++call) {
        const Json reply = Call("street", 2, {{"pos_x", "0"}, {"pos_y", "0"}});
        for (const char* list : {"near", "user_data"})
            if (reply[list].contains(neighbour)) {
                EXPECT_EQ(Int(reply[list][neighbour]["user_data"], "pos_x"), 3122700);
            }
    }
}

TEST_F(Street, ADeviceThatCannotSayWhereItIsFindsItsNeighboursAroundNowhere) {
    Control("street population 10");
    // The smallest 32-bit integer on both axes stands for an unknown position. The neighbours are
    // then laid around 0, at most 5000 units or 0.05 degrees away on either axis, and no sum with
    // the extreme value may reach them.
    const Json reply = Call("street", 2, {{"pos_x", "-2147483648"}, {"pos_y", "-2147483648"}});
    EXPECT_EQ(reply["near"].size(), 8u);
    for (const auto& [key, entry] : reply["near"].items())
        for (const char* axis : {"pos_x", "pos_y"}) EXPECT_LE(std::abs(Int(entry["user_data"], axis)), 5000);
}

TEST_F(Street, ADeviceAtNoPlaceLeavesThePlayerWhereTheRecordHasHim) {
    Control("set user pos_x 3120000");
    Control("set user pos_y 12150000");
    // Zero on both axes means no position. Both requests that carry one are tried, and neither may
    // overwrite the stored place.
    const Fields nowhere{{"pos_x", "0"}, {"pos_y", "0"}};
    Call("user", 1, nowhere);
    Call("street", 2, nowhere);
    EXPECT_EQ(Int(Call("user", 1)["user_data"], "pos_x"), 3120000);
    // A real position is still taken over, so the check above does not pass merely because
    // positions are ignored.
    Call("street", 2, {{"pos_x", "3130000"}, {"pos_y", "12150000"}});
    EXPECT_EQ(Int(Call("user", 1)["user_data"], "pos_x"), 3130000);
}

TEST_F(Street, TheOutsideOfAHouseIsWhatStandsInTheStreetAndTheDogsClothesWhatTheyWear) {
    Control("give 41800101");
    // The bag is read because the request to change the outside must name the entry's idx along
    // with the item.
    const Json bag = Call("bag", 1, {{"t_user_id", std::to_string(me.id)}});
    std::string fence;
    for (const auto& [key, entry] : bag["bag_data"]["bag_data_json"].items())
        if (Text(entry, "item_id") == "41800101") fence = Text(entry, "idx");
    ASSERT_FALSE(fence.empty());
    EXPECT_TRUE(Call("user", 1)["user_data"]["user_data_json"]["street"].empty());
    Call("bag", 6, {{"changed_paints", "41800101_" + fence + "_(0, 0, 0)_(0, 0, 0)_16"}});
    const Json street = Call("user", 1)["user_data"]["user_data_json"]["street"];
    EXPECT_EQ(Text(street["fence"], "item_id"), "41800101");
    // Only the part that was changed is recorded; the house body does not appear beside the fence.
    EXPECT_FALSE(street.contains("house"));

    Control("dress 10100001");
    // The number is a time in days from now, so this piece expired two days ago. It must still be
    // listed, with its date.
    Control("dress 10300001 -2");
    const std::vector<std::string> worn =
        Split(Text(Call("user", 1)["user_data"]["user_data_json"], "main_pets_clothes"), '_');
    // The text is a flat row of item and expiry date, so two pieces make four parts. The assertion
    // protects the indexing below.
    ASSERT_EQ(worn.size(), 4u);
    EXPECT_EQ(worn[0], "10100001");
    EXPECT_GT(ParseDate(worn[1]), now);
    EXPECT_EQ(worn[2], "10300001");
    // The clock stands at 2024-05-15 12:00:00 unless a test moves it, so this is 2024-05-13
    // 12:00:00.
    EXPECT_EQ(worn[3], FormatDate(static_cast<Time>(now.load()) - 2 * Day));
}

TEST_F(Street, SomeNeighboursWearClothesOrDecorationsWhoseTimeIsOver) {
    int expiredClothes = 0, expiredParts = 0, dressed = 0;
    for (int start = FirstPlate; start < FirstPlate + 128; start += 20) {
        const Json block = Call("street", 1, BlockAt(start));
        for (const Json& house : block["street_data"]) {
            const std::vector<std::string> pairs = Split(Text(house["user_data_json"], "main_pets_clothes"), '_');
            dressed += !pairs.empty();
            // Dates sit at the odd places, each behind its item, so the walk starts at 1 and goes
            // in twos.
            for (std::size_t k = 1; k < pairs.size(); k += 2) expiredClothes += ParseDate(pairs[k]) < now;
            for (const auto& [slot, part] : house["user_data_json"]["street"].items())
                expiredParts += ParseDate(Text(part, "expire")) < now;
        }
    }
    EXPECT_GT(dressed, 100);
    EXPECT_GT(expiredClothes, 0);
    EXPECT_GT(expiredParts, 0);
}

TEST_F(Street, AQuestionCountsAndBringsAnEventOfOneToFour) {
    std::set<int> events;
    for (int ask = 1; ask <= 30; ++ask) {
        const Json reply = Call("user", 15, {{"user_id", std::to_string(me.id)}});
        EXPECT_EQ(Int(reply, "question_mark_cnt"), ask);
        EXPECT_EQ(Int(reply["user_data"]["user_data_json"], "question_mark_cnt"), ask);
        events.insert(Int(reply, "question_event_id"));
    }
    // Thirty questions must bring up all four events and no other. The fixture's fixed seed is
    // there for draws like these.
    EXPECT_EQ(events, (std::set<int>{1, 2, 3, 4}));
    Control("street next question 5");
    EXPECT_EQ(Int(Call("user", 15), "question_event_id"), 5);
    // The forced event, which lies outside the usual four, holds for one question only.
    EXPECT_LE(Int(Call("user", 15), "question_event_id"), 4);
    Control("skip 1d");
    // The count starts again on a new day, and this question is already the first of it.
    EXPECT_EQ(Int(Call("user", 15), "question_mark_cnt"), 1);
}

TEST_F(Street, ThreeCasesADayFillThePurseOrTheBag) {
    Control("set gold 100");
    Control("street next case 60a00101 300");
    const Json gold = Call("user", 16);
    // The case adds its 300 to the 100 already in the purse.
    EXPECT_EQ(Int(gold["money_data"], "game_money"), 400);
    EXPECT_EQ(Int(gold["user_data"]["user_data_json"], "street_treasure_cnt"), 1);
    Control("street next case 20100102");
    const Json food = Call("user", 16);
    ASSERT_EQ(food["bag_data"].size(), 1u);
    EXPECT_EQ(Text(food["bag_data"].begin().value(), "item_id"), "20100102");
    EXPECT_EQ(RetType(Call("user", 16)), 0);
    const Json fourth = Call("user", 16);
    EXPECT_NE(RetType(fourth), 0);
    // RetType folds ret_val and ret_type into one number, so the raw ret_val of a refusal is
    // checked once by itself.
    EXPECT_EQ(Int(fourth, "ret_val"), 1);
    Control("skip 1d");
    EXPECT_EQ(RetType(Call("user", 16)), 0);
}

TEST_F(Street, ACaseIsRefusedWithAFullBagAndNotCounted) {
    // The cards' tab has fifteen slots, and the starting bag fills one.
    for (int card = 0; card < 14; ++card) Control("give 60300001");
    EXPECT_EQ(RetType(Call("user", 16)), BagFull);
    Control("empty bag");
    const Json opened = Call("user", 16);
    EXPECT_EQ(RetType(opened), 0);
    // This is 1 and not 2, so the refused attempt did not use up one of the day's three cases.
    EXPECT_EQ(Int(opened["user_data"]["user_data_json"], "street_treasure_cnt"), 1);
}

/// A data folder from the days when plates began at 1001, and the street had no population.
class OldFolder : public SandboxTest {
protected:
    OldFolder()
        : SandboxTest([](Registry& add) {
              // Runs inside the server, where the stored records can be changed directly. Users
              // are numbered from 1001 in the order they are listed, the counter is set to the
              // last number given, and the documents on population and plates are emptied, so that
              // the next start finds only the old layout.
              add.Control("make old", "", [](Request& r) {
                  for (int plate = 1001; const User& user : r.Users()) user.Data()["plate"] = plate++;
                  r.Doc("counters")["plate"] = 1000 + static_cast<int>(r.Users().size());
                  r.Doc("population").clear();
                  r.Doc("plates").clear();
              });
          }) {}
};

TEST_F(OldFolder, MovesEveryHouseUpOnceAndThePopulationAroundThePlayers) {
    Control("make old");
    // The first start moves the houses and the second must leave them alone. The player is the
    // ninth user, so old plate 1009 becomes 10008.
    for (int start = 0; start < 2; ++start) {
        server.Stop();
        server.Start();
        EXPECT_EQ(Int(Call("user", 1)["user_data"], "plate"), 10008);
    }
    const Json block = Call("street", 1, BlockAt(10000));
    EXPECT_EQ(Plates(block), Range(10000, 10019));
    EXPECT_EQ(Int(block["street_data"][7], "user_id"), OfficialUserId + 7);
    EXPECT_EQ(Int(block["street_data"][8], "user_id"), me.id);
    // The 128 houses of the population and the player's fill 10000 to 10128, the same length as in
    // a new folder, and the next player gets 10129.
    EXPECT_EQ(Int(block, "max_plate"), 10128);
    EXPECT_EQ(Int(CallAs(NewPlayer().id, "user", 1)["user_data"], "plate"), 10129);
}

}  // namespace
}  // namespace sandbox
