#include "shop/BagIdxMgr.h"

#include "client/TsClient.h"
#include "shop/ui/ShopUI.h"

namespace tamsel {
namespace {

constexpr float AskAgainSeconds = 60;  ///< As often as the game polls the server.

}  // namespace

BagIdxData BagIdxMgr::ParseData(const JsonTable& table) {
    return {.itemId = table.Text(BagIdxConst::ITEM_ID),
            .idx = table.Int(BagIdxConst::IDX),
            .allCnt = table.Int(BagIdxConst::ALL_CNT),
            .nowSaleCnt = table.Int(BagIdxConst::NOW_SALE_CNT),
            .saleStartTime = table.Date(BagIdxConst::SALE_START_TIME)};
}

void BagIdxMgr::ParseALL(const JsonTable& table) {
    fetched = true;
    if (!table) return;
    for (const auto& [key, record] : table.Entries()) AddBagIdx(New<BagIdxData>(ParseData(record.As<JsonTable>())));
}

void BagIdxMgr::FreshData(const JsonTable& table) {
    if (!table) return;
    const BagIdxData fresh = ParseData(table);
    if (const auto known = GetBagIdxData(fresh.itemId))
        *known = fresh;
    else
        AddBagIdx(New<BagIdxData>(fresh));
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
    // A shop opened before the stock was known showed limited goods as sold out.
    ShopUI::FreshLeftCounts();
}

}  // namespace tamsel
