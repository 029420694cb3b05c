/*
 * Fills the catalogue's look-up tables from XML texts. Furniture rows take their search options
 * out of the find table while they are parsed, so options loaded after the items do not reach
 * those already read. An item is stored only once its whole row has been parsed, because its id,
 * channels and companion value decide where it goes.
 */
#include "world/items/ItemMgr.h"

#include "common/Text.h"
#include "common/Xml.h"
#include "world/platform/TsPlat.h"

namespace tamsel {
namespace {

constexpr char CardChannel[] = "2500";

/// The card channel names its currency in the product ids of its bones: "<product>_<currency>_<price>".
void AdoptCashTag(const StdItem& item, std::string_view plat) {
    if (item.Type() != ItemTypes::Bone || plat != CardChannel || item.emboitement != CardChannel) return;
    // Each match overwrites the tag, so the last such row decides: "pack_USD_5" sets "USD".
    if (const auto parts = text::Split(item.productId, '_'); parts.size() > 1)
        TsCfgMgr::i().tsCfgData.cashTag = parts[1];
}

}  // namespace

void ItemMgr::SetPaintFindXml(std::string_view xml) {
    for (const XmlRow& row : XmlRows(xml)) {
        const int id = row.Int("id");
        paintFindDict[id] = New<PaintFindProp>(PaintFindProp{.id = id,
                                                             .level = id,
                                                             .cost = row.Int("price"),
                                                             .minutes = row.Int("minutes"),
                                                             .harvest = row.Int("harvest")});
    }
}

void ItemMgr::SetXml(std::string_view xml) {
    const std::string plat = TsPlat::GetPlat();
    itemDict.clear();
    for (const XmlRow& row : XmlRows(xml)) {
        const auto item = New<StdItem>();
        item->ParseData(row);
        // Stays ahead of the channel filter, since a row that the filter drops may still set the
        // tag.
        AdoptCashTag(*item, plat);
        if (!item->IsTargetPlat(plat)) continue;
        itemDict[item->sId] = item;
        // Blessings that share an effect share a key here, and the later row takes it.
        if (item->Is(ItemTypes::Consumables, ConsumablesSubs::MysteriousBlessing) && item->IsEmboitement())
            particleItemDict[item->emboitement] = item;
    }
}

void ItemMgr::SetItemDesXml(std::string_view xml) {
    for (const XmlRow& row : XmlRows(xml)) {
        const std::string id = row.Text("item_id");
        itemDesDict[id] = New<ItemDescription>(ItemDescription{id, row.Text("name"), row.Text("des")});
    }
}

}  // namespace tamsel
