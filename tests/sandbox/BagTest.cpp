/*
 * Tests what players do with their belongings: buying, using, selling, dressing, placing furniture
 * and merging. Items come from the shop or from the "give" control, and the helpers turn a
 * returned bag entry into the item_id, idx or key that the next command needs. Expected balances
 * start from a new player's 2000 gold. Calls play `me` unless CallAs names someone else.
 */
#include "sandbox/modules/bag/Inventory.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

class Bags : public SandboxTest {
protected:
    Json Give(const std::string& what) { return Control("give " + what)["bag_data"].front(); }
    Json BagOf(int userId) {
        return Call("bag", 1, {{"t_user_id", std::to_string(userId)}})["bag_data"]["bag_data_json"];
    }
    Json Buy(const std::string& id, int count) {
        return Call("shop", 2, {{"item_id", id}, {"count", std::to_string(count)}});
    }
    int Gold() { return Int(Control("show user")["money_data"], "game_money"); }
    std::string DogId() { return Text(Control("pet show"), "pets_id"); }

    // The entry is only a copy from an earlier reply, so passing the same one twice asks the
    // server for an item that it may no longer hold.
    Json Use(const Json& entry, Fields more = {}) {
        more.insert(more.end(), {{"item_id", Text(entry, "item_id")}, {"idx", Text(entry, "idx")}});
        return Call("bag", 5, more);
    }
};

TEST_F(Bags, StacksCountUpAndPacksDoNot) {
    EXPECT_EQ(Buy("20100101", 3)["bag_data"].size(), 3u);
    const std::string stack = Buy("20501001", 2)["bag_data"].begin().key();
    EXPECT_EQ(Int(Buy("20501001", 3)["bag_data"][stack], "num"), 5);
    // Packs cost 40 and the stacked item 12, so 120 and 60 are taken and 1820 gold remains.
    EXPECT_EQ(Gold(), 2000 - 3 * 40 - 5 * 12);
}

TEST_F(Bags, TheShopRefusesWithoutCharging) {
    Control("set bones 500");
    const struct {
        const char* id;
        int count, retType;
    } cases[] = {{"20100101", 0, 2},      {"20100101", 12, BagFull}, {"20401001", 14, NoGold}, {"70100101", 1, NoItem},
                 {"60100101", 1, NoItem}, {"6ff00001", 1, NoItem},   {"60e00101", 1, 3},       {"20d01003", 2, 4}};
    // Twelve packs would cost 480 gold, well within the balance, so BagFull comes from room alone.
    // The balance is checked after the whole table: a single refusal that charged would show
    // there.
    for (const auto& [id, count, retType] : cases) EXPECT_EQ(RetType(Buy(id, count)), retType) << id;
    Control("set sold 20d01003 200");
    EXPECT_EQ(RetType(Buy("20d01003", 1)), 6);
    EXPECT_EQ(Gold(), 2000);

    // The item that command 2 refused with NoItem is sold here for bones: two of them take 10
    // bones and bring 500 gold.
    const Json money = Call("shop", 4, {{"item_id", "6ff00001"}, {"count", "2"}})["money_data"];
    EXPECT_EQ(Int(money, "game_money"), 2500);
    EXPECT_EQ(Int(money, "rmb_money"), 490);
}

TEST_F(Bags, EveryItemThatIsUsedUpHasAnEffect) {
    Control("set user vip 300");
    // Covers the player's record and the dog. A change here shows that the item did something,
    // beyond leaving the bag.
    const auto state = [&] { return Json::array({Control("show user")["user_data"], Control("pet show")}); };
    // Power and food start at 0 so that items which refill them have room to make a difference.
    Control("set power 0");
    Control("pet set eat 0");
    Control("pet set hunxue 1");
    for (const char* id :
         {"20401001", "20501002", "20a01001", "20801001", "20901001", "21301001", "20a01003", "21401001", "21601001",
          "20a01002", "60200001", "60300001", "60400001", "60600001", "60e00101"}) {
        // Initialised from left to right, so the snapshot is taken after the gift and what the use
        // changes is all that differs.
        const Json entry = Give(id), before = state();
        EXPECT_EQ(RetType(Use(entry, {{"pets_id", DogId()}})), 0) << id;
        EXPECT_NE(state(), before) << id;
        EXPECT_EQ(RetType(Use(entry, {{"pets_id", DogId()}})), NoItem) << id;
    }
}

