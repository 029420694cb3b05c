/*
 * Answers which robot services are active, relays call-backs between the bag and the robots'
 * window, and sends new robot settings to the server. A service counts as active when its bit is
 * set in the player's robot type and the robot's time has not run out. The window leaves its
 * call-backs here before the bag opens, and clears the one for success when it closes. SetRobot
 * decides whether there is anything to send, and ties the battery's payment to the request.
 */
#include "house/robot/RobotMgr.h"

#include "client/GameBridge.h"
#include "house/robot/RobotUI.h"
#include "lang/LocalLang.h"
#include "world/items/ItemPayment.h"
#include "world/pet/PetData.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"
#include "world/user/UserProtocol.h"

namespace tamsel {
namespace {

// Robot types are sets of bits: type 3 has bits 1 and 2, while type 4 has neither.
bool HasBit(auto type, int bit) {
    return (static_cast<int>(type) & bit) != 0;
}

// Bit 2 means picking up for both robots: coins for the guard, experience for the care robot. Bit
// 1 is read as KeepOut for the guard only; for the care robot it is FeedBit.
constexpr int KeepOut = 1, PickUp = 2;

}  // namespace

bool RobotMgr::IsAutoPickGoldOn() const {
    const auto me = UserMgr::i().MyUserData();
    return me && HasBit(me->guardRobotType, PickUp) && !me->IsGuardRobotOverrude();
}

bool RobotMgr::IsAutoPickExpOn() const {
    const auto me = UserMgr::i().MyUserData();
    return me && HasBit(me->careRobotType, PickUp) && !me->IsFeedRobotOverrude();
}

bool RobotMgr::IsGuardRobotOverrude() const {
    const auto me = UserMgr::i().MyUserData();
    return me && me->IsGuardRobotOverrude();
}

bool RobotMgr::IsFeedRobotOverrude() const {
    const auto me = UserMgr::i().MyUserData();
    return me && me->IsFeedRobotOverrude();
}

bool RobotMgr::KeepsStrangersOut(const UserData& owner) {
    return HasBit(owner.guardRobotType, KeepOut) && !owner.IsGuardRobotOverrude();
}

/// The bag's tab of medicine, energy and batteries.
constexpr int BatteriesTab = 3;

// Both call-backs are stored before the bag opens, and replace those of an earlier call.
void RobotMgr::OpenEnergyBag(BatteryChosen userCallBack, Charged chargeCallBack) {
    switchBatteryCbk = std::move(userCallBack);
    chargeSuccessCallBack = std::move(chargeCallBack);
    OpenBagAt(BatteriesTab);
}

bool RobotMgr::IsWindowOpen() {
    return static_cast<bool>(RobotUI::i());
}

void RobotMgr::CloseBagUI() {
    CloseBag();
}

void RobotMgr::ChargeSuccessCallBack() {
    // The queued call holds its own copy, so it still runs if the window clears
    // chargeSuccessCallBack in the meantime. An empty one is not queued, since calling an empty
    // std::function throws.
    if (chargeSuccessCallBack) GameBridge::tsClient->DispatchToMainThread([call = chargeSuccessCallBack] { call(); });
}

std::string IntroduceMgr::GetIntroduceTitle(E_INTRODUCE_TYPE type) {
    switch (type) {
        case E_INTRODUCE_TYPE::E_FEED_ROBOT: return LocalLang::FEED_ROBOT_NAME() + "." + LocalLang::USE_INTRODUCE();
        case E_INTRODUCE_TYPE::E_GUARD_ROBOT: return LocalLang::GUARD_ROBOT_NAME() + "." + LocalLang::USE_INTRODUCE();
        default: return {};
    }
}

// Like the title, the text is empty for E_NONE.
std::string IntroduceMgr::GetIntroduceText(E_INTRODUCE_TYPE type) {
    switch (type) {
        case E_INTRODUCE_TYPE::E_FEED_ROBOT: return LocalLang::FEED_ROBOT_INTRODUCE();
        case E_INTRODUCE_TYPE::E_GUARD_ROBOT: return LocalLang::GUARD_ROBOT_INTRODUCE();
        default: return {};
    }
}

bool RobotMgr::SetRobot(const std::string& robotType, int bits, int before, const Ptr<BagItem>& battery,
                        ParamDtoDelegate shown) {
    // Any kind other than "feed_robot" is treated as the guard.
    const bool care = robotType == RobotUI::FEED_ROBOT;
    const bool expired = care ? IsFeedRobotOverrude() : IsGuardRobotOverrude();
    // A battery overrides each of these reasons to stop. Without one, bits 3 over a `before` of 3
    // sends nothing, and bits 1 over 3 is sent only while the robot still has time.
    if ((bits == before || expired || !UserMgr::i().MyUserData()) && !battery) return false;
    const auto dto = GetDto<UserDto>();
    dto->robotType = robotType;
    dto->robotFuncType = bits;
    // "0" with index 0 stands for no battery.
    dto->batteryId = battery ? battery->sId : "0";
    dto->batteryIndx = battery ? battery->idx : 0;
    // The battery leaves the bag at once; a refusal, or no answer, gives it back even if the window has closed.
    if (battery) dto->Prepay(ItemPayment::Units({battery}));
    // Whether to feed is worked out now and captured as a plain bool, so the reply needs nothing
    // from the window: bits 3 feeds, bits 2 does not.
    dto->netResponseCallback = [feeds = care && (bits & FeedBit) != 0](BaseDto& reply) {
        if (!reply.IsSuccess() || !feeds) return;
        if (const auto me = UserMgr::i().MyUserData())
            for (const Ptr<PetData>& pet : me->GetAllMyPetDatas(false, false)) pet->FillCareValues();
    };
    dto->uiCallback = std::move(shown);
    GetLogic<UserLogic>().SendRobotMsg(dto);
    return true;
}

}  // namespace tamsel
