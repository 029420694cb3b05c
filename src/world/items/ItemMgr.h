// The item catalogue.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/Hook.h"
#include "common/Manager.h"
#include "world/items/StdItem.h"

namespace tamsel {

struct ItemDescription {
    std::string sId, name, des;
};

/// What the shop asks for an item.
struct ShopPrice {
    CurrencyType currencyType = CurrencyType::Gold;
    float price = 0;
};

/// Every look-up gives null for what the catalogue lacks.
class ItemMgr : public Manager<ItemMgr> {
public:
    /// Comes before the items, whose rows refer to it.
    void SetPaintFindXml(std::string_view xml);
    /// Replaces all items. Those of other channels are left out.
    void SetXml(std::string_view xml);
    void SetItemDesXml(std::string_view xml);

    Ptr<StdItem> GetStdItem(const std::string& itemId) const { return itemDict.Get(itemId); }
    bool HasItem(const std::string& itemId) const { return itemDict.contains(itemId); }
    /// The blessing that puts this particle effect on a dog.
    Ptr<StdItem> GetStdItemByEffectId(const std::string& effectId) const { return particleItemDict.Get(effectId); }
    Ptr<ItemDescription> GetItemDes(const std::string& itemId) const { return itemDesDict.Get(itemId); }
    Ptr<PaintFindProp> GetPaintFindProp(int id) const { return paintFindDict.Get(id); }

    const OrderedMap<std::string, Ptr<StdItem>>& Items() const { return itemDict; }

    /// None for an item that the shop does not sell.
    static inline Hook<std::optional<ShopPrice>(const std::string& itemId)> PriceInShop;

private:
    OrderedMap<std::string, Ptr<StdItem>> itemDict, particleItemDict;
    OrderedMap<std::string, Ptr<ItemDescription>> itemDesDict;
    OrderedMap<int, Ptr<PaintFindProp>> paintFindDict;
};

}  // namespace tamsel
