// Where the older features reach the newer ones and the head-up display: each hook that a folder declares in its
// public header is answered here, from above.
#include "bag/BagLogic.h"
#include "bag/ui/BagUI.h"
#include "game/start/Wiring.h"
#include "shop/Shop.h"
#include "shop/ui/ItemDetailUI.h"

namespace tamsel {

void Wiring::ConnectHooks() {
    // shop
    ShopMgr::ShowShop.Connect([](ShopPlace place) { ShopUI::OpenUI(place); });
    ShopMgr::ShowItemDetail.Connect([](const Ptr<BaseItem>& item, std::function<void(int)> ok) {
        if (const auto window = ItemDetailUI::AddUI()) window->SetItemDetailPanelInfo(item, std::move(ok));
    });
    ShopMgr::UseOnPet.Connect([](const Ptr<BagItem>& item, const Ptr<PetData>& pet) {
        GetLogic<BagLogic>().UseDisposableBagItem(item, pet);
    });
    ShopMgr::FreshBag.Connect([] {
        if (BagUI::IsOpen()) BagUI::FreshBagUI();
    });
}

}  // namespace tamsel
