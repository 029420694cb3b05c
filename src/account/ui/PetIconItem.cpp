/*
 * Draws one cell of the profile's dog list and answers a tap on the plus. The tap compares the
 * dogs kept outside storage with the player's present limit. Below the limit the profile closes
 * and adoption opens; at the limit the player is offered the card from the bag, or the shop if the
 * bag has none.
 */
#include "account/ui/PetIconItem.h"

#include "account/ui/SelfInfoUI.h"
#include "game/GlobalParameters.h"
#include "game/tool/Pictures.h"
#include "ui/WindowKit.h"
#include "world/items/BagMgr.h"
#include "world/items/ItemMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr char AdoptCardId[] = "60200001";

// Runs once the player has confirmed, so the bag is searched again instead of relying on what was
// found when the question was put.
void UseAdoptCard() {
    const auto me = UserMgr::i().MyUserData();
    const auto card = BagMgr::i().GetDataByItemId(AdoptCardId);
    if (!card) return;
    if (me->maxAdoptNumberForever() >= GlobalParameters::ADOPT_CARD_MAX())
        return TipMgr::i().Alert(LocalLang::ADOPT_CARD_GET_MAX);
    // The request takes the card off the bag's count itself, and gives it back if the server refuses.
    SelfInfoUI::UseItem(card, me->CurSelPetData());
}

void OfferMoreRoom(const UserData& me) {
    const auto card = ItemMgr::i().GetStdItem(AdoptCardId);
    if (!card) return;
    if (BagMgr::i().GetItemsByTypeSub(me.strUserId(), ItemTypes::Other, OtherSubs::AdoptCard).empty())
        return TipMgr::i().Confirm(LocalLang::BUP_PET_NOT_SPACE, [] { SelfInfoUI::BuyAdoptCard(); });
    TipMgr::i().Confirm(LocalLang::SURE_TO_USE_ITEM_NO_TARGET(card->Name()), UseAdoptCard);
}

}  // namespace

REGISTER_COMPONENT(PetIconItem);

void PetIconItem::Bind(Binder& bind) {
    BIND_FIELDS(bind, sprIcon, portrait, addPlus);
    BIND_HANDLERS(bind, OnClickAdd);
}

void PetIconItem::SetData(const Ptr<TsWrapItemData>& data, int) {
    const auto entry = data.As<PetIconData>();
    if (!entry) return;
    addPlus->SetActive(!entry->data);
    portrait->SetActive(entry->data != nullptr);
    if (entry->data) sprIcon->SetSprite(GameTool::GetPetIconSpriteName(entry->data));
}

void PetIconItem::OnClickAdd() {
    const auto me = UserMgr::i().MyUserData();
    // With a limit of 3, two dogs still lead to adoption and a third leads to the offer.
    if (me->CalcMyPetsNotInStorageCnt() >= me->maxAdoptNumber()) return OfferMoreRoom(*me);
    if (!SelfInfoUI::i()->MayLeave()) return;
    SelfInfoUI::RemoveUI();
    SelfInfoUI::OpenAdopt();
}

}  // namespace tamsel
