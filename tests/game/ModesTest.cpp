#include <gtest/gtest.h>

#include <utility>

#include "game/GlobalParameters.h"
#include "game/Modes.h"

namespace tamsel {
namespace {

class ModesTest : public testing::Test {
protected:
    void TearDown() override { GlobalParameters::LeaveModes(); }
};

TEST_F(ModesTest, EachModeAnswersForItsOwnHoldAndALogoutEndsThemAll) {
    using enum Mode;
    const std::pair<bool (*)(), Mode> flags[] = {
        {&GlobalParameters::isTrainMode, Training},      {&GlobalParameters::isDressMode, Dressing},
        {&GlobalParameters::isPlayingBall, PlayingBall}, {&GlobalParameters::isInMagicalMirror, Mirror},
        {&GlobalParameters::isInterMode, Interacting},   {&GlobalParameters::isInterActionMode, ActingTogether}};
    for (const auto& [flag, mode] : flags) {
        const ModeHold held = Modes::Enter(mode);
        for (const auto& [other, asked] : flags) EXPECT_EQ(other(), asked == mode) << static_cast<int>(mode);
    }
    for (const auto& [flag, mode] : flags) EXPECT_FALSE(flag()) << "a dropped hold leaves its mode";

    ModeHold training = Modes::Enter(Training), dressing = Modes::Enter(Dressing);
    GlobalParameters::LeaveModes();
    EXPECT_FALSE(GlobalParameters::isTrainMode() || GlobalParameters::isDressMode());
    EXPECT_FALSE(training.Holds());
    const ModeHold next = Modes::Enter(Training);
    training.Leave();
    EXPECT_TRUE(GlobalParameters::isTrainMode()) << "a hold ended by the logout leaves nothing of the next game's";
}

TEST_F(ModesTest, ANewerHoldOfAModeOutlivesTheOlderAndAMovedHoldStillLeaves) {
    ModeHold first = Modes::Enter(Mode::PlayingBall);
    const ModeHold second = Modes::Enter(Mode::PlayingBall);  // another ball comes into play
    first.Leave();
    EXPECT_TRUE(GlobalParameters::isPlayingBall());

    ModeHold mirror;
    {
        ModeHold opened = Modes::Enter(Mode::Mirror);
        mirror = std::move(opened);
    }
    EXPECT_TRUE(GlobalParameters::isInMagicalMirror()) << "the moved-from hold left nothing";
    mirror = {};
    EXPECT_FALSE(GlobalParameters::isInMagicalMirror());
}

TEST_F(ModesTest, LeavingAFloorEndsAnInteractionWhoeverHoldsIt) {
    const ModeHold meeting = Modes::Enter(Mode::Interacting), acting = Modes::Enter(Mode::ActingTogether);
    GlobalParameters::RsetStateWhenLeaveRoom();
    EXPECT_FALSE(GlobalParameters::isInterMode() || GlobalParameters::isInterActionMode());
    EXPECT_TRUE(Modes::Allows(Act::TouchDog));
}

TEST_F(ModesTest, WhatEachModeForbids) {
    using enum Mode;
    struct Case {
        Mode mode;
        Act act;
        bool allowed;
    };
    const Case cases[] = {
        {Dressing, Act::Whistle, false},     {Mirror, Act::Whistle, false},
        {PlayingBall, Act::Whistle, false},  {Training, Act::Whistle, true},
        {Training, Act::GatherDogs, false},  {Interacting, Act::GatherDogs, false},
        {Dressing, Act::GatherDogs, true},   {Mirror, Act::PointToDogs, false},
        {Training, Act::ShowReward, false},  {Mirror, Act::ShowReward, true},
        {Interacting, Act::TouchDog, false}, {Interacting, Act::DragDog, true},
        {Mirror, Act::RubDog, false},        {Training, Act::RubDog, true},
        {Dressing, Act::DragCamera, false},  {Training, Act::DragCamera, true},
        {Training, Act::TapItem, false},     {Training, Act::OpenYard, false},
        {Training, Act::OpenBoard, false},   {Mirror, Act::EnterBathRoom, false},
        {Interacting, Act::MeetDog, false},  {ActingTogether, Act::MeetDog, true},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Modes::Allows(c.act)) << "nothing forbids an act while no mode is on";
        const ModeHold held = Modes::Enter(c.mode);
        EXPECT_EQ(Modes::Allows(c.act), c.allowed) << static_cast<int>(c.mode) << " " << static_cast<int>(c.act);
    }
}

}  // namespace
}  // namespace tamsel
