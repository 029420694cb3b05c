#include "shop/ShopProtocol.h"

#include "shop/BagIdxMgr.h"
#include "world/items/BagConst.h"
#include "world/items/BagMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr float AskAgainSeconds = 60;  ///< As often as the game polls the server.

}  // namespace

Ptr<JSONObject> ShopDto::GetSendJSONObject() {
    if (cmd != ShopConst::CMD_BUY && cmd != ShopConst::CMD_BUY_PETS && cmd != ShopConst::CMD_BONE_TO_COIN)
        return Request();
    return Request({{ShopConst::ITEM_ID, itemId}, {ShopConst::BUY_ITEM_COUNT, count}});
}

void ShopLogic::DoBuyShopItem(const Ptr<ShopDto>& dto) {
    // Otherwise the server could add the goods to a stack that is waiting to be sold, and they would go with it.
    BagMgr::i().CommitSale();
    SendHTTPRequest(dto, ShopConst::MSG_VAL, ShopConst::CMD_BUY);
}

void ShopAction::DoSuccess(BaseDto& dto) {
    if (dto.cmd != ShopConst::CMD_BUY) return;
    BagMgr::i().ParseDataAndAddItem(dto.Recd().Table(BagConst::DATA), UserMgr::i().strMyUserId(), true);
    BagIdxMgr::i().FreshData(dto.Recd().Table(BagIdxConst::DATA));
}

void BagIdxLogic::ReqGet() {
    const auto dto = GetDto<BagIdxDto>();
    dto->netResponseCallback = Callback([this](BaseDto& reply) {
        if (!reply.IsSuccess()) Client().StartRoutine(AskAgainLater());
    });
    SendHTTPRequest(dto, BagIdxConst::MSG_VAL, BagIdxConst::CMD_GET);
}

Routine BagIdxLogic::AskAgainLater() {
    co_await Seconds(AskAgainSeconds);
    if (Client().isEnterGame && !BagIdxMgr::i().KnowsAllCounts()) ReqGet();
}

void BagIdxAction::DoSuccess(BaseDto& dto) {
    if (dto.cmd != BagIdxConst::CMD_GET) return;
    BagIdxMgr::i().ParseALL(dto.Recd().Table(BagIdxConst::DATA));
    BagIdxMgr::AllCountsCame();
}

}  // namespace tamsel
