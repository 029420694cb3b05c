// The answers to the shop's hooks.
#include "shop/Shop.h"
#include "activities/Activities.h"
#include "app/hooks/Hooks.h"
#include "bag/BagUse.h"
#include "bag/ui/BagUI.h"
#include "client/GameBridge.h"
#include "shop/ui/ItemDetailUI.h"
#include "social/Social.h"
#include "world/items/BagMgr.h"
#include "world/pet/PetData.h"

namespace tamsel {

// The manager's hooks and the window's are both answered here. The managers and windows behind
// them are looked up when a hook fires, not while wiring.
void Wiring::ConnectShopHooks() {
    // shop
    ShopMgr::ShowShop.Connect([](ShopPlace place) { ShopUI::OpenUI(place); });
    ShopMgr::ShowItemDetail.Connect([](const Ptr<BaseItem>& item, std::function<void(int)> ok) {
        // If no window can be added, `ok` is dropped without being called, so a caller must not
        // count on hearing back.
        if (const auto window = ItemDetailUI::AddUI()) window->SetItemDetailPanelInfo(item, std::move(ok));
    });
    ShopMgr::UseOnPet.Connect(
        [](const Ptr<BagItem>& item, const Ptr<PetData>& pet) { BagUse::i().UseDisposableBagItem(item, pet); });
    ShopMgr::FreshBag.Connect([] {
        // A closed bag is left alone and not opened by this.
        if (BagUI::IsOpen()) BagUI::FreshBagUI();
    });
    // The start-up opens the same window with false.
    ShopUI::ShowPromotion.Connect([] { ADUI::OpenUI(true); });
    ShopUI::OpenVip.Connect(
        [](std::function<void()> back) { VipUI::OpenUI(E_VIP_TYPE::E_SUPER_VIP, true, false, std::move(back)); });
}

}  // namespace tamsel
