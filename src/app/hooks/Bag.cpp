// The answers to the bag's hooks, and what the bag asks of the features out in the world.
#include "account/ui/UserUpgradeUI.h"
#include "activities/Activities.h"
#include "app/hooks/Hooks.h"
#include "bag/BagLogic.h"
#include "bag/BagUse.h"
#include "bag/ui/BagUI.h"
#include "client/GameBridge.h"
#include "relations/Relations.h"
#include "store/TradeMgr.h"
#include "world/items/BagMgr.h"
#include "world/items/ItemMgr.h"

namespace tamsel {

// Routes the bag's requests to the managers and windows that carry them out, so that the bag
// itself need not know them. The handlers written here look those up when a hook fires, not when
// it is connected, so a window opened later is still found. ChestOpened keeps a list of listeners,
// unlike the hooks set with Connect, so the app's listener is taken off first and a chest is not
// handled twice.
void Wiring::ConnectBagHooks() {
    // The bag
    BagMgr::UseItem.Connect([](Ptr<BagItem> item, Vec3 position, BagMgr::Action callback) {
        return BagUse::i().SwitchItem(std::move(item), position, std::move(callback));
    });
    BagMgr::DropItem.Connect([](Ptr<BagItem> item) { BagUse::i().DropItemToScene(std::move(item)); });
    BagUI::SellAtMarket.Connect([](const Ptr<BagItem>& item) { TradeMgr::i().AddSoldItem(item); });
    BagUI::TakeBlessing.Connect([](const Ptr<BagItem>& item) {
        // An open mating window is asked first and gets an item of any kind; the answer is then
        // true, whatever OnSelectBlessing does with it.
        if (const Ref<PetBirthUI> mating = PetBirthUI::i()) return mating->OnSelectBlessing(item), true;
        if (item->Sub() != ConsumablesSubs::PetBlessing) return false;
        // A blessing counts as taken even if the donation window is already open, in which case
        // nothing new opens.
        if (!PetDonateUI::i()) PetDonateUI::OpenPreCompound(item);
        return true;
    });
    BagLogic::ChestOpened.Remove(&Wiring::Listener());
    BagLogic::ChestOpened.Add(&Wiring::Listener(), [](const BagDto& dto) {
        // A chest without activity data ends here and shows no prize window.
        if (!dto.RecHasKey(ActivityConst::DATA)) return;
        ActivityMgr::i().ParseActivityData(dto.Recd().Table(ActivityConst::DATA));
        // A festival's chest names its prize.
        UserUpgradeUI::OpenUIStdItem(E_UPGRADE_UI_TYPE::E_GOT_PRIZE,
                                     ItemMgr::i().GetStdItem(dto.Recd().Text(BaseConst::ITEM_ID)), "",
                                     dto.Recd().Int(BagConst::NUM));
    });
    BagLogic::InterLevelName.Connect(&InterMgr::DifferentInterLevelNameOf);
    BagLogic::InterLevelOfVisit.Connect([] { return InterMgr::i().GetMaxInterLevelBetweenVisit(); });
    BagLogic::OpenEgg.Connect(&NActEggUI::OpenUI);
    BagLogic::FreshEgg.Connect(&NActEggUI::Fresh);
}

}  // namespace tamsel
