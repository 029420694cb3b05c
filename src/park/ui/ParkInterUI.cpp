#include "park/ui/ParkInterUI.h"

#include "common/CommonUtils.h"
#include "park/ParkMgr.h"
#include "park/ParkProtocol.h"
#include "ui/WindowKit.h"
#include "world/pet/PetData.h"
#include "world/user/MoneyData.h"
#include "world/user/MoneyPayment.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

void Send(const ParkInterProp& prop, int target) {
    const auto dto = GetDto<ParkDto>();
    dto->userId = UserMgr::i().MyUserId();
    dto->tUserId = target;
    dto->itemId = prop.id;
    if (ParkInterUI::DecreaseUserMoney(prop, *dto)) GetLogic<ParkLogic>().UseInterItem(dto);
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
    if (!prop || !petData) return;
    Send(*prop, CommonUtils::ParseInt(petData->m_UserId()));
}

bool ParkInterUI::DecreaseUserMoney(const ParkInterProp& prop, ParkDto& dto) {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (!me) return false;
    const MoneyData& money = *me->moneyData;
    if (prop.currencyType == CurrencyType::Bone) {
        if (!money.HasEnoughBone(prop.cost)) {
            TipMgr::i().Alert(LocalLang::BUY_USE_BONE_LACK(money.TotalBone(), prop.cost));
            return false;
        }
        dto.Prepay(MoneyPayment::Bones(prop.cost));
        return true;
    }
    if (prop.currencyType == CurrencyType::Gold) {
        if (money.Gold() < prop.cost) {
            TipMgr::i().Alert(LocalLang::BUY_USE_GLOD_LACK(money.Gold(), prop.cost));
            return false;
        }
        dto.Prepay(MoneyPayment::Gold(prop.cost));
        return true;
    }
    return false;
}

void ParkInterUI::WashOwnDog() {
    const Ptr<ParkInterProp> water = ParkMgr::i().GetParkInterProp(ParkInterProp::ID_WATER);
    if (!water) return;
    TipMgr::i().Confirm(LocalLang::WASH_BOME_STATE_HINT(water->cost),
                        [water] { Send(*water, UserMgr::i().MyUserId()); });
}

}  // namespace tamsel
