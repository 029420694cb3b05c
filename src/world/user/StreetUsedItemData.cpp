/*
 * Reads one rented part and puts the standard item in its place when its date has passed or no id
 * came.
 */
#include "world/user/StreetUsedItemData.h"

namespace tamsel {

void StreetUsedItemData::Parse(const JsonTable& table, std::string_view dftItemId) {
    if (table) {
        itemId = table.Text("item_id");
        expire = table.Text("expire");
    }
    if (!table || itemId.empty() || DateTime::Now() > CommonUtils::DateParse(expire)) itemId = dftItemId;
}

}  // namespace tamsel
