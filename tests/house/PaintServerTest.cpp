// What the sandbox allows of the robots: batteries run them, and a robot that has run down needs one to change.
#include <gtest/gtest.h>

#include "bag/BagLogic.h"
#include "client/BaseData.h"
#include "tools/drive/Driver.h"
#include "world/items/BagMgr.h"
#include "world/user/UserMgr.h"
#include "world/user/UserProtocol.h"

namespace tamsel {
namespace {

constexpr char DayBattery[] = "21101001";

class RobotServer : public testing::Test {
protected:
    // Each test starts from the new player that the script sets up, so neither robot has any time
    // left over from another test.
    RobotServer() { driver.Run("include parts/new-player.drive"); }

    // Puts two batteries in the bag on the server's side, then asks for the bag again, because
    // BagMgr learns of them only from that reply. The wait gives the reply time to arrive.
    Ptr<BagItem> Battery() {
        driver.Run(fmt::format("sandbox give {} 2", DayBattery));
        const auto dto = GetDto<BagDto>();
        dto->tUserId = UserMgr::i().strMyUserId();
        GetLogic<BagLogic>().GetUserBagData(dto);
        driver.Wait(3);
        return BagMgr::i().GetDataByItemId(DayBattery);
    }

    /// The result of one setting: 0 taken, 1 refused.
    int Set(const std::string& kind, int services, const Ptr<BagItem>& battery) {
        const auto dto = GetDto<UserDto>();
        dto->robotType = kind;
        dto->robotFuncType = services;
        dto->batteryId = battery ? battery->sId : "0";
        dto->batteryIndx = battery ? battery->idx : 0;
        // Stays -1 until the reply comes, so a setting without an answer within five seconds
        // returns -1 and matches neither expected result. A reply that is neither success nor
        // failure gives 2.
        int result = -1;
        dto->uiCallback = [&](BaseDto& reply) { result = reply.IsSuccess() ? 0 : reply.IsFail() ? 1 : 2; };
        GetLogic<UserLogic>().SendRobotMsg(dto);
        driver.WaitUntil([&] { return result >= 0; }, 5);
        return result;
    }

    static double HoursLeft(DateTime end) { return (end - BaseData::nowServerDateTime).TotalSeconds() / 3600; }

    drive::Driver driver;
};

TEST_F(RobotServer, BatteriesRunTheRobotsAndAddUp) {
    const auto battery = Battery();
    ASSERT_TRUE(battery);
    EXPECT_EQ(Set("feed_robot", 1, nullptr), 1) << "a robot that has run down needs a battery";
    EXPECT_EQ(Set("feed_robot", 7, battery), 1) << "the care robot has two services only";

    ASSERT_EQ(Set("feed_robot", 3, battery), 0);
    // A reference to the player's own data, so the checks below read what each later reply
    // changed.
    const UserData& me = *UserMgr::i().MyUserData();
    EXPECT_EQ(me.careRobotType, CareRobotType::Auto_Feed_Pick);
    EXPECT_NEAR(HoursLeft(me.careRobotEndTime), 24, 0.1);
    EXPECT_EQ(Set("feed_robot", 1, nullptr), 0) << "while it runs, its services change freely";
    EXPECT_EQ(Set("feed_robot", 1, battery), 0);
    // The second battery adds its 24 hours to those still left instead of starting a new day. The
    // tolerance of 0.1 hours leaves six minutes for the time the test itself takes.
    EXPECT_NEAR(HoursLeft(me.careRobotEndTime), 48, 0.1);

    // The hours bought for the care robot do not carry over to the guard robot, which has had no
    // battery yet.
    ASSERT_EQ(Set("defend_robot", 7, nullptr), 1);
    EXPECT_EQ(me.guardRobotType, GuardRobotType::None);
}

}  // namespace
}  // namespace tamsel
