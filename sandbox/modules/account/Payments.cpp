// "pay": bones bought with money. The store stands in for itself here: its purchase is a signed note of the order and
// the item, and each order is credited once.
#include "sandbox/Module.h"
#include "sandbox/modules/activities/Activity.h"

namespace sandbox {
namespace {

enum RetType { AlreadyCredited = 1, NotVerified = 3, NoProduct };

/// The handshake offers double bones for a player's first purchase.
constexpr int FirstPurchaseFactor = 2;

struct Purchase {
    std::string orderId, itemId;
};

/// The store's note, refused unless its checksum matches; a cancelled purchase sends none.
Purchase VerifiedPurchase(const Request& r) {
    const std::string note = r.TextOr("signed_data");
    Require(!note.empty() && r.TextOr("signature") == Md5(note), NotVerified);
    const Json purchase = Json::parse(note, nullptr, false);
    Require(purchase.is_object(), NotVerified);
    Purchase order{Text(purchase, "order_id"), Text(purchase, "item_id")};
    Require(!order.orderId.empty() && !order.itemId.empty(), NotVerified);
    return order;
}

/// Only the rows for bones that this channel sells can be bought with money.
int BonesOf(Request& r, const std::string& itemId) {
    const Row* row = r.Table("xml/cfg_item").Find("item_id", itemId);
    Require(row && row->Int("bones") > 0 && row->Text("emboitement") == "505", NoProduct);
    return row->Int("bones");
}

void Credit(Request& r) {
    const Purchase purchase = VerifiedPurchase(r);
    int bones = BonesOf(r, purchase.itemId);
    Json& order = r.Doc("pay_order", purchase.orderId);
    Require(order.empty(), AlreadyCredited);
    order.update({{"user_id", r.Me().id}, {"item_id", purchase.itemId}, {"time", r.Now()}});

    Json& history = r.Me().Doc("payments");
    if (Add(history, "count", 1) == 1) bones *= FirstPurchaseFactor;
    r.Me().AddPaidBones(bones);
    Add(r.Me().Data(), "vip", bones);
    CreditPayment(r.Me(), bones);
    r.reply["money_data"] = {{"add_money", bones}};
    r.SendUserData();
}

void SendRecord(Request& r) {
    r.SendMoney();
    r.SendUserData();
}

}  // namespace

void AddPayments(Registry& add) {
    add.Command("pay", 1, SendRecord);
    add.Command("pay", 4, Credit);
}

}  // namespace sandbox
