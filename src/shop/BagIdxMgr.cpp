/*
 * Turns the server's records into counts by item id: ParseALL takes a whole listing, FreshData a
 * single record.
 */
#include "shop/BagIdxMgr.h"

namespace tamsel {
BagIdxData BagIdxMgr::ParseData(const JsonTable& table) {
    return {.itemId = table.Text(BagIdxConst::ITEM_ID),
            .idx = table.Int(BagIdxConst::IDX),
            .allCnt = table.Int(BagIdxConst::ALL_CNT),
            .nowSaleCnt = table.Int(BagIdxConst::NOW_SALE_CNT),
            .saleStartTime = table.Date(BagIdxConst::SALE_START_TIME)};
}

void BagIdxMgr::ParseALL(const JsonTable& table) {
    // Set ahead of the null test; below it, an empty reply would leave KnowsAllCounts false.
    fetched = true;
    if (!table) return;
    for (const auto& [key, record] : table.Entries()) AddBagIdx(New<BagIdxData>(ParseData(record.As<JsonTable>())));
}

void BagIdxMgr::FreshData(const JsonTable& table) {
    if (!table) return;
    const BagIdxData fresh = ParseData(table);
    // Overwrites the known object, so whoever holds its pointer sees the new counts; ParseALL puts
    // new objects in its place.
    if (const auto known = GetBagIdxData(fresh.itemId))
        *known = fresh;
    else
        AddBagIdx(New<BagIdxData>(fresh));
}

}  // namespace tamsel
