/*
 * Tests the droppings that dogs leave in a house: who may add one, what position is accepted, and
 * that cleaning removes it once. The helpers take the house and the dog's owner separately,
 * because a visitor can act in somebody else's house; the acting player is `me`.
 */
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {

class Droppings : public SandboxTest {
protected:
    std::string AddDog(int owner) { return Text(Control(fmt::format("as {} pet add husky", owner)), "pets_id"); }
    Json Drop(int house, const std::string& dog, const std::string& pos) {
        return Call("shit", 3, {{"t_user_id", std::to_string(house)}, {"pets_id", dog}, {"pos", pos}});
    }
    Json List(int house) {
        return Call("shit", 1, {{"t_user_id", std::to_string(house)}})["shit_data"]["shit_data_json"];
    }
    Json Clean(int house, int id) {
        return Call("shit", 2, {{"t_user_id", std::to_string(house)}, {"id", std::to_string(id)}});
    }
};

TEST_F(Droppings, ADogsDroppingStaysUntilItIsCleanedOnce) {
    const Json made = Drop(me.id, AddDog(me.id), "(12.5, 0, -30)");
    const int id = Int(made["shit_data"], "id");
    EXPECT_EQ(Text(made["shit_data"], "pos"), "(12.5, 0, -30)");
    EXPECT_EQ(List(me.id).size(), 1u);

    EXPECT_EQ(RetType(Clean(me.id, id)), 0);
    EXPECT_TRUE(List(me.id).empty());
    EXPECT_NE(RetType(Clean(me.id, id)), 0) << "a second clean is refused";
}

TEST_F(Droppings, AVisitorsDogMayDropButNobodyElses) {
    const Player host = NewPlayer();
    const Player stranger = NewPlayer();
    // Three parties are needed: the visitor who acts, the host whose house it is, and a stranger.
    // The visitor may drop with their own dog or the host's, but not with the stranger's.
    me = NewPlayer();
    EXPECT_EQ(RetType(Drop(host.id, AddDog(me.id), "(0, 0, 0)")), 0);
    EXPECT_EQ(RetType(Drop(host.id, AddDog(host.id), "(1, 0, 0)")), 0);
    EXPECT_NE(RetType(Drop(host.id, AddDog(stranger.id), "(2, 0, 0)")), 0);
    EXPECT_EQ(List(host.id).size(), 2u);
}

TEST_F(Droppings, OnlyAPlainPositionIsKept) {
    const std::string dog = AddDog(me.id);
    // In turn: no brackets, two numbers, a letter, a number out of range, and four numbers.
    for (const char* bad : {"12, 0, 3", "(1, 2)", "(a, 0, 0)", "(1e9, 0, 0)", "(1, 2, 3, 4)"})
        EXPECT_NE(RetType(Drop(me.id, dog, bad)), 0) << bad;
    // Uneven spacing is accepted but not kept: the position is written anew in one form.
    EXPECT_EQ(Text(Drop(me.id, dog, "(-3,4.25 , 7)")["shit_data"], "pos"), "(-3, 4.25, 7)");
}

}  // namespace sandbox
