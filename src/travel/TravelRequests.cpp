// The journey's requests: what each checks and takes ahead, and what its reply changes besides what the Action takes
// in. The windows and the board only submit them and show the replies.
#include <cmath>
#include <optional>
#include <utility>

#include "common/Text.h"
#include "street/Street.h"
#include "travel/TravelFacts.h"
#include "travel/TravelMgr.h"
#include "travel/TravelProtocol.h"
#include "world/Facts.h"
#include "world/items/BagMgr.h"
#include "world/items/ItemConstants.h"
#include "world/items/ItemPayment.h"
#include "world/user/MoneyPayment.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// A mark event's price. The landing it pays for is sent again for as long as no answer comes, so a reply without
/// network keeps it for the next send, which goes under the first send's stamp: the server charges it once, and the
/// purse counts it taken until a balance lists that stamp. The first answer settles it: a success keeps it, anything
/// else gives it back.
class MarkFee final : public Prepaid {
public:
    explicit MarkFee(Ptr<MoneyPayment> price) : price(std::move(price)) {}

    void Stamp(std::int64_t given) override {
        stamp = given;
        if (price) price->Stamp(given);
    }
    std::optional<std::int64_t> Stamped() const override { return stamp; }
    void Kept(const BaseDto& reply) override {
        if (price) std::exchange(price, nullptr)->Kept(reply);
    }
    /// Without an answer the landing is sent again, and the price stays taken for it.
    void GiveBack(const BaseDto& reply) override {
        if (reply.IsNative() || !price) return;
        std::exchange(price, nullptr)->GiveBack(reply);
    }

private:
    Ptr<MoneyPayment> price;
    std::optional<std::int64_t> stamp;
};

Ptr<UserData> Me() {
    return UserMgr::i().MyUserData();
}

bool IsGold(const std::string& itemId) {
    return itemId == ItemConstants::ITEM_GOLD_ID;
}

bool IsBones(const std::string& itemId) {
    return itemId == ItemConstants::ITEM_BONE_ID || itemId == ItemConstants::ITEM_BIND_BONE_ID;
}

/// What a combination takes from the player as it leaves: the first entry of each item, and coins or bones.
void TakeIngredients(TravelDto& dto, const TravelCombineItemData& recipe) {
    std::vector<std::string> keys;
    for (const TravelCombineItemStd& ingredient : recipe.itemLt) {
        if (IsGold(ingredient.strItemId)) {
            dto.Prepay(MoneyPayment::Gold(ingredient.nNeedCount));
        } else if (IsBones(ingredient.strItemId)) {
            dto.Prepay(MoneyPayment::Bones(ingredient.nNeedCount));
        } else if (const Ptr<BagItem> entry = BagMgr::i().GetDataByItemId(ingredient.strItemId)) {
            keys.push_back(entry->key);
            dto.Prepay(ItemPayment::Units({entry}, ingredient.nNeedCount));
        }
    }
    dto.strBagItem = text::Join(keys, ",");
}

TravelLogic& Logic() {
    return GetLogic<TravelLogic>();
}

/// What a score adds to the player, which its reply states only as amounts: the travel points, and the power of a
/// completion. The entry window shows the points as soon as the board is left.
void CountScore(const TravelScore& score) {
    const Ptr<UserData> me = Me();
    if (!me) return;
    me->travelExp += score.credit;
    if (score.energy != 0) me->SetPower(me->Power() + score.energy);
}

TravelScore ReadScore(const BaseDto& reply, int reason, bool completionPaid) {
    return {.success = reply.IsSuccess(),
            .reason = reason,
            .completionPaid = completionPaid,
            .energy = reply.GetRecd<int>(TravelConst::ENERGY),
            .emotion = reply.GetRecd<int>(TravelConst::EMOTION),
            .credit = reply.GetRecd<int>(TravelConst::CREDIT),
            .gold = reply.GetRecd<int>(TravelConst::GAME_MONEY),
            .activityPoints = reply.GetRecd<int>(TravelConst::ACT_POINT),
            .item = reply.GetRecd<std::string>(TravelConst::ITEM_ID)};
}

}  // namespace

