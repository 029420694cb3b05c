// The editor's rules that need no scene: turning limits, search durations and the robots' services.
#include <gtest/gtest.h>

#include "client/BaseData.h"
#include "house/paint/FindPaintUI.h"
#include "house/paint/PaintUI.h"
#include "house/robot/RobotMgr.h"
#include "lang/LocalLang.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// Where repeated steps from no turn at all come to rest, angles read back in [0, 360) as the engine reports them.
float TurnUntilRefused(RotateType type, float step, int* steps = nullptr) {
    float angle = 0;
    int count = 0;
    // Turned hands back an empty optional when it refuses a turn, and that alone ends the loop, so
    // a type that never refused would hang the test.
    while (const auto turned = RotateUI::Turned(angle, type, step)) {
        // A right turn goes below zero, so 0 less a step of 5 is fed back in as 355. Turned
        // therefore has to tell the two sides apart from a reading near 360.
        angle = *turned < 0 ? *turned + 360 : *turned;
        ++count;
    }
    if (steps) *steps = count;
    return angle;
}

TEST(PaintRules, TurnsStopShortOfFortyFiveDegrees) {
    int clicks = 0;
    EXPECT_FLOAT_EQ(TurnUntilRefused(RotateType::Left, RotateUI::ClickStep, &clicks), 40);
    EXPECT_EQ(clicks, 8);  // the ninth click is refused
    EXPECT_FLOAT_EQ(TurnUntilRefused(RotateType::Right, RotateUI::ClickStep), 320);
    // The limit itself is out of reach. Held steps rest at 44.5 on the left and at 360 - 44.5 =
    // 315.5 on the right, because the next one would touch 45.
    EXPECT_FLOAT_EQ(TurnUntilRefused(RotateType::Left, RotateUI::HoldStep), 44.5f);
    EXPECT_FLOAT_EQ(TurnUntilRefused(RotateType::Right, RotateUI::HoldStep), 315.5f);
    // From one side a turn back the other way is always allowed.
    EXPECT_TRUE(RotateUI::Turned(40, RotateType::Right, RotateUI::ClickStep));
    EXPECT_TRUE(RotateUI::Turned(320, RotateType::Left, RotateUI::ClickStep));
}

TEST(PaintRules, SearchDurationsReadInHoursAndMinutes) {
    // The units come from the language table, so the expected texts follow whatever language is
    // loaded. A part that is zero is left out: 60 gives one hour with no minutes, and 1440 stays
    // 24 hours.
    const std::string hour = LocalLang::HOUR(), minute = LocalLang::MINITE();
    const struct {
        int minutes;
        std::string text;
    } cases[] = {
        {3, "3" + minute}, {59, "59" + minute}, {60, "1" + hour}, {90, "1" + hour + "30" + minute},
        {120, "2" + hour}, {1440, "24" + hour},
    };
    for (const auto& [minutes, text] : cases) EXPECT_EQ(FindAttr::Duration(minutes), text) << minutes;
}

class Robots : public testing::Test {
protected:
    // The member `me` is declared further down but is already built when this body runs. The
    // server's time is a plain static here, so the tests move it by hand instead of waiting.
    Robots() {
        UserMgr::i().SetMyUserData(me);
        BaseData::nowServerDateTime = DateTime::Now();
    }
    ~Robots() override { UserMgr::Drop(); }

    Ptr<UserData> me = New<UserData>();
};

TEST_F(Robots, ServicesRunUntilTheirTimeIsUp) {
    me->guardRobotType = GuardRobotType::Auto_Pick_Coin_Forbit_LevMsg;
    me->guardRobotEndTime = BaseData::nowServerDateTime.AddSeconds(1);
    EXPECT_TRUE(RobotMgr::i().IsAutoPickGoldOn());
    // The clock now equals the end time exactly, which still counts as running. The next second is
    // the first one past it.
    BaseData::nowServerDateTime = BaseData::nowServerDateTime.AddSeconds(1);
    EXPECT_TRUE(RobotMgr::i().IsAutoPickGoldOn()) << "it ends strictly after its end time";
    BaseData::nowServerDateTime = BaseData::nowServerDateTime.AddSeconds(1);
    EXPECT_FALSE(RobotMgr::i().IsAutoPickGoldOn());
    EXPECT_TRUE(RobotMgr::i().IsGuardRobotOverrude());
}

TEST_F(Robots, EachServiceHasItsBit) {
    // Both robots get five hours, so that from here on only the service bits decide the answers.
    me->careRobotEndTime = me->guardRobotEndTime = BaseData::nowServerDateTime.AddHours(5);
    for (const auto type :
         {CareRobotType::None, CareRobotType::Auto_Feed, CareRobotType::Auto_Pick_Exp, CareRobotType::Auto_Feed_Pick}) {
        me->careRobotType = type;
        EXPECT_EQ(RobotMgr::i().IsAutoPickExpOn(), (static_cast<int>(type) & 2) != 0) << static_cast<int>(type);
    }
    // The values 0 to 7 cover each mix of three bits. Bit 2 picks up gold and bit 1 keeps
    // strangers out, so 5 does only the second of these and 6 only the first.
    for (int type = 0; type <= 7; ++type) {
        me->guardRobotType = static_cast<GuardRobotType>(type);
        EXPECT_EQ(RobotMgr::i().IsAutoPickGoldOn(), (type & 2) != 0) << type;
        EXPECT_EQ(RobotMgr::KeepsStrangersOut(*me), (type & 1) != 0) << type;
    }
    EXPECT_FALSE(RobotMgr::i().IsFeedRobotOverrude());
}

}  // namespace
}  // namespace tamsel
