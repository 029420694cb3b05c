// Gifts between two players: delivered by the poll until opened, thanked back as an envelope, kept out by a black
// list, and a dog from the shop that becomes the player's once and only with room for it.
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

// Test fixture in which me usually gives and other receives. Unlike messages, gifts are not used
// up by a poll: what is delivered depends on their state and on the highest id the client says it
// holds.
class Gifts : public SandboxTest {
protected:
    // With boundLater at "1" just paid bones may be spent, which a new player lacks. The content
    // travels as Base64.
    Json Send(int from, int to, const std::string& item = "42800201", const std::string& boundLater = "0") {
        return CallAs(from, "gift", 2,
                      {{"t_user_id", std::to_string(to)},
                       {"item_id", item},
                       {"content", ToBase64("Hi")},
                       {"first_use_bind_bones", boundLater}});
    }
    // Brings the gifts whose id is greater than above, or null if there are none.
    Json Delivered(int userId, int above = 0) {
        return CallAs(userId, "ping_pong", 2, {{"gift_max_id", std::to_string(above)}})["gift_data"];
    }
    // Needs at least one gift in the reply, since it dereferences begin().
    static Json First(const Json& gifts) { return gifts["gift_data_json"].begin().value(); }

    Player other = NewPlayer();
};

TEST_F(Gifts, AGiftComesWithThePollUntilItIsOpenedAndItsThanksComeBack) {
    Control("as " + std::to_string(me.id) + " set bones 30");
    ASSERT_EQ(RetType(Send(me.id, other.id)), 0);
    const Json gift = First(Delivered(other.id));
    EXPECT_EQ(Int(gift, "state"), 1);
    EXPECT_EQ(*FromBase64(Text(gift, "content")), "Hi");
    EXPECT_EQ(Int(Delivered(other.id), "max_id"), Int(gift, "id"));
    EXPECT_TRUE(Delivered(other.id, Int(gift, "id")).is_null()) << "nothing above the id held";

    const std::string id = std::to_string(Int(gift, "id"));
    // Opening moves the state from 1 to 2 and puts the item into the bag within the same reply.
    const Json opened = CallAs(other.id, "gift", 4, {{"id", id}});
    EXPECT_EQ(Int(First(opened["gift_data"]), "state"), 2);
    EXPECT_FALSE(opened["bag_data"].empty());
    EXPECT_NE(RetType(CallAs(other.id, "gift", 4, {{"id", id}})), 0) << "once";
    // The id held is 0 here, so it is the opened state, not the id, that keeps the gift back.
    EXPECT_TRUE(Delivered(other.id).is_null()) << "an opened gift is not brought again";

    // The thanks is a gift entry of its own with its own id, which the first giver polls and
    // opens: state 5, then 6.
    ASSERT_EQ(RetType(CallAs(other.id, "gift", 6, {{"id", id}, {"t_user_id", std::to_string(me.id)}})), 0);
    const Json thanks = First(Delivered(me.id));
    EXPECT_EQ(Int(thanks, "state"), 5);
    EXPECT_EQ(Text(thanks, "item_id"), "42800201");
    EXPECT_EQ(Int(First(Call("gift", 7, {{"id", std::to_string(Int(thanks, "id"))}})["gift_data"]), "state"), 6);
    // The one gift counts 10 for its giver and 10 for its receiver, and the thanks leaves both
    // sums as they are.
    EXPECT_EQ(Int(Call("gift", 1)["wgiftdata"], "all_send_val"), 10);
    EXPECT_EQ(Int(CallAs(other.id, "gift", 1)["wgiftdata"], "week_rec_val"), 10);
}

TEST_F(Gifts, ABlackListAndAnEmptyPurseKeepGiftsOut) {
    EXPECT_EQ(RetType(Send(me.id, other.id, "42800201", "1")), NoBones) << "paid bones only: there are none";
    // With 30 bones in the purse, the refusals below cannot come from a lack of money.
    Control("as " + std::to_string(me.id) + " set bones 30");
    ASSERT_EQ(RetType(CallAs(other.id, "frd", 4, {{"t_user_id", std::to_string(me.id)}})), 0);
    EXPECT_NE(RetType(Send(me.id, other.id)), 0);
    EXPECT_NE(RetType(Send(me.id, me.id)), 0) << "not to oneself";
    EXPECT_NE(RetType(Send(me.id, 10001, "42800301")), 0) << "an exchange is not sent";
}

TEST_F(Gifts, ADogFromTheShopComesAsAGiftAndBecomesTheirsOnce) {
    // Enough for both purchases below, so the second dog is not refused for its price.
    Control("as " + std::to_string(me.id) + " set bones 60");
    ASSERT_EQ(RetType(Call("shop", 3, {{"item_id", "60100101"}, {"count", "1"}})), 0);
    const Json gift = First(Delivered(me.id));
    EXPECT_EQ(Int(gift, "user_id"), 10000);
    // Kept in a variable so that the repeat below sends exactly the same claim.
    const Fields claim = {
        {"id", std::to_string(Int(gift, "id"))}, {"pets_name", ""}, {"pets_sex", "1"}, {"pets_id", "60100101"}};
    const Json claimed = Call("pets", 19, claim);
    ASSERT_EQ(RetType(claimed), 0);
    EXPECT_EQ(*FromBase64(Text(claimed["pets_data"], "pets_name")), "Shiba Inu") << "an empty name is the breed's";
    EXPECT_NE(RetType(Call("pets", 19, claim)), 0) << "once";
    ASSERT_EQ(RetType(Call("shop", 3, {{"item_id", "60100101"}, {"count", "1"}})), 0);
    // Passing the first gift's id leaves just the second dog in the reply.
    const Json second = First(Delivered(me.id, Int(gift, "id")));
    const Fields again = {{"id", std::to_string(Int(second, "id"))},
                          {"pets_name", ToBase64("Rex")},
                          {"pets_sex", "2"},
                          {"pets_id", "60100101"}};
    // Buying the second dog worked; the refusal comes when it is claimed. The new player's own dog
    // and the Shiba Inu make two.
    EXPECT_NE(RetType(Call("pets", 19, again)), 0) << "two dogs fill a new player's home";
}

}  // namespace
}  // namespace sandbox
