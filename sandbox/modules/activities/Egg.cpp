/*
 * Draws one row of the egg table by weight, pays its gold and bound bones, grants its listed
 * items, and reports both parts in the reply.
 */
#include "sandbox/modules/activities/Egg.h"

#include "sandbox/modules/bag/Inventory.h"

namespace sandbox {

void OpenEgg(Request& r) {
    const Row& table = r.Table("xml/cfg_egg_packages");
    std::vector<int> weights;
    for (const Row& row : table) weights.push_back(row.Int("weight"));
    const Row& package = table.Rows()[r.Weighted(weights)];
    const int gold = package.Int("gold"), bones = package.Int("bones");
    if (gold > 0) r.Me().AddGold(gold);
    if (bones > 0) r.Me().AddBoundBones(bones);
    Json bag = Json::object();
    for (const std::string& entry : Split(package.Text("items"), ',')) {
        const std::vector<std::string> parts = Split(entry, '_');
        // An entry such as "60700001_2" grants two of that item; one without exactly two parts is
        // skipped, so an empty list grants nothing.
        if (parts.size() == 2) bag.update(Grant(r.Me(), parts[0], std::atoi(parts[1].c_str())));
    }
    r.reply["bag_data"] = bag;
    r.reply["money_data"] = {{"add_game_money", gold}, {"add_bind_money", bones}};
}

}  // namespace sandbox