void TravelMgr::AskForJourney(ParamDtoDelegate shown) {
    const auto dto = GetDto<TravelDto>();
    dto->uiCallback = std::move(shown);
    Logic().SendGet(dto);
}

TravelVerdict TravelMgr::EnterCountry(const TravelCountryData& country, int enterType, ParamDtoDelegate shown) {
    const auto dto = GetDto<TravelDto>();
    dto->nEnterType = enterType;
    dto->nMapId = country.nMapId;
    if (enterType == TravelConst::ENTER_BY_MONEY) {
        const Ptr<UserData> me = Me();
        if (!me || !me->HasEnoughBone(country.nNeedBoneNum)) return TravelVerdict::PoorBones;
        dto->Prepay(MoneyPayment::Bones(country.nNeedBoneNum));
    } else if (country.nNeedTicketNum > 0) {
        const Ptr<BagItem> ticket = BagMgr::i().GetDataByItemId(country.strTicketId);
        if (!ticket || !HasTickets(country)) return TravelVerdict::NoTicket;
        dto->strBagItem = ticket->sId;
        dto->idx = ticket->idx;
        dto->Prepay(ItemPayment::Units({ticket}, country.nNeedTicketNum));
    }
    m_nCurrentMapId = country.nMapId;
    // A journey entered starts on a new board, whether it is the first or a replay.
    dto->netResponseCallback = Callback([this](BaseDto& reply) {
        if (reply.IsSuccess()) ResetBoardState();
    });
    dto->uiCallback = std::move(shown);
    Logic().SendEnterScene(dto);
    return TravelVerdict::Sent;
}

TravelVerdict TravelMgr::PayMarkEvent(const TravelEventItemData& event, const TravelMarkEventItemCfg& row,
                                      ParamDtoDelegate shown) {
    const Ptr<UserData> me = Me();
    const bool inGold = row.noticeType == E_TRAVEL_EVENT_NOTICE_TYPE::E_CONFIRM_COST_GOLD;
    if (inGold && (!me || me->moneyData->Gold() < row.payNum)) return TravelVerdict::PoorGold;
    if (!inGold && (!me || !me->HasEnoughBone(row.payNum))) return TravelVerdict::PoorBones;
    m_markFees[event.nCheckIndex] =
        New<MarkFee>(inGold ? MoneyPayment::Gold(row.payNum) : MoneyPayment::Bones(row.payNum));
    TriggerEvent(event, false, std::move(shown));
    return TravelVerdict::Sent;
}

void TravelMgr::TriggerEvent(const TravelEventItemData& event, bool repeat, ParamDtoDelegate shown) {
    const auto dto = GetDto<TravelDto>();
    dto->nIndex = event.nCheckIndex;
    dto->nType = event.type;
    dto->bRepeat = repeat ? 1 : 0;
    if (const auto fee = m_markFees.find(event.nCheckIndex); fee != m_markFees.end()) dto->Prepay(fee->second);
    dto->netResponseCallback = Callback([this](BaseDto& reply) {
        if (reply.IsNative()) return;
        m_markFees.erase(reply.GetSend<int>(TravelConst::CHECK_INDEX));
        TakeLanding(reply);
    });
    dto->uiCallback = std::move(shown);
    Logic().SendTriggerEvent(dto);
}

int TravelMgr::PayPrice(const TravelShopItem& item) {
    const float factor = item.fDiscount > 0 ? item.fDiscount : 1;
    return static_cast<int>(std::floor(factor * item.nPrice));
}

