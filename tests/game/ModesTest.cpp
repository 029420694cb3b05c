/*
 * Checks how holds on the game's modes begin, overlap and end, and which acts a mode forbids or
 * permits. A test takes a ModeHold from Modes::Enter and reads the effect through Modes::In and
 * Modes::Allows; dropping the hold, leaving it or resetting GlobalParameters ends the mode. The
 * modes are static state that the tests share, so the fixture clears them between tests. A hold
 * has to be kept in a named variable, since a discarded one would end its mode at once.
 */
#include <gtest/gtest.h>

#include <utility>

#include "game/GlobalParameters.h"
#include "game/Modes.h"

namespace tamsel {
namespace {

class ModesTest : public testing::Test {
protected:
    // The body's local holds are already destroyed when this runs, so it catches modes that
    // outlived them and would change what Allows answers in the next test.
    void TearDown() override { GlobalParameters::LeaveModes(); }
};

TEST_F(ModesTest, EachModeAnswersForItsOwnHoldAndALogoutEndsThemAll) {
    using enum Mode;
    const Mode modes[] = {Training, Dressing, PlayingBall, Mirror, Interacting, ActingTogether};
    for (const Mode mode : modes) {
        // The hold dies at the end of each round, before the next mode is entered; if it did not,
        // In would answer for two modes in the inner loop.
        const ModeHold held = Modes::Enter(mode);
        for (const Mode other : modes) EXPECT_EQ(Modes::In(other), other == mode) << static_cast<int>(mode);
    }
    for (const Mode mode : modes) EXPECT_FALSE(Modes::In(mode)) << "a dropped hold leaves its mode";

    ModeHold training = Modes::Enter(Training), dressing = Modes::Enter(Dressing);
    // The logout ends the modes beneath their holders: both hold objects live on, but they no
    // longer hold.
    GlobalParameters::LeaveModes();
    EXPECT_FALSE(Modes::In(Training) || Modes::In(Dressing));
    EXPECT_FALSE(training.Holds());
    const ModeHold next = Modes::Enter(Training);
    // The stale hold names the same mode as the new one. If Leave went by the mode and not by the
    // hold, this call would switch off Training for the game that has just begun.
    training.Leave();
    EXPECT_TRUE(Modes::In(Training)) << "a hold ended by the logout leaves nothing of the next game's";
}

TEST_F(ModesTest, ANewerHoldOfAModeOutlivesTheOlderAndAMovedHoldStillLeaves) {
    ModeHold first = Modes::Enter(Mode::PlayingBall);
    const ModeHold second = Modes::Enter(Mode::PlayingBall);  // another ball comes into play
    // Here the older hold leaves first, the reverse of how scopes would unwind, and the mode must
    // stay on for the newer one.
    first.Leave();
    EXPECT_TRUE(Modes::In(Mode::PlayingBall));

    // An empty hold, which stands for no mode until one is moved into it.
    ModeHold mirror;
    {
        ModeHold opened = Modes::Enter(Mode::Mirror);
        // The hold moved from is destroyed at the closing brace; its destructor must find nothing
        // left to leave, or Mirror would end here.
        mirror = std::move(opened);
    }
    EXPECT_TRUE(Modes::In(Mode::Mirror)) << "the moved-from hold left nothing";
    // Assigning an empty hold drops the one held before, which leaves its mode.
    mirror = {};
    EXPECT_FALSE(Modes::In(Mode::Mirror));
}

TEST_F(ModesTest, LeavingAFloorEndsAnInteractionWhoeverHoldsIt) {
    const ModeHold meeting = Modes::Enter(Mode::Interacting), acting = Modes::Enter(Mode::ActingTogether);
    // Both holds are still in scope, so it is this reset that ends the modes and not their
    // destructors.
    GlobalParameters::RsetStateWhenLeaveRoom();
    EXPECT_FALSE(Modes::In(Mode::Interacting) || Modes::In(Mode::ActingTogether));
    // Interacting forbids TouchDog, as the table in the next test has it, so this shows that the
    // ban went with the mode.
    EXPECT_TRUE(Modes::Allows(Act::TouchDog));
}

TEST_F(ModesTest, WhatEachModeForbids) {
    using enum Mode;
    struct Case {
        Mode mode;
        Act act;
        bool allowed;
    };
    // A false row pins a ban and a true row pins its limit: Interacting forbids TouchDog yet lets
    // DragDog through. LearnGesture cannot stand here, because the loop first expects the act to
    // be allowed with no mode on.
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
        {Training, Act::ShowMood, false},    {Dressing, Act::ShowMood, true},
        {Dressing, Act::SettleView, false},  {Mirror, Act::SettleView, false},
    };
    for (const Case& c : cases) {
        // This also proves that the hold of the row before has gone, so a row's result comes from
        // its own mode alone.
        EXPECT_TRUE(Modes::Allows(c.act)) << "nothing forbids an act while no mode is on";
        const ModeHold held = Modes::Enter(c.mode);
        EXPECT_EQ(Modes::Allows(c.act), c.allowed) << static_cast<int>(c.mode) << " " << static_cast<int>(c.act);
    }
}

TEST_F(ModesTest, AnActThatOnlyAModeAllowsWaitsForIt) {
    EXPECT_FALSE(Modes::Allows(Act::LearnGesture));
    {
        const ModeHold dressing = Modes::Enter(Mode::Dressing);
        EXPECT_FALSE(Modes::Allows(Act::LearnGesture));
        // Dressing is still held here, so two modes are on at once, and the one that permits the
        // act is enough.
        const ModeHold training = Modes::Enter(Mode::Training);
        EXPECT_TRUE(Modes::Allows(Act::LearnGesture)) << "another mode on beside it changes nothing";
    }
    EXPECT_FALSE(Modes::Allows(Act::LearnGesture));
}

}  // namespace
}  // namespace tamsel
