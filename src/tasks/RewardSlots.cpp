/*
 * Fills a window's row of rewards, giving each reward a slot with its picture and amount and
 * hiding the slots left over. Icons are asked for by name, and a callback tied to the picture
 * takes the texture.
 */
#include "tasks/RewardSlots.h"

#include "client/resource/EngineTools.h"
#include "engine/render/Texture.h"
#include "ui/WindowKit.h"
#include "world/items/ItemMgr.h"

namespace tamsel {

REGISTER_COMPONENT(RewardSlots);

void ShowItemIcon(const Ref<Picture>& picture, const std::string& itemId) {
    const Ptr<StdItem> item = ItemMgr::i().GetStdItem(itemId);
    const std::string& icon = item && !item->iconId.empty() ? item->iconId : itemId;
    EngineTools::GetRes<Texture>("icon/" + icon, icon, EngineTools::TextureCallBack(picture));
}

void RewardSlots::Bind(Binder& bind) {
    BIND_FIELDS(bind, arrReward, arrRewardIcon, arrLabel);
}

void RewardSlots::Show(std::vector<Reward> rewards) {
    // Unknown goods go before slots are dealt out, so no gap is left: if the second of three is
    // unknown, slots 0 and 1 show the first and third. Other rewards stay even without a catalogue
    // entry.
    std::erase_if(rewards,
                  [](const Reward& reward) { return reward.isGoods && !ItemMgr::i().GetStdItem(reward.itemId); });
    for (size_t slot = 0; slot < arrReward.size(); ++slot) {
        arrReward[slot]->SetActive(slot < rewards.size());
        if (slot >= rewards.size()) continue;
        ShowItemIcon(arrRewardIcon.at(slot), rewards[slot].itemId);
        arrLabel.at(slot)->SetText("×" + rewards[slot].count);
    }
}

}  // namespace tamsel
