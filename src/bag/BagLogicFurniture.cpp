// Searching furniture for coins, harvesting them, and repairing what has worn out.
#include <cmath>

#include "bag/BagFacts.h"
#include "bag/BagLogic.h"
#include "house/paint/PaintItemSrc.h"
#include "house/paint/PaintMgr.h"
#include "items/Items.h"
#include "lang/LocalLang.h"
#include "shop/Shop.h"
#include "ui/NoticeUI.h"
#include "ui/TipMgr.h"
#include "world/Facts.h"
#include "world/items/BagMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// Of the price in the shop.
constexpr float RepairShare = 0.8f;

/// The placed object that shows the entry, if it is in the scene.
Ref<PaintItemSrc> PieceOf(const Ptr<BagItem>& item) {
    // Without a PaintMgr there is no scene to look in. A null result is normal: callers have
    // already brought the record up to date and merely skip the visible part.
    const Ref<Node> node = PaintMgr::Exists() ? PaintMgr::i().GetPaintItemTransform(item) : nullptr;
    return node ? node->GetComponent<PaintItemSrc>() : nullptr;
}

/// Runs `refused` after a refusal or an unreachable server.
ParamDtoDelegate UnlessRefused(ParamDtoDelegate reply, std::function<void()> refused) {
    // `refused` runs first, so that the caller has taken back its own change before `reply`
    // touches the records. `reply` runs whatever the outcome and must cope with a refusal itself;
    // an empty `refused` is skipped.
    return [reply = std::move(reply), refused = std::move(refused)](BaseDto& dto) {
        if (refused && (dto.IsFail() || dto.IsNative())) refused();
        reply(dto);
    };
}

/// The record that a reply about furniture carries. It is absent after a refusal, which the player is told of.
JsonTable RecordOf(const BaseDto& dto, TextKey refusal) {
    if (dto.IsFail()) {
        NoticeUI::INote(refusal);
        return nullptr;
    }
    // Reached only after success, so a refusal leaves the find window as it is.
    PaintMgr::CloseFindWindow();
    return dto.Recd().Table(BagConst::DATA);
}

// The entry is looked up by the owner and key that ReqFindPaintItem put into the request. RecordOf
// comes before the check of `item`, so the player hears of a refusal even if the entry is gone.
void OnFindCall(BaseDto& reply) {
    const auto& dto = reply.ParseDto<BagDto>();
    const JsonTable record = RecordOf(dto, LocalLang::FIND_FAIL);
    const auto item = BagMgr::i().GetItemByKey(dto.tUserId, dto.paintKey);
    if (!record || !item) return;
    BagMgr::ParseBagItem(item, record, dto.tUserId, false);
    const Ref<PaintItemSrc> piece = PieceOf(item);
    if (!piece) return;
    piece->ShakeItem();
    piece->SetData(item);
    Facts::Tell(FurnitureFound{});
    PaintMgr::i().RemoveFindCoin(piece->GetNode(), item);
    PaintMgr::i().AddFindTimeLeftCtrlToTf(piece->GetNode(), item);
}

/// Says who gathered the coins, if that was a visitor.
void CreditHelper(const BagItem& item, const JsonTable& reply) {
    // An empty id and "0" both count as no helper, and the player's own id needs no credit.
    if (item.findUserId.empty() || item.findUserId == "0" || item.findUserId == UserMgr::i().strMyUserId()) return;
    // `step` is the index into EXTEND_MONEY: a level equal to FirstBonusLevel gives 0, the next
    // one 1. A level outside the table, or a reply without extra money, gets the plain message, so
    // the table is not read out of range.
    const int step = reply.Int(BagConst::INTER_LEVEL, -1) - BagConst::FirstBonusLevel;
    const int extra = reply.Int(MoneyConst::EXTEND_MONEY, -1);
    if (extra == -1 || step < 0 || step >= std::ssize(BagConst::EXTEND_MONEY))
        return TipMgr::i().Alert(LocalLang::HARVEST_BY_OTHER(item.find_nick_name));
    const std::string relation = BagLogic::InterLevelName(step + BagConst::FirstBonusLevel);
    TipMgr::i().Alert(
        LocalLang::HARVEST_BY_OTHER_INTER(item.find_nick_name, relation, BagConst::EXTEND_MONEY[step], extra));
}

// The entry comes from the reply's own record, not from a lookup by key as in OnFindCall. The bag
// is updated before the piece is sought, so it is right even when nothing stands in the scene.
void OnHarvest(BaseDto& dto) {
    const std::string player = UserMgr::i().strMyUserId();
    const auto item = BagMgr::ParseBagItem(RecordOf(dto, LocalLang::HARVEST_FAIL), player);
    if (!item) return;
    BagMgr::i().UpdateItem(item, player);
    const Ref<PaintItemSrc> piece = PieceOf(item);
    if (!piece) return;
    piece->ShakeItem();
    CreditHelper(*item, dto.Recd());
    if (const auto props = PropManager::i())
        props->CreatPickedCoin(dto.Recd().Int(MoneyConst::GAME_MONEY), piece->GetNode(), CoinSource::FindPaint);
    PaintMgr::i().AddFindCoin(piece->GetNode(), item);
    if (item->isMy) PaintMgr::i().SetExpire(piece->GetNode(), item->IsExpire());
}

