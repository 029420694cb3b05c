/*
 * Puts a question before a prop is used on a dog in the park. A yes leads to the shared Send,
 * which hands the use to the park manager and turns a verdict of too little money into an alert.
 * The chosen dog's path reads petData both when asking and when answering; the washing path aims
 * at the player's own id and needs no chosen dog.
 */
#include "park/ui/ParkInterUI.h"

#include "common/CommonUtils.h"
#include "park/ParkMgr.h"
#include "ui/WindowKit.h"
#include "world/pet/PetData.h"
#include "world/user/MoneyData.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// Uses the prop, or says what the purse lacks.
void Send(const ParkInterProp& prop, int target) {
    const ParkPropVerdict verdict = ParkMgr::i().UseInterItem(prop, target);
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (!me) return;
    const MoneyData& money = *me->moneyData;
    if (verdict == ParkPropVerdict::PoorBones)
        TipMgr::i().Alert(LocalLang::BUY_USE_BONE_LACK(money.TotalBone(), prop.cost));
    if (verdict == ParkPropVerdict::PoorGold) TipMgr::i().Alert(LocalLang::BUY_USE_GLOD_LACK(money.Gold(), prop.cost));
}

}  // namespace

void ParkInterUI::UseParkInterItem(int id) {
    const Ptr<ParkInterProp> prop = ParkMgr::i().GetParkInterProp(id);
    if (!petData || !prop) return;
    const TextKey currency = prop->currencyType == CurrencyType::Gold ? LocalLang::GOLD : LocalLang::BONE;
    TipMgr::i().Confirm(LocalLang::WANT_TO_USE_ITEM(prop->cost, currency(), prop->name),
                        [prop] { CallBackToUse(prop); });
}

void ParkInterUI::CallBackToUse(const Ptr<ParkInterProp>& prop) {
    // Checked again because the yes comes later than the question, and petData is shared state
    // that may have changed meanwhile. The target is the dog chosen at the time of the yes, named
    // by its owner's id as a number.
    if (!prop || !petData) return;
    Send(*prop, CommonUtils::ParseInt(petData->m_UserId()));
}

void ParkInterUI::WashOwnDog() {
    const Ptr<ParkInterProp> water = ParkMgr::i().GetParkInterProp(ParkInterProp::ID_WATER);
    if (!water) return;
    TipMgr::i().Confirm(LocalLang::WASH_BOME_STATE_HINT(water->cost),
                        [water] { Send(*water, UserMgr::i().MyUserId()); });
}

}  // namespace tamsel
