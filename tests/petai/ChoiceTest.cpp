/*
 * Checks what a dog chooses to do by itself as the hour, its health and its surroundings change. A
 * test sets the conditions and lets Takes watch for a behaviour by name. A check that something
 * does not happen lasts for the whole time limit.
 */
#include "tests/petai/DogFixture.h"

namespace tamsel {
namespace {

class ChoiceTest : public DogFixture {
protected:
    ChoiceTest() { client->isEnterGame = true; }

    bool Takes(std::string_view behavior, double seconds = 15) {
        return driver.WaitUntil([&] { return dog->BehaviorName() == behavior; }, seconds);
    }
    // Counts from a usual date taken as ten o'clock, so hour 3 moves the clock seven hours back.
    static void SetHour(int hour) { Time::UseVirtualDate(drive::UsualDateMs + (hour - 10) * 3600'000); }
};

TEST_F(ChoiceTest, ItSleepsIndoorsAtNightUnlessItIsBusy) {
    SetHour(3);
    dog->mIsInYouYou = true;
    EXPECT_FALSE(Takes("sleep"));
    dog->mIsInYouYou = false;
    EXPECT_TRUE(Takes("sleep"));
    EXPECT_EQ(dog->StateName(), "stand");
}

TEST_F(ChoiceTest, SicknessComesBeforeSleepButNotInAShow) {
    SetHour(3);
    dog->mPetData()->SetSick(true);
    GlobalParameters::SetCurLocation(Location::Beauty);
    EXPECT_FALSE(Takes("sick"));
    GlobalParameters::SetCurLocation(Location::Lobby);
    EXPECT_TRUE(Takes("sick"));
}

TEST_F(ChoiceTest, BeforeTheScreenItSitsDownAndStandsUpInTurn) {
    // Puts freshAITime beyond the whole test, whose waits add up to at most 19 + 5 + 29 + 5 = 58
    // seconds.
    dog->freshAITime = Time::Real() + 100;
    NAIUtils::SetState(dog, "ai", "screen_ai");
    // Each pair of checks brackets a change: the dog sits down 19 to 24 seconds after the start
    // and stands up 29 to 34 seconds after that.
    EXPECT_FALSE(Takes("screen_ai_dz", 19));
    EXPECT_TRUE(Takes("screen_ai_dz", 5));
    EXPECT_FALSE(Takes("screen_ai", 29));
    EXPECT_TRUE(Takes("screen_ai", 5));
}

}  // namespace
}  // namespace tamsel
