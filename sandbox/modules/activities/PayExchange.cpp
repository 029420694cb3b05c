// "ppexc": the points that bought bones earn, exchanged with some paid bones for the offers of cfg_pay_exchange, each
// at most its number of times.
#include "sandbox/modules/bag/Inventory.h"

namespace sandbox {
namespace {

enum RetType { Exhausted = 1, FewPoints = 2 };

void SendState(Request& r) {
    const Json& state = r.Me().Doc("ppexc");
    const Json counts = state.contains("data") ? state["data"] : Json::object();
    r.reply["ppexc"] = {{"paypoint", Int(state, "paypoint")}, {"data", {{"data", counts}}}};
}

void Get(Request& r) {
    SendState(r);
}

void Exchange(Request& r) {
    const Row& offer = r.Table("xml/cfg_pay_exchange").Get("id", r.Int("id"));
    Json& state = r.Me().Doc("ppexc");
    Json& count = state["data"][offer.Text("id")];
    Require(count.is_null() || count.get<int>() < offer.Int("max_cnt"), Exhausted);
    Require(Add(state, "paypoint", -offer.Int("need")) >= 0, FewPoints);
    r.Me().PayPaidBones(offer.Int("bone"));
    count = (count.is_null() ? 0 : count.get<int>()) + 1;
    r.reply["bag_data"] = Grant(r.Me(), offer.Text("item_id"));
    SendState(r);
}

}  // namespace

void AddPayExchange(Registry& add) {
    add.Command("ppexc", 1, Get);
    add.Command("ppexc", 2, Exchange);
    add.Control("ppexc points", "points", [](Request& r) { r.Me().Doc("ppexc")["paypoint"] = r.Int("points", 0); });
}

}  // namespace sandbox