TravelVerdict TravelMgr::BuyShopItem(int shopId, const TravelShopItem& item, ParamDtoDelegate shown) {
    const Ptr<UserData> me = Me();
    if (!me) return TravelVerdict::PoorGold;
    const int price = PayPrice(item);
    const bool inBones = item.currencyType == TravelConst::CURRENCY_TYPE_BONE;
    const bool inGold = item.currencyType == TravelConst::CURRENCY_TYPE_GOLD;
    if (inBones && !me->HasEnoughBone(price)) return TravelVerdict::PoorBones;
    if (inGold && me->moneyData->Gold() < price) return TravelVerdict::PoorGold;
    const auto dto = GetDto<TravelDto>();
    dto->nId = shopId;
    dto->nIndex = item.itemIdx;
    // Coins and bones are taken ahead; a price in anything else is the server's to charge, and its reply's balance
    // says what it took.
    if (inBones) dto->Prepay(MoneyPayment::Bones(price));
    if (inGold) dto->Prepay(MoneyPayment::Gold(price));
    dto->netResponseCallback = Callback([this, shopId, row = item.itemIdx](BaseDto& reply) {
        if (!reply.IsSuccess()) return;
        if (const Ptr<TravelShopData> shop = m_travelShopDataDict.Get(shopId))
            for (const Ptr<TravelShopItem>& each : shop->itemLt)
                if (each && each->itemIdx == row) each->sold = true;
    });
    dto->uiCallback = std::move(shown);
    Logic().SendBuyShopItem(dto);
    return TravelVerdict::Sent;
}

TravelVerdict TravelMgr::BuyPower(ParamDtoDelegate shown) {
    const Ptr<UserData> me = Me();
    if (!me || !me->HasEnoughBone(TravelConst::BONES_FOR_POWER)) return TravelVerdict::PoorBones;
    const auto dto = GetDto<TravelDto>();
    dto->Prepay(MoneyPayment::Bones(TravelConst::BONES_FOR_POWER));
    dto->netResponseCallback = Callback([this](BaseDto& reply) {
        if (reply.IsSuccess()) journey.CountPowerBought();
    });
    dto->uiCallback = std::move(shown);
    Logic().SendRecoveryEnergy(dto);
    return TravelVerdict::Sent;
}

void TravelMgr::SpendRollPower(int power) {
    if (const Ptr<UserData> me = Me()) me->SetPower(me->Power() - power);
}

void TravelMgr::CombineSet(const TravelCombineItemData& recipe, ParamDtoDelegate shown) {
    const auto dto = GetDto<TravelDto>();
    dto->nId = recipe.nId;
    dto->nMapId = recipe.nMapId;
    TakeIngredients(*dto, recipe);
    dto->netResponseCallback = Callback([](BaseDto& reply) {
        if (reply.IsSuccess()) Facts::Tell(SouvenirSetCombined{});
    });
    dto->uiCallback = std::move(shown);
    Logic().SendCombineItem(dto);
}

void TravelMgr::CombineCard(const TravelCombineItemData& recipe, ParamDtoDelegate shown) {
    const auto dto = GetDto<TravelDto>();
    dto->nId = recipe.nId;
    dto->nMapId = m_nCurrentMapId;
    journey.CardSent(recipe.nId);
    dto->netResponseCallback = Callback([this, card = recipe.nId](BaseDto& reply) {
        journey.CardAnswered(card);
        if (reply.IsSuccess()) journey.CombineCard(card);
    });
    dto->uiCallback = std::move(shown);
    Logic().SendCombineItem(dto);
}

void TravelMgr::GetScore(bool completion, ParamDtoDelegate shown) {
    const auto dto = GetDto<TravelDto>();
    dto->nMapId = m_nCurrentMapId;
    dto->nIndex = journey.Position();
    dto->netResponseCallback = Callback([this, completion, reason = journey.EndReason()](BaseDto& reply) {
        // The completion's coins come in the reply's own balance.
        const bool paid = completion && reply.IsSuccess() && journey.PayCompletion();
        if (paid) Facts::Tell(TravelMapFinished{});
        const TravelScore score = ReadScore(reply, reason, paid);
        if (score.success) CountScore(score);
        journey.Score(score);
    });
    dto->uiCallback = std::move(shown);
    Logic().SendGetScoreMsg(dto);
}

void TravelMgr::ExitScene(ParamDtoDelegate shown) {
    const auto dto = GetDto<TravelDto>();
    dto->nMapId = m_nCurrentMapId;
    dto->netResponseCallback = Callback([this](BaseDto& reply) {
        if (!reply.IsSuccess()) return;
        StreetMgr::i().StartAtOwnHouse();
        Facts::Tell(TravelEnded{});
        AfterExit();
    });
    dto->uiCallback = std::move(shown);
    Logic().SendExitMsg(dto);
}

}  // namespace tamsel
