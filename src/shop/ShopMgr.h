// The shop's goods, whether the player may buy them, and the ways into the shop window.
#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "client/BaseDto.h"
#include "common/Hook.h"
#include "shop/ShopItem.h"
#include "world/items/BagMgr.h"
#include "world/items/ItemMgr.h"

namespace tamsel {

class PetData;

/// Where to open the shop: the first type tab to show, a shop type and a sub-tab.
struct ShopPlace {
    int index = 0;
    int shopType = 0;
    int sub = 0;
};

/// Lists keep the table's order and hold only what is offered; where there is nothing, they are empty.
class ShopMgr : public Manager<ShopMgr> {
public:
    // The manager knows no window: it says which one to open, and src/app/hooks/Shop.cpp connects these to shop/ui/.
    static inline Hook<void(ShopPlace)> ShowShop;
    static inline Hook<void(const Ptr<BaseItem>&, std::function<void(int)>)> ShowItemDetail;
    // What the shop needs of the bag, which stands above it.
    static inline Hook<void(const Ptr<BagItem>&, const Ptr<PetData>&)> UseOnPet;
    /// The bag's window, if it is open, shows what a purchase has changed.
    static inline Hook<void()> FreshBag;

    /// Replaces all goods. The catalogue must have been read.
    void SetXml(std::string_view xml);
    void GC() { goods = {}; }

    /// Whether it is offered or not; null if the table lacks it.
    Ptr<ShopItem> GetData(const std::string& itemId) const { return goods.shopDict.Get(itemId); }
    /// What it costs in the shop, and in which money; none if the table lacks it.
    static std::optional<ShopPrice> PriceOf(const std::string& itemId);
    ShopItems GetShopList(int type, int sub) const;
    ShopItems GetShopList(int shopType, ShopItemSaleType saleType) const;
    ShopItems GetHotItemList(int type) const;
    bool IsCurrentPlatShopItem(const std::string& id) const;
    /// The ids of an outfit for a computer's dog.
    std::vector<std::string> GetRandClothes() const;

    /// All checks of a purchase. Only the last, for room in the bag, tells the player itself.
    BuyShopItemRetType BuyItem(const Ptr<ShopItem>& item, int vip, int extremeVIP, int buyCount) const;
    /// Whether the bag has room for `buyCount` of it; `BagIsFull` after the bag's alert.
    BuyShopItemRetType DoBuyItem(const Ptr<ShopItem>& item, int buyCount) const {
        return BagMgr::i().BuyItem(item, buyCount);
    }
    /// Checks a purchase of `count` for the player as `BuyItem` does, takes its price ahead and sends it; goods sold
    /// for real money go to the platform's payment instead. The reply puts the goods in the bag, and uses a power
    /// bought to be used at once; any other reply gives back the price and the count bought. `shown`, the window's,
    /// hears every reply. Anything but `Sucess` has sent nothing, and the window says why.
    BuyShopItemRetType Buy(const Ptr<ShopItem>& item, int count, ParamDtoDelegate shown = {});
    /// Whether the player may adopt one more dog, counting those on the market.
    static bool HasRoomForADog();
    /// A first look at buying one. It answers `UnKnown` when nothing stands in the way so far.
    BuyShopItemRetType CheckIfCanBuy(const Ptr<ShopItem>& item) const;

    /// Opens the shop on the item's tab, if it has one.
    void GotoShop(const std::string& itemId);
    void GotoShop(const Ptr<StdItem>& item);
    void OpenShopPower() { GotoShop(ItemConstants::ITEM_1_POWER); }
    void OpenShopBone() { GotoShop(ItemConstants::ITEM_ID_BONE); }
    void OpenAdoptCard();
    /// `okCallBack` gets the count that was chosen.
    void OpenItemDetailUI(const Ptr<BaseItem>& item, std::function<void(int)> okCallBack);

    /// The call-back of a purchase that is to be used on the selected dog at once.
    void BuyAndUseBuyCallBack(BaseDto& dto);

    /// Opens the shop on its power tab, from a power button: power bought there is used at once until it closes.
    void OpenPowerToUse();
    /// The shop closed: power bought later goes to the bag.
    void ShopClosed() { isAutoUse = false; }
    bool IsAutoUse() const { return isAutoUse; }
    /// Whether the power bought was to be used at once; the next purchase is not, unless the button is pressed again.
    bool TakeAutoUse() { return std::exchange(isAutoUse, false); }

private:
    void UseBoughtPower(const std::string& itemId) const;

    bool isAutoUse = false;
    void Offer(const Ptr<ShopItem>& item);
    void OpenTab(TypeSub tab);

    struct Goods {
        OrderedMap<std::string, Ptr<ShopItem>> shopDict;
        ShopItems currentPlatItemList;
        std::map<TypeSub, ShopItems> shopTypeSubDict;
        std::map<int, ShopItems> shopHotSaleDict;
    } goods;
};

}  // namespace tamsel
