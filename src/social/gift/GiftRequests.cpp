// What the gifts ask of the server: sending one, exchanging the flowers' credit, thanking back, opening a delivered
// gift, taking in a dog that came as one, and redeeming a gift code.
#include "client/GameBridge.h"
#include "common/CommonUtils.h"
#include "common/Text.h"
#include "lang/LocalLang.h"
#include "pet/Pet.h"
#include "shop/Shop.h"
#include "social/gift/GiftMgr.h"
#include "social/gift/GiftProtocol.h"
#include "ui/WidgetTools.h"
#include "world/user/MoneyPayment.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"
#include "world/user/UserProtocol.h"

namespace tamsel {
namespace {

// Not the final limit: ThanksLimit passes it through GetLimitWordLength.
constexpr int ThanksChars = 50;

// Needs the player's user data and its money to be loaded, since neither pointer is tested.
const MoneyData& Money() {
    return *UserMgr::i().MyUserData()->moneyData;
}

/// What a gift costs, from the purse that pays for it.
Ptr<MoneyPayment> PriceOf(const BagItem& gift) {
    // The choice of purse must match CheckSend, or a price could be tested against one purse and
    // taken from another.
    if (!gift.giftIsCash) return MoneyPayment::Gold(gift.giftPrice);
    if (GiftMgr::isUsedBindBonesFirst) return MoneyPayment::Bones(gift.giftPrice);
    return MoneyPayment::Price(CurrencyType::BoneNotBind, gift.giftPrice);
}

/// The words that go with a gift or a thanks: the typed ones without dirty words, or a word of their own.
std::string Words(const std::string& typed) {
    return CommonUtils::ReplaceWords(typed.empty() ? LocalLang::NOTHING() : typed);
}

}  // namespace

// `held` is called before this returns, whereas `shown` waits for a reply and hears nothing from
// here when the time limit stops the fetch.
void GiftMgr::AskRecord(bool limitTime, const std::string& type, ParamDtoDelegate held, ParamDtoDelegate shown) {
    const auto dto = GetDto<GiftDto>();
    dto->uiCallback = std::move(shown);
    dto->uiLocalDataCallback = std::move(held);
    dto->needToLimitTime = limitTime;
    dto->type = type;
    GetLogic<GiftLogic>().GetFreshNewsData(dto);
}

// Holding exactly the price is enough: with a price of 100, 100 coins give Go and 99 give NoGold.
GiftVerdict GiftMgr::CheckSend(const BagItem& gift) {
    const MoneyData& money = Money();
    const int price = gift.giftPrice;
    if (!gift.giftIsCash) return money.Gold() < price ? GiftVerdict::NoGold : GiftVerdict::Go;
    const int held = isUsedBindBonesFirst ? money.TotalBone() : money.Bone();
    return held < price ? GiftVerdict::NoBones : GiftVerdict::Go;
}

// The purse or the check box may have changed since the window last asked, so the verdict is
// worked out afresh. PriceOf then reads the same flag as CheckSend, and the price is attached to
// the dto before it leaves.
GiftVerdict GiftMgr::Send(const Ptr<BagItem>& gift, int userId, const std::string& typed, ParamDtoDelegate shown) {
    if (const GiftVerdict verdict = CheckSend(*gift); verdict != GiftVerdict::Go) return verdict;
    const auto dto = GetDto<GiftDto>();
    dto->uiCallback = std::move(shown);
    dto->sendWord = Words(typed);
    dto->itemId = gift->sId;
    dto->tUserId = userId;
    dto->Prepay(PriceOf(*gift));
    GetLogic<GiftLogic>().SendGift(dto);
    return GiftVerdict::Go;
}

GiftVerdict GiftMgr::SendForAdvance(const Ptr<BagItem>& gift, const std::any& inter, const std::string& typed,
                                    ParamDtoDelegate shown) {
    if (const GiftVerdict verdict = CheckSend(*gift); verdict != GiftVerdict::Go) return verdict;
    // Go means only that the request was handed to the relations; how it fared is for `shown` to
    // hear.
    SendGiftForAdvance(inter, gift->sId, Words(typed), PriceOf(*gift), std::move(shown));
    return GiftVerdict::Go;
}

int GiftMgr::CreditOf(const BagItem& gift) {
    const std::optional<ShopPrice> price = ShopMgr::PriceOf(gift.sId);
    // An item without a shop price costs 0.
    return price ? static_cast<int>(price->price) : 0;
}

GiftVerdict GiftMgr::Exchange(const Ptr<BagItem>& gift, ParamDtoDelegate shown) {
    const auto& credit = *UserMgr::i().wGiftFlowerData;
    // Tested before the credit, so a player who has had the item hears Exchanged even when the
    // credit is short too. Credit equal to the cost passes: a cost of 300 against 300 goes,
    // against 299 gives NoCredit.
    if (credit.HasReced(gift->sId)) return GiftVerdict::Exchanged;
    if (CreditOf(*gift) > credit.allSendVal) return GiftVerdict::NoCredit;
    const auto dto = GetDto<GiftDto>();
    dto->uiCallback = std::move(shown);
    dto->itemId = gift->sId;
    GetLogic<GiftLogic>().Exchange(dto);
    return GiftVerdict::Go;
}

int GiftMgr::ThanksLimit() {
    return GameTool::GetLimitWordLength(ThanksChars);
}

bool GiftMgr::ThankBack(const Ptr<GiftData>& gift, const std::string& typed, ParamDtoDelegate shown) {
    // Counts the text as typed, before dirty words are replaced. A text of exactly the limit
    // passes.
    if (text::Length(typed) > ThanksLimit()) return false;
    const auto dto = GetDto<GiftDto>();
    dto->id = gift->id;
    dto->tUserId = gift->SenderId();
    dto->sendWord = Words(typed);
    // The old state is kept for the reply, and the new one is set before sending so that a dialog
    // redrawn right away offers a gift in return instead of a second thanks.
    const int before = std::exchange(gift->state, GiftConst::STATE_BACKED);
    // The window hears it in the same call, as soon as the state is back.
    dto->netResponseCallback = [gift, before, shown = std::move(shown)](BaseDto& reply) {
        // Must come before `shown`: on failure the window reopens the gift, and its buttons are
        // chosen from this state. The lambda's own pointer keeps the gift alive until then.
        if (!reply.IsSuccess()) gift->state = before;
        if (shown) shown(reply);
    };
    GetLogic<GiftLogic>().ThksBack(dto);
    return true;
}

void GiftMgr::Open(const Ptr<GiftData>& gift) {
    // These are the same two states that the receive window treats as a request; a new kind of
    // request has to be added in both places. Dogs go through ReceivePet and requests through
    // AnswerRequest.
    const bool requests = gift->state == GiftConst::STATE_REQ_LA || gift->state == GiftConst::STATE_REQ_QH;
    if (gift->IsPet() || requests) return;
    const auto dto = GetDto<GiftDto>();
    dto->id = gift->id;
    dto->tUserId = gift->SenderId();
    // A gift in the backed state is opened as a thank-back with its own command, and any other as
    // a received gift.
    dto->cmd = gift->state == GiftConst::STATE_BACKED ? GiftConst::CMD_THKS_OPEN : GiftConst::CMD_REC;
    GetLogic<GiftLogic>().OpenGift(dto);
}

bool GiftMgr::ReceivePet(const Ptr<GiftData>& gift, const std::string& name, int sex, ParamDtoDelegate shown) {
    // Checked before anything is built, so a refusal leaves the gift untouched and it can be taken
    // in later.
    if (!ShopMgr::HasRoomForADog()) return false;
    const auto dto = GetDto<PetDto>();
    dto->petName = CommonUtils::ReplaceWords(name);
    dto->sex = sex;
    dto->itemId = gift->itemId;
    // Ties the new dog to its gift record, as this request travels by the pets' protocol and not
    // by GiftDto.
    dto->GiftId = gift->id;
    dto->uiCallback = std::move(shown);
    GetLogic<PetLogic>().ReceiveGiftPet(dto);
    return true;
}

bool GiftMgr::Redeem(const std::string& code, ParamDtoDelegate shown) {
    if (code.empty()) return false;
    // Gift codes belong to the user's protocol, so no gift command is involved.
    const auto dto = GetDto<UserDto>();
    dto->inputValue = code;
    dto->uiCallback = std::move(shown);
    GetLogic<UserLogic>().SendGiftPackage(dto);
    return true;
}

}  // namespace tamsel
