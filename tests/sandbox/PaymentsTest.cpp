/*
 * Checks that a signed purchase is credited once per order, and that refused ones leave the
 * balance at 0.
 */
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

using Payments = SandboxTest;

Fields SignedPurchase(const std::string& orderId, const std::string& itemId) {
    const std::string note = Json{{"order_id", orderId}, {"item_id", itemId}}.dump();
    // The digest is taken over the very text that is sent. The signature must stay first, because
    // the forged case replaces field 0.
    return {{"signature", Md5(note)}, {"signed_data", note}};
}

int PaidBones(const Json& reply) {
    return Int(reply["money_data"], "rmb_money");
}

TEST_F(Payments, CreditsEachOrderOnceAndTheFirstDouble) {
    // The first order brings 120, the doubled amount. Order "a" again is refused with 1, and order
    // "b" adds a plain 320, which makes 440 for both bones and vip.
    EXPECT_EQ(PaidBones(Call("pay", 4, SignedPurchase("a", "70100101"))), 120);
    EXPECT_EQ(RetType(Call("pay", 4, SignedPurchase("a", "70100101"))), 1);
    const Json second = Call("pay", 4, SignedPurchase("b", "70100102"));
    EXPECT_EQ(PaidBones(second), 440);
    EXPECT_EQ(Int(second["user_data"], "vip"), 440);
}

TEST_F(Payments, RefusesWhatNoStoreSigned) {
    Fields forged = SignedPurchase("c", "70100101");
    forged[0].second = Md5("something else");
    const std::vector<std::pair<Fields, int>> cases = {
        {{}, 3},                                               // a cancelled checkout
        {forged, 3},                                           // a checksum that does not fit
        {{{"signed_data", "x"}, {"signature", Md5("x")}}, 3},  // not a purchase
        {SignedPurchase("d", "60b00101"), 4},                  // bones themselves are no product
        {SignedPurchase("e", "7fffffff"), 4},                  // nor is an unknown item
    };
    for (const auto& [fields, retType] : cases) EXPECT_EQ(RetType(Call("pay", 4, fields)), retType);
    // The balance is read after all the refusals, so a credit given along with an error would
    // show.
    EXPECT_EQ(PaidBones(Call("pay", 1)), 0);
}

}  // namespace
}  // namespace sandbox