TEST_F(Bags, NobodyElsesDogIsDressedOrDyed) {
    const Json dye = Give("21601001"), hat = Give("10100001");
    // The new player has just come in, so "pet show" now answers with that player's dog, while
    // Call still plays `me`, who owns the dye and the hat.
    NewPlayer();
    EXPECT_NE(RetType(Use(dye, {{"pets_id", DogId()}})), 0);
    EXPECT_NE(RetType(Call("bag", 4, {{"cloth_msg", KeyOf(hat) + "_" + DogId()}})), 0);
    // A refused use must not consume the item.
    EXPECT_TRUE(BagOf(me.id).contains(KeyOf(dye)));
}

TEST_F(Bags, AChestTakesItsOwnKeyOnly) {
    const Json chest = Give("60d00003"), silver = Give("61400002"), golden = Give("61400003");
    const auto open = [&](const Json& key) {
        return Use(chest, {{"need_item_id", Text(key, "item_id")}, {"need_item_idx", Text(key, "idx")}});
    };
    // The two refusals leave the chest unopened; otherwise the golden key would find nothing to
    // open.
    EXPECT_EQ(RetType(Use(chest)), NoItem);
    EXPECT_EQ(RetType(open(silver)), NoItem);
    EXPECT_EQ(open(golden)["bag_data"].size(), 1u);
    EXPECT_FALSE(BagOf(me.id).contains(KeyOf(golden)));
}

TEST_F(Bags, ASaleThatIsRepeatedPaysOnce) {
    const std::string keys = KeyOf(Give("20100101")) + "," + KeyOf(Give("20200101"));
    // The second sale names keys that are gone already and must add nothing to the 20 gold of the
    // first.
    for (int attempt = 0; attempt < 2; ++attempt) Call("bag", 3, {{"item_id", keys}});
    EXPECT_EQ(Gold(), 2020);
}

TEST_F(Bags, FurnitureYieldsOnceToItsOwnerAndOnceToAHelper) {
    const std::string sofa = KeyOf(Give("40200101"));
    const Fields piece = {{"t_user_id", std::to_string(me.id)}, {"paint_key", sofa}, {"find_level", "2"}};
    EXPECT_NE(RetType(Call("bag", 7, piece)), 0);  // it is still in the bag
    EXPECT_NE(RetType(Call("bag", 6, {{"changed_paints", sofa + "_(nan, 0, 0)_(0, 0, 0)_1"}})), 0);
    Call("bag", 6, {{"changed_paints", sofa + "_(1.50, 0.00, -2.25)_(0.00, 90.00, 0.00)_1"}});
    EXPECT_EQ(Text(BagOf(me.id)[sofa], "pos"), "(1.50, 0.00, -2.25)");

    EXPECT_EQ(Int(Call("bag", 7, piece)["bag_data"], "find_id"), 2);
    EXPECT_NE(RetType(Call("bag", 8, piece)), 0);  // too early
    Control("skip 15m");
    const Player helper = NewPlayer();
    // The helper gets 8 once, before the owner harvests; the owner's harvest then pays 40 and
    // names the helper.
    EXPECT_EQ(Int(CallAs(helper.id, "bag", 8, piece), "game_money"), 8);
    EXPECT_NE(RetType(CallAs(helper.id, "bag", 8, piece)), 0);

    const Json harvest = Call("bag", 8, piece);
    EXPECT_EQ(Int(harvest, "game_money"), 40);
    EXPECT_EQ(Int(harvest["bag_data"], "find_user_id"), helper.id);
    EXPECT_NE(RetType(Call("bag", 8, piece)), 0);
}

TEST_F(Bags, TwoBlessingsMakeOneOfTheNextStage) {
    const Fields runes = {{"item_id", "21201001"}, {"idx", Text(Give("21201001 3"), "idx")}};
    EXPECT_EQ(Text(Call("bag", 11, runes)["bag_data"].front(), "item_id"), "21202001");
    // Two of the three runes were merged, and the one left is too few for another.
    EXPECT_EQ(RetType(Call("bag", 11, runes)), NoItem);
}

}  // namespace
}  // namespace sandbox
