// The care and guard robots: whether one of their services is on for the player, and the call-backs of a battery
// chosen in the bag and of a setting that the server has taken.
#pragma once

#include <functional>

#include "client/BaseDto.h"
#include "common/Hook.h"
#include "common/Manager.h"
#include "world/items/BagItem.h"

namespace tamsel {

class UserData;

class RobotMgr : public Manager<RobotMgr> {
public:
    using BatteryChosen = std::function<void(const Ptr<BagItem>&)>;
    using Charged = std::function<void()>;

    /// The bag, which stands above the house: opened on a tab of its food and care goods, and closed.
    static inline Hook<void(int feedTab)> OpenBagAt;
    static inline Hook<void()> CloseBag;

    /// The guard robot picks up coins that come to rest.
    bool IsAutoPickGoldOn() const;
    /// The care robot picks up experience that comes to rest.
    bool IsAutoPickExpOn() const;
    /// Whether a robot's time has run out; false without a player.
    bool IsGuardRobotOverrude() const;
    bool IsFeedRobotOverrude() const;
    /// The owner's guard robot keeps visitors who are not friends from the coins of the furniture.
    static bool KeepsStrangersOut(const UserData& owner);

    /// Opens the bag on its batteries; the one that the player uses goes to `userCallBack`.
    void OpenEnergyBag(BatteryChosen userCallBack, Charged chargeCallBack);
    void CloseBagUI();
    /// Whether the robots' window is open, and so takes the batteries that the player taps in the bag.
    static bool IsWindowOpen();
    /// A setting has gone through.
    void ChargeSuccessCallBack();

    /// The care robot's function that feeds the dogs.
    static constexpr int FeedBit = 1;
    /// Sets robot `robotType` to the functions of `bits` and charges it with `battery`, which leaves the bag at once
    /// and comes back if the server does not take it. Without a battery, functions that stay `before` or a robot
    /// whose time has run out send nothing, and it answers false. A care robot set to feed fills the dogs' care
    /// values as its reply comes; `shown` belongs to the window and hears the reply.
    bool SetRobot(const std::string& robotType, int bits, int before, const Ptr<BagItem>& battery,
                  ParamDtoDelegate shown);

    BatteryChosen switchBatteryCbk;
    Charged chargeSuccessCallBack;
};

/// The robots' explanation window.
enum class E_INTRODUCE_TYPE { E_NONE, E_FEED_ROBOT, E_GUARD_ROBOT };

namespace IntroduceMgr {
std::string GetIntroduceTitle(E_INTRODUCE_TYPE type);
std::string GetIntroduceText(E_INTRODUCE_TYPE type);
}  // namespace IntroduceMgr

}  // namespace tamsel
