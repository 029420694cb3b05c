// What a search of a piece of furniture checks, and the power that it takes ahead and gives back, without a window.
#include <gtest/gtest.h>

#include "bag/BagLogic.h"
#include "house/paint/PaintMgr.h"
#include "tools/drive/Driver.h"
#include "world/items/BagMgr.h"
#include "world/user/MoneyData.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// The item that the sandbox gives and that the bag is then searched for; the two must name the
// same id.
constexpr char Sofa[] = "40200101";

class FindRequest : public testing::Test {
protected:
    // The sandbox changes the server's side, so the bag has to be asked for again before the
    // client knows of the sofa. A missing sofa leaves a null pointer, which the tests assert on.
    FindRequest() {
        driver.Run(fmt::format("include parts/new-player.drive\nsandbox give {}\nsandbox set gold 100", Sofa));
        const auto dto = GetDto<BagDto>();
        dto->tUserId = UserMgr::i().strMyUserId();
        GetLogic<BagLogic>().GetUserBagData(dto);
        driver.Wait(3);
        sofa = BagMgr::i().GetDataByItemId(Sofa);
    }
    ~FindRequest() override { driver.CheckFaults(); }

    static UserData& Me() { return *UserMgr::i().MyUserData(); }

    // Declared first, so it is destroyed after the sofa that came from its game.
    drive::Driver driver;
    Ptr<BagItem> sofa;
    const PaintFindProp find{.level = 1, .cost = 5, .minutes = 10, .harvest = 20};
};

TEST_F(FindRequest, APowerIsTakenAheadAndComesBackBeforeTheCallerHearsOfARefusal) {
    ASSERT_TRUE(sofa);
    const int power = Me().Power();
    ASSERT_GE(power, 1);
    // No real power is negative, so -1 would show that the callback did not run.
    int powerWhenRefused = -1;
    driver.Run("forget\nsandbox fail bag 7");
    // Sent comes back before the server has answered, and the power is already one less by then.
    EXPECT_EQ(PaintMgr::i().Find(sofa, find, [&] { powerWhenRefused = Me().Power(); }), PaintMgr::FindVerdict::Sent);
    EXPECT_EQ(Me().Power(), power - 1);
    driver.Run("until request bag 7");
    driver.Wait(2);
    EXPECT_EQ(Me().Power(), power);
    // The callback itself read the restored power, which fixes the order: give back first, then
    // tell the caller.
    EXPECT_EQ(powerWhenRefused, power);
}

TEST_F(FindRequest, WithoutPowerOrGoldNothingIsSent) {
    ASSERT_TRUE(sofa);
    driver.Run("forget");
    Me().SetPower(0);
    EXPECT_EQ(PaintMgr::i().Find(sofa, find), PaintMgr::FindVerdict::NoPower);
    Me().SetPower(3);
    // Costs one more than the player has, the smallest sum that must be refused.
    const PaintFindProp dear{.level = 2, .cost = Me().moneyData->Gold() + 1};
    EXPECT_EQ(PaintMgr::i().Find(sofa, dear), PaintMgr::FindVerdict::PoorGold);
    // A refusal for want of gold must leave the power untouched, as no answer will come to give it
    // back.
    EXPECT_EQ(Me().Power(), 3);
    // The wait gives a request sent late the time to show up.
    driver.Run("wait 1\nexpect no request bag 7");
}

}  // namespace
}  // namespace tamsel
