/*
 * Builds the shop's requests, of which three carry an item and a count, and enters what a CMD_BUY
 * reply brings.
 */
#include "bag/shop/ShopLogic.h"

#include "account/user/UserMgr.h"
#include "bag/BagConst.h"
#include "bag/BagMgr.h"
#include "bag/shop/BagIdxMgr.h"

namespace tamsel {

Ptr<JSONObject> ShopDto::GetSendJSONObject() {
    if (cmd != ShopConst::CMD_BUY && cmd != ShopConst::CMD_BUY_PETS && cmd != ShopConst::CMD_BONE_TO_COIN) return Request();
    return Request({{ShopConst::ITEM_ID, itemId}, {ShopConst::BUY_ITEM_COUNT, count}});
}

void ShopAction::DoSuccess(BaseDto& dto) {
    if (dto.cmd != ShopConst::CMD_BUY) return;
    BagMgr::i().ParseDataAndAddItem(dto.Recd().Table(BagConst::DATA), UserMgr::i().strMyUserId(), true);
    // The sale's record comes with the purchase, so sold counts stay current without another
    // BagIdxLogic request.
    BagIdxMgr::i().FreshData(dto.Recd().Table(BagIdxConst::DATA));
}

}  // namespace tamsel
