// Another player's dog on the swing, as this view plays it. Views keep their own time, so that player's next run can
// come while the dog is still on its way to the swing, seated, or getting off here: it ends the ride in this view.
#include <gtest/gtest.h>

#include <set>

#include "park/Park.h"
#include "park/facility/ParkFacility.h"
#include "petai/NNPetAI.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Script.h"

namespace tamsel {
namespace {

constexpr int Theo = 10004, Swing = 3;

class ParkRide : public testing::Test {
protected:
    /// Theo's Scout and Maple's Honey share lawn 2 with the player, as parts/park-in.drive puts them, in one process.
    ParkRide() {
        for (const drive::Line& line : drive::ReadScript("tests/journeys/parts/park-in.drive"))
            line.words.front() == "restart" ? driver.Quit() : driver.Run(line);
    }

    static Ref<NNPetAI> Scout() { return Park::i()->GetUserDogAi(std::to_string(Theo)); }
    static Ref<ParkFacilityController> TheSwing() { return Park::i()->facilityMgr->Get(Swing); }
    static Vec3 Where() { return Scout()->GetNode().LocalPosition(); }

    drive::Driver driver;
};

TEST_F(ParkRide, ARunEndsTheRideAtEveryStepAndTheSwingIsFreeAgain) {
    const Ref<Node> ground = Scout()->GetNode().Parent();
    const auto seated = [] { return Where().y > 30; };
    const struct {
        const char* step;
        bool sits, getsOff;
    } steps[] = {{"on its way", false, false}, {"seated", true, false}, {"getting off", true, true}};
    for (const auto& [step, sits, getsOff] : steps) {
        ParkRoom::i().UseFacility({.userId = Theo, .id = Swing});
        ASSERT_EQ(TheSwing()->curPetAI, Scout()) << step;
        ASSERT_TRUE(!sits || driver.WaitUntil(seated, 10)) << step;
        ASSERT_TRUE(!getsOff || driver.WaitUntil([&] { return !seated(); }, 10)) << step;
        ASSERT_EQ(TheSwing()->curPetAI, Scout()) << step << ": the ride was over before the run came";

        ParkRoom::i().Run(Theo, Vec3(-150, 0, 160));
        EXPECT_FALSE(TheSwing()->InUse()) << step;
        EXPECT_FALSE(ParkMgr::i().IsBusy(Theo)) << step;
        EXPECT_EQ(Scout()->GetNode().Parent(), ground) << step;
        EXPECT_TRUE(driver.WaitUntil([] { return glm::length(Where() - Vec3(-150, 0, 160)) < 20; }, 10))
            << step << ": it stands at " << Where().x << " " << Where().y << " " << Where().z;
    }
}

// What a resident does at the driver's word reaches the game as soon as the room server has sent it, however long its
// threads take on a busy machine, so that it plays the same number of frames after the word every time.
TEST_F(ParkRide, AResidentsMoveAtTheDriversWordPlaysAsManyFramesLaterEveryTime) {
    const auto framesUntil = [&](const std::string& word, const std::function<bool()>& done) {
        driver.Run("sandbox as 10004 park " + word);
        int frames = 0;
        for (; !done() && frames < 600; ++frames) driver.Step();
        return frames;
    };
    std::set<int> rides, runs;
    for (int round = 0; round < 8; ++round) {
        const int ride = framesUntil("use 3", [] { return TheSwing()->curPetAI == Scout(); });
        if (round > 0) rides.insert(ride);  // the first comes while Scout still stands where the lawn put it
        runs.insert(framesUntil(round % 2 ? "run -150,0,160" : "run 150,0,120", [] { return !TheSwing()->InUse(); }));
    }
    EXPECT_EQ(rides.size(), 1u);
    EXPECT_EQ(runs.size(), 1u);
    EXPECT_LT(*runs.rbegin(), 20);
}

}  // namespace
}  // namespace tamsel
