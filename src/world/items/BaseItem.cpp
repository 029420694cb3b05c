/*
 * Works out the catalogue entry and the number of an item id on first use and caches both; SetId
 * clears them together, as either would still describe the former item.
 */
#include "world/items/BaseItem.h"

#include "common/CommonUtils.h"
#include "world/items/ItemMgr.h"

namespace tamsel {

Ptr<StdItem> BaseItem::Std() const {
    if (prototype) return prototype;
    Ptr<StdItem> found = ItemMgr::i().GetStdItem(sId);
    if (found.get() != this) prototype = found;  // an entry that held itself would never be freed
    return found;
}

void BaseItem::SetId(std::string itemId) {
    sId = std::move(itemId);
    prototype = nullptr;
    nId = Unknown;
}

int BaseItem::NId() const {
    // This 0 is not cached, so an id assigned later is still parsed.
    if (sId.empty() && nId == Unknown) return 0;
    if (nId == Unknown) nId = CommonUtils::ParseInt16(sId);
    return nId;
}

}  // namespace tamsel