// Fills the very record that the request captured, so holders of that pointer see the new expiry.
// `repaired` runs before the search for the piece, because an item that lies in the bag has none.
void OnRepare(const BaseDto& dto, const Ptr<BagItem>& item, const BagLogic::Repaired& repaired) {
    if (!BagMgr::ParseBagItem(item, RecordOf(dto, LocalLang::REPARE_FAIL), UserMgr::i().strMyUserId(), true)) return;
    if (repaired) repaired(item);
    const Ref<PaintItemSrc> piece = PieceOf(item);
    if (!piece) return;
    PaintMgr::i().SetExpire(piece->GetNode(), item->IsExpire());
    if (item->Is(ItemTypes::Paint, PaintSubs::YardTree) && !item->IsExpire()) piece->SetData(item);
}

}  // namespace

void BagLogic::RemoveFromScene(const Ptr<BagItem>& item) {
    if (item->Type() != ItemTypes::Paint) return ItemManager::i().RecoverItem(item, true);
    // In somebody else's house nothing is withdrawn.
    if (PaintMgr::Exists() && UserMgr::i().IsMyRoom()) PaintMgr::i().Withdraw(item);
}

void BagLogic::ReqFindPaintItem(const Ptr<BagItem>& item, int level, std::function<void()> refused) {
    const auto dto = GetDto<BagDto>();
    dto->paintKey = item->key;
    dto->findLevel = level;
    dto->tUserId = item->uId;
    dto->uiCallback = UnlessRefused(OnFindCall, std::move(refused));
    Send(dto, BagConst::CMD_REQUEST_FIND);
}

void BagLogic::HarvestPaint(const Ptr<BagItem>& item, std::function<void()> refused) {
    const auto dto = GetDto<BagDto>();
    dto->paintKey = item->key;
    // For the player's own furniture, or with no hook connected, the level stays NoInterLevel.
    if (!item->isMy && InterLevelOfVisit.IsConnected()) dto->interLevel = InterLevelOfVisit();
    dto->uiCallback = UnlessRefused(OnHarvest, std::move(refused));
    Send(dto, BagConst::CMD_HARVEST);
}

void BagLogic::ItemExpire(const Ptr<BagItem>& item, Repaired repaired) {
    const auto goods = ShopMgr::i().GetData(item->sId);
    if (!goods) return;
    const float discount = ShopItem::getRepairOff(UserMgr::i().MyUserData()->ExtremeVIP());
    // A price of 99 with a discount factor of 1 gives 79.2 and so 79; a price of 1 gives 0.8,
    // which floors to 0 and is raised to 1, so a repair is not offered for nothing.
    const int price = std::max(1, static_cast<int>(std::floor(goods->price * RepairShare * discount)));
    const TextKey currency = goods->currencyType == CurrencyType::Gold ? LocalLang::GOLD : LocalLang::BONE;
    TipMgr::i().Confirm(LocalLang::REPARE_TIPS(item->Std()->Name(), CommonUtils::MoneyText(price), currency()),
                        Callback([this, item, repaired, price] { OkToRepareItem(item, repaired, price); }));
}

// Checks the price that the player has confirmed, not one worked out anew; the goods are fetched
// again only for their currency. Too little gold ends in a notice, too few bones in an offer to
// open the shop.
void BagLogic::OkToRepareItem(const Ptr<BagItem>& item, Repaired repaired, int price) {
    const auto goods = ShopMgr::i().GetData(item->sId);
    if (!goods) return;
    const MoneyData& money = *UserMgr::i().MyUserData()->moneyData;
    if (goods->currencyType == CurrencyType::Gold && money.Gold() < price) return NoticeUI::INote(LocalLang::POOR_GOLD);
    if (goods->currencyType == CurrencyType::Bone && !money.HasEnoughBone(price))
        return TipMgr::i().Confirm(
            LocalLang::BUY_USE_BONE_LACK(CommonUtils::MoneyText(money.TotalBone()), CommonUtils::MoneyText(price)),
            [] { ShopMgr::i().OpenShopBone(); });
    RepareItem(item, std::move(repaired));
}

// The price is not part of the request, which names the item by `itemId` and `idx` alone.
void BagLogic::RepareItem(const Ptr<BagItem>& item, Repaired repaired) {
    const auto dto = GetDto<BagDto>();
    dto->itemId = item->sId;
    dto->idx = item->idx;
    dto->uiCallback = [item, repaired](BaseDto& reply) { OnRepare(reply, item, repaired); };
    Send(dto, BagConst::CMD_REPAIRE);
}

}  // namespace tamsel
