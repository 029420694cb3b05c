/*
 * Turns reward texts into values, takes in what a reply delivers and queues the prize dialog.
 */
#include "world/tasks/Reward.h"

#include "client/Protocol.h"
#include "world/items/BagMgr.h"
#include "world/pet/PetDataMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {

std::vector<Reward> Reward::ParseList(std::string_view list) {
    std::vector<Reward> rewards;
    for (const std::string& entry : text::Split(list, ',')) {
        const std::vector<std::string> parts = text::Split(entry, '_');
        // An entry needs a kind and a value, so "2" alone is skipped.
        if (parts.size() < 2) continue;
        // "1_20100001" gives one piece and "1_20100001_2" two, while "2_100" becomes 100 of the
        // gold item.
        if (parts[0] == TYPE_GOODS) rewards.push_back({parts[1], parts.size() > 2 ? parts[2] : "1", true});
        if (parts[0] == TYPE_GOLD) rewards.push_back({MoneyConst::GOLD_ITEM_ID, parts[1]});
        if (parts[0] == TYPE_EXP) rewards.push_back({EXP_ITEM_ID, parts[1]});
    }
    return rewards;
}

void Reward::Receive(const BaseDto& reply, bool withPets) {
    UserMgr& users = UserMgr::i();
    BagMgr::i().ParseDataAndAddItem(reply.Recd().Table("bag_data"), users.strMyUserId());
    if (withPets) PetDataMgr::i().ParseKeeperPets(*reply.resposeJSON, users.MyUserData());
    users.ParseUserData(*reply.resposeJSON);
}

void Reward::Announce(const std::string& itemId, int count) {
    // The id and count are captured by copy, because the dialog opens after this call may have
    // returned.
    GameBridge::tsClient->DispatchToMainThread([=] { OpenPrize(itemId, count); });
}

}  // namespace tamsel
