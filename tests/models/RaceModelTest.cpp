// The race being run, without a scene or a window: what preparing each kind sets, the arrivals and the player's
// place, the lanes of the endless race, what is collected, and the events that the race's end raises by kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "race/RaceModel.h"
#include "race/RaceTables.h"

namespace tamsel {
namespace {

/// Writes down every event of a model, in order.
struct Heard {
    // Holds one word per event without its value; the values go to the fields below, where a later
    // event overwrites an earlier one.
    std::vector<std::string> events;
    int place = 0, racers = 0;
    // Shared by the clock, the length and the run rate, so it means whichever of the three was
    // told last. Read it right after the call under test.
    float last = 0;

    explicit Heard(RaceModel& race) {
        race.MoneyChanged.Add([this] { events.push_back("money"); });
        race.ClockChanged.Add([this](float s) { events.push_back("clock"), last = s; });
        race.LengthChanged.Add([this](float m) { events.push_back("length"), last = m; });
        race.FieldRaceEnded.Add([this](int p, int n) { events.push_back("field"), place = p, racers = n; });
        race.HurdleRaceEnded.Add([this] { events.push_back("hurdle"); });
        race.BetRaceEnded.Add([this] { events.push_back("bet"); });
        race.RunRateChanged.Add([this](float rate) { events.push_back("run"), last = rate; });
        race.Jumped.Add([this] { events.push_back("jump"); });
        race.Stumbled.Add([this](bool banana, float) { events.push_back(banana ? "slip" : "fall"); });
        race.ShieldChanged.Add([this](bool on) { events.push_back(on ? "shield" : "unshielded"); });
    }
};

using Events = std::vector<std::string>;

/// What was heard but the clock.
Events Moves(const Heard& heard) {
    // The model is ticked many times in the run tests, and the number of clock entries would
    // depend on the step count. Dropping them leaves a short list that can be compared whole.
    Events moves;
    std::ranges::copy_if(heard.events, std::back_inserter(moves), [](const std::string& e) { return e != "clock"; });
    return moves;
}

TEST(RaceModel, PreparingAKindSetsThePlayersLaneAndWhatTheKindDraws) {
    // The hurdle factor and the bet rows are drawn at random, so a fixed seed makes each run of
    // the test the same.
    engine::Random::Seed(3);
    const struct {
        RaceType type;
        int lane;
        bool factor, rows;
    } cases[] = {
        {RaceType::CHALLENGERACE, 5, false, false},
        {RaceType::PROMOTIONPROFESSIONRACE, 5, false, false},
        {RaceType::HURDlERACE, 2, true, false},
        {RaceType::BETRACE, 1, false, true},
    };
    for (const auto& c : cases) {
        RaceModel race;
        race.ChooseType(c.type);
        EXPECT_EQ(race.CurrentRaceType(), RaceType::NONE) << "chosen, not yet laid out";
        race.PrepareRace();
        EXPECT_EQ(race.CurrentRaceType(), c.type);
        EXPECT_EQ(race.palyerTrackId, c.lane) << static_cast<int>(c.type);
        // Compares two truths: the factor lies in 1 to 10 for the endless race, and must lie
        // outside that range for the other kinds.
        EXPECT_EQ(race.hurdleRandom >= 1 && race.hurdleRandom <= 10, c.factor) << race.hurdleRandom;
        EXPECT_EQ(race.itemList.size(), c.rows ? 6u : 0u);
    }
}

// The player runs in lane 5 here. Lanes arrive as 4, 5, 3, so lane 4 wins and the player is
// second; DoRunEnd returns true only for the third arrival, which completes the three set by
// SetRacers.
TEST(RaceModel, AFieldRaceEndsWhenEveryRacerHasArrivedAndThePlaceIsTheOrderOfArrival) {
    RaceModel race;
    Heard heard(race);
    race.ChooseType(RaceType::PROMOTIONPRIMARYRACE);
    race.PrepareRace();
    race.SetRacers(3);
    EXPECT_FALSE(race.DoRunEnd(4));
    EXPECT_EQ(race.PlayerPlace(), 0);
    EXPECT_FALSE(race.DoRunEnd(5));
    EXPECT_TRUE(race.DoRunEnd(3));
    EXPECT_EQ(race.realWinnnerIdx, 4);
    EXPECT_EQ(race.PlayerPlace(), 2);
    race.DoRaceEnd();
    EXPECT_EQ(heard.events, Events{"field"});
    EXPECT_EQ(heard.place, 2);
    EXPECT_EQ(heard.racers, 3);
}

TEST(RaceModel, AFieldRaceThatThePlayerHasNotFinishedTellsNobody) {
    RaceModel race;
    Heard heard(race);
    race.ChooseType(RaceType::CHALLENGERACE);
    race.PrepareRace();
    race.SetRacers(2);
    // Only lane 4 arrives, and the player's lane is 5, so there is no place to tell when the race
    // is ended.
    race.DoRunEnd(4);
    race.DoRaceEnd();
    EXPECT_TRUE(heard.events.empty());
}

TEST(RaceModel, TheEndlessRaceCountsWholeMetresAndKeepsToItsThreeLanes) {
    RaceModel race;
    Heard heard(race);
    race.ChooseType(RaceType::HURDlERACE);
    race.PrepareRace();
    // Replaces the drawn factor so that the count is known: 123 whole metres divided by 7 give 17,
    // the rest being dropped.
    race.hurdleRandom = 7;
    race.UpdateRaceLength(123.45f);
    EXPECT_EQ(race.hurdleCollectCount, 17);
    EXPECT_FLOAT_EQ(heard.last, 123.45f);
    // The player starts in lane 2. Up lowers the number to 1 and is then refused; down goes
    // through 2 to 3 and is refused there. A refused change leaves the lane as it was.
    EXPECT_TRUE(race.ChangeTrackUp());
    EXPECT_FALSE(race.ChangeTrackUp());
    EXPECT_EQ(race.palyerTrackId, 1);
    EXPECT_TRUE(race.ChangeTrackDown());
    EXPECT_TRUE(race.ChangeTrackDown());
    EXPECT_FALSE(race.ChangeTrackDown());
    EXPECT_EQ(race.palyerTrackId, 3);
    // Its end is told first, then the distance once more, for the window to show it beside the result.
    heard.events.clear();
    race.DoRaceEnd();
    EXPECT_EQ(heard.events, (Events{"hurdle", "length"}));
    EXPECT_FLOAT_EQ(heard.last, 123.45f);
}

TEST(RaceModel, TheBetRaceEndsWithoutAPlaceOfItsOwn) {
    RaceModel race;
    Heard heard(race);
    race.ChooseType(RaceType::BETRACE);
    race.ChooseBetSlot(3);
    race.PrepareRace();
    race.SetRacers(3);
    // Lane 2 arrives first and is the winner, although the bet was on slot 3. All three arrivals
    // are in, yet the end raises "bet" alone and no "field".
    for (int lane : {2, 3, 1}) race.DoRunEnd(lane);
    race.DoRaceEnd();
    EXPECT_EQ(heard.events, Events{"bet"});
    EXPECT_EQ(race.realWinnnerIdx, 2);
}

TEST(RaceModel, ABetRaceHasSixRowsAndNeverMoreThanTwoMats) {
    // The rows are random, so the limits are checked over fifty seeds. Kind 2 is the mat, the one
    // kind whose number is limited here.
    for (int seed = 1; seed <= 50; ++seed) {
        engine::Random::Seed(seed);
        const std::vector<int> rows = RaceModel::DrawBetRows();
        ASSERT_EQ(rows.size(), 6u);
        EXPECT_LE(std::ranges::count(rows, 2), 2) << seed;
        for (int kind : rows) EXPECT_TRUE(kind >= 0 && kind <= 2);
    }
}

TEST(RaceModel, WhatIsCollectedAddsUpByKindAndTheClockIsTold) {
    RaceModel race;
    Heard heard(race);
    race.AddAward(1, 5);
    race.AddAward(1, 2);
    race.AddAward(2, 3);
    race.AddAward(3, 1);
    EXPECT_EQ(race.coinNum, 7);
    EXPECT_EQ(race.bindBoneNum, 3);
    EXPECT_EQ(race.energyNum, 1);
    // Four awards give four notices, one per call, even where the kind repeats: kind 1 came twice
    // and summed to 7.
    EXPECT_EQ(heard.events, Events(4, "money"));
    race.SetClock(12.5f);
    EXPECT_FLOAT_EQ(race.clock, 12.5f);
    EXPECT_FLOAT_EQ(heard.last, 12.5f);
}

// The player's dog's run

constexpr float Step = 0.02f;

/// Steps the dog until `done` holds or ten seconds have gone; the seconds taken.
template <class Done>
float RunUntil(RaceModel& race, Done done, std::optional<float> finishX = std::nullopt) {
    // `done` is asked before each step, so a condition that already holds costs no step. Without a
    // finishX the dog has no finish to arrive at, and only `done` or the ten seconds end the run.
    float seconds = 0;
    for (; seconds < 10 && !done(); seconds += Step) {
        race.Tick(Step);
        // Time passes first and the dog moves after it. When the step reports the end of the run,
        // the loop stops before that step is added to the seconds returned.
        if (race.StepRunner(Step, finishX)) break;
    }
    return seconds;
}

TEST(RaceModel, AStartTapInItsWindowIsASpecialStartThatSetsOffFaster) {
    const struct {
        float after;
        bool special;
        float speed, rate;
    } cases[] = {
        {0.05f, false, 0, RaceTables::minFSpeed}, {0.3f, true, 60, 2.0f}, {0.6f, false, 0, RaceTables::minFSpeed}};
    for (const auto& c : cases) {
        RaceModel race;
        Heard heard(race);
        race.ChooseType(RaceType::CHALLENGERACE);
        race.PrepareRace();
        race.GetReady();
        race.AwaitStartTap();
        // The small margin keeps rounding in the summed floats from adding a step: 0.3 seconds are
        // thirty steps of 0.01.
        for (float t = 0; t < c.after - 1e-4f; t += 0.01f) race.WaitForStartTap(0.01f);
        // A tap after 0.05 seconds is too early and one after 0.6 too late; both start from speed
        // 0 at the lowest rate. The tap at 0.3 starts at speed 60 and rate 2.
        EXPECT_EQ(race.TakeStartTap(), c.special) << c.after;
        EXPECT_EQ(race.run.stage, RunStage::Ready) << "the tap is awaited no more";
        race.StartRun(c.special);
        EXPECT_TRUE(race.run.Running());
        EXPECT_NEAR(race.run.petRunSpeed, c.speed, 1e-3) << c.after;
        EXPECT_NEAR(race.fSpeed, c.rate, 1e-3) << c.after;
        EXPECT_EQ(heard.events, Events{"run"});
    }
}

TEST(RaceModel, TheDogSpeedsUpToTheCapAndArrivesAtTheFinish) {
    RaceModel race;
    race.ChooseType(RaceType::CHALLENGERACE);
    race.PrepareRace();
    // The start positions count from 0, so index 4 belongs to the player's lane 5.
    race.PlaceRunner(RaceTables::petsStartPosition[4].x, 0);
    race.GetReady();
    race.StartRun(false);
    RunUntil(race, [&] { return race.run.petRunSpeed >= RaceTables::speedFactor * RaceTables::raceMaxSpeed; });
    // Taken at the first step that reaches the threshold, so it may lie slightly above it. The
    // later comparison shows that the speed then stays put.
    const float cap = race.run.petRunSpeed;
    // This condition never holds, so the dog runs for the full ten seconds; with the time spent
    // speeding up, the clock must pass 10.
    RunUntil(
        race, [] { return false; }, std::nullopt);
    EXPECT_NEAR(race.run.petRunSpeed, cap, 1e-3);  // no faster than the cap but by a step
    EXPECT_GT(race.clock, 10);                     // a field race's clock runs from "GO"

    const float finish = race.run.x + 500;
    RunUntil(
        race, [] { return false; }, finish);
    EXPECT_EQ(race.run.stage, RunStage::Standing);
    // The dog counts as arrived racerIntervalTerminal short of the finish. As it moves in whole
    // steps, it may pass that point by at most one step's travel, which the next line allows for.
    EXPECT_GE(race.run.x, finish - RaceTables::racerIntervalTerminal);
    EXPECT_LT(race.run.x, finish - RaceTables::racerIntervalTerminal + race.run.petRunSpeed * Step + 1e-3f);
}

TEST(RaceModel, AJumpRisesToItsTopAndLandsOnceOnlyWhileTheDogRuns) {
    RaceModel race;
    Heard heard(race);
    race.ChooseType(RaceType::CHALLENGERACE);
    race.PrepareRace();
    race.GetReady();
    EXPECT_FALSE(race.Jump());  // not off yet
    race.StartRun(false);
    // Set by hand so that the cost of the jump is a known number: 100 becomes 80.
    race.run.petRunSpeed = 100;
    ASSERT_TRUE(race.Jump());
    EXPECT_NEAR(race.run.petRunSpeed, 80, 1e-3);  // a jump costs a fifth of the speed
    EXPECT_FALSE(race.Jump());                    // already in the air
    float top = 0;
    // The comma expression records the height before it tests for the landing, so the top is kept
    // from every step in between.
    RunUntil(race, [&] { return top = std::max(top, race.run.y), !race.run.isJump; });
    EXPECT_GE(top, RaceConst::JumpTop);
    EXPECT_EQ(race.run.y, 0);
    // The second "run" comes from the landing, which sets the dog running again.
    EXPECT_EQ(Moves(heard), (Events{"run", "jump", "run"}));

    // Hit in the air, the dog falls over through its landing and runs only once it is up.
    heard.events.clear();
    race.Jump();
    race.Stumble(false, 0.5f);
    // The jump ends here with no "run" after "fall": a landing during a stumble must not set the
    // dog running, and playAnimWhenFall is still set for the fall to go on.
    RunUntil(race, [&] { return !race.run.isJump; });
    EXPECT_EQ(Moves(heard), (Events{"jump", "fall"}));
    EXPECT_TRUE(race.run.playAnimWhenFall);
}

TEST(RaceModel, OverTheEndlessCourseAJumpKeepsToTheCapAndGivesTheSpeedBackOnLanding) {
    RaceModel race;
    race.ChooseType(RaceType::HURDlERACE);
    race.PrepareRace();
    race.StartRun(true);
    // The speed held before the jump has to be remembered through it: the jump puts the dog at the
    // cap, and landing restores these 600.
    race.run.petRunSpeed = 600;
    race.Jump();
    EXPECT_NEAR(race.run.petRunSpeed, RaceTables::speedFactor * RaceTables::raceMaxSpeed, 1e-3);
    RunUntil(race, [&] { return !race.run.isJump; });
    EXPECT_NEAR(race.run.petRunSpeed, 600, 1e-3);
    EXPECT_GT(race.playerHurdlingDistance, 0);  // the endless distance follows the dog
}

TEST(RaceModel, AShieldLastsSixWholeSecondsFromTheFirstPickedUp) {
    RaceModel race;
    Heard heard(race);
    race.RaiseShield();
    const auto seconds = [&](float s) {
        // Tick alone counts the shield down, so the dog need not run. The margin again keeps
        // rounding from adding a step.
        for (float t = 0; t < s - 1e-4f; t += Step) race.Tick(Step);
    };
    seconds(2.5f);
    race.RaiseShield();  // six again, counted on the first shield's seconds
    // The second shield came at 2.5 seconds, when two whole seconds were counted, so it ends at 2
    // + 6 = 8. At 7.9 it still holds and at 8.1 it is gone. Raising it again while it was up told
    // nothing new.
    seconds(5.4f);
    EXPECT_TRUE(race.run.isInShield);
    seconds(0.2f);
    EXPECT_FALSE(race.run.isInShield);
    EXPECT_EQ(heard.events, (Events{"shield", "unshielded"}));
}

TEST(RaceModel, AResetForgetsTheRace) {
    RaceModel race;
    // Each call and assignment up to the reset leaves something to forget, so that the checks
    // after it could not pass on a new model's values alone.
    race.ChooseType(RaceType::BETRACE);
    race.ChooseBetSlot(2);
    race.PrepareRace();
    race.SetRacers(3);
    race.DoRunEnd(1);
    race.AddAward(1, 4);
    race.fSpeed = 2;
    race.betResult = 1;
    race.Reset();
    EXPECT_EQ(race.CurrentRaceType(), RaceType::NONE);
    EXPECT_EQ(race.SelectedType(), RaceType::NONE);
    EXPECT_TRUE(race.finishedPets.empty());
    EXPECT_TRUE(race.itemList.empty());
    // One sum stands for four fields; the 4 coins and the bet result 1 set above would show in it.
    EXPECT_EQ(race.currentRacers + race.coinNum + race.betResult + race.realWinnnerIdx, 0);
    EXPECT_EQ(race.fSpeed, 0);
}

TEST(RaceModel, ABetStaysWithinWhatThePurseHeldInItsCurrencyAndOutlivesAReset) {
    RaceModel race;
    int changes = 0;
    race.BetChanged.Add([&] { ++changes; });
    // The purse holds 30 bones and 120000 of the other currency, and a new bet starts in the
    // latter. The limit follows the currency chosen, so SetBetInBones changes it to 30.
    race.NewBet(30, 120000);
    race.SetBetAmount(150000);
    EXPECT_EQ(race.bet.amount, RaceModel::MaxBet);
    race.SetBetAmount(-5);
    EXPECT_EQ(race.bet.amount, 0);
    race.SetBetInBones(true);
    EXPECT_EQ(race.BetLimit(), 30);
    race.SetBetAmount(40);
    EXPECT_EQ(race.bet.amount, 30);
    // Five calls have changed the bet so far, NewBet among them, and the amounts that had to be
    // clamped were told as well.
    EXPECT_EQ(changes, 5);
    race.ChooseBetSlot(2);
    // The bet is the part of the model that Reset leaves standing; only NewBet clears its slot and
    // currency. A negative purse then gives a limit of 0.
    race.Reset();
    EXPECT_EQ(race.bet.slot, 2);
    EXPECT_EQ(race.bet.amount, 30);
    race.NewBet(-1, 0);
    EXPECT_EQ(race.BetLimit(), 0);
    EXPECT_FALSE(race.bet.inBones);
    EXPECT_EQ(race.bet.slot, 0);
}

// Loads a table with certain outcomes before each test: level 1 never avoids anything and level 2
// always does. The seed then cannot change whether a racer is slowed.
class RaceLevels : public testing::Test {
protected:
    RaceLevels() { RaceTables::SetXml(R"(<R><G id="1"><A id="1" avoid="0"/><A id="2" avoid="100"/></G></R>)"); }
};

TEST_F(RaceLevels, DecideWhetherABananaOrHurdleSlowsAndHowMuchAMatGives) {
    for (int seed = 1; seed <= 20; ++seed) {
        engine::Random::Seed(seed);
        // From a speed of 100, level 1 keeps 60 after part 0 and 50 after part 1, while level 2
        // passes both at 100.
        EXPECT_FLOAT_EQ(RaceModel::GetPartSpeed(0, 100, 1), 60);
        EXPECT_FLOAT_EQ(RaceModel::GetPartSpeed(1, 100, 1), 50);
        EXPECT_FLOAT_EQ(RaceModel::GetPartSpeed(0, 100, 2), 100);
        EXPECT_FLOAT_EQ(RaceModel::GetPartSpeed(1, 100, 2), 100);
        // A level 2 racer that always comes through well gains 2 × 20 × 0.8 × 0.6 on a mat.
        EXPECT_FLOAT_EQ(RaceModel::GetPartSpeed(2, 100, 2), 119.2f);
        // Level 1 has two possible gains on a mat, and the draw picks between them, so either 4.8
        // or 14.4 is accepted.
        const float gain = RaceModel::GetPartSpeed(2, 100, 1) - 100;
        EXPECT_TRUE(std::abs(gain - 4.8f) < 1e-3f || std::abs(gain - 14.4f) < 1e-3f) << gain;
    }
}

TEST_F(RaceLevels, ABetRaceRunsEachPlanToTheFinishInTheStepThatItPlanned) {
    for (int seed = 1; seed <= 10; ++seed) {
        engine::Random::Seed(seed);
        const std::vector<int> rows = RaceModel::DrawBetRows();
        const BetRaceAI plan = RaceModel::PlanBetRace(rows);
        // One speed for the start and one after each row: six rows need seven speeds.
        ASSERT_EQ(plan.stepSpeed.size(), rows.size() + 1);
        // The race replays the plan's speeds at its rows, step by step as the scene takes them.
        BetRun run{
            .startIn = plan.startDelay, .startSpeed = plan.stepSpeed[0], .x = RaceTables::petsStartPosition[0].x};
        // Hands back the plan's own speeds and draws nothing new, since a fresh draw could part
        // the replay from the plan. at() throws if the run asks for a speed beyond the plan.
        const auto planned = [&](int n, float) { return plan.stepSpeed.at(n); };
        int steps = 0, row = 0;
        // The step limit ends the loop if a run should never arrive, so the test fails instead of
        // hanging.
        while (!run.arrived && steps < 10000) {
            // raceFrame is a count of steps, so the replay matches it only with the same step
            // length as the planning.
            run.Step(Time::FixedDelta(), rows, planned, row);
            ++steps;
        }
        EXPECT_EQ(steps, plan.raceFrame) << seed;
        EXPECT_EQ(run.nextRow, 6) << seed;
        EXPECT_GE(run.x, -RaceTables::GetTerminalPositionX(RaceType::BETRACE) - RaceTables::racerIntervalTerminal);
    }
}

TEST_F(RaceLevels, ABetRaceIsPlannedSoThatTheSlotBetOnArrivesAtTheServersPlace) {
    for (int result = 1; result <= 3; ++result) {
        engine::Random::Seed(result);
        RaceModel race;
        race.ChooseType(RaceType::BETRACE);
        race.ChooseBetSlot(2);
        race.PrepareRace();
        // Has to be set before InitBetRace, which uses it to decide the place of the slot bet on.
        race.betResult = result;
        ASSERT_TRUE(race.InitBetRace({1, 2, 3}));
        ASSERT_EQ(race.betRaceDic.size(), 3u);
        // The plans are keyed by place, and a better place takes fewer steps: plan 1 arrives
        // before plan 2, and plan 2 before plan 3.
        EXPECT_LT(race.betRaceDic.at(1).raceFrame, race.betRaceDic.at(2).raceFrame);
        EXPECT_LT(race.betRaceDic.at(2).raceFrame, race.betRaceDic.at(3).raceFrame);
        // This map leads from lane to place. With a result of 3, lane 2 gets place 3 and the other
        // lanes share places 1 and 2.
        EXPECT_EQ(race.betRacersAIDic.at(2), result);
        std::set<int> ranks;
        for (const auto& [lane, rank] : race.betRacersAIDic) ranks.insert(rank);
        EXPECT_EQ(ranks, (std::set<int>{1, 2, 3}));
        // Each lane's racer runs by its plan, and starts after the plan's delay.
        race.StartAIRacers();
        EXPECT_TRUE(race.aiStarted);
        for (const int lane : {1, 2, 3}) {
            // Two lookups lead to a lane's plan: from the lane to its place, then from the place
            // to the plan.
            const BetRaceAI& plan = race.betRaceDic.at(race.betRacersAIDic.at(lane));
            const AIRun& run = race.aiRuns.at(lane);
            EXPECT_EQ(run.level, plan.ai);
            EXPECT_EQ(run.stepSpeed, plan.stepSpeed);
            EXPECT_FLOAT_EQ(run.startIn, plan.startDelay);
            EXPECT_FLOAT_EQ(run.bet.startSpeed, plan.stepSpeed[0]);
        }
    }
}

TEST(RaceModel, TheOtherRacersLevelsFollowTheKindsWeightsAndTheirChanceGrowsBehindThePlayer) {
    // The weights 0_0_100 put the whole chance on the third level, so each lane must draw level 3
    // without a seed.
    RaceTables::SetXml(
        R"(<R><G id="1"><A id="3" avoid="40" added="25"/></G><G id="2"><A id="1" ai="0_0_100"/></G></R>)");
    RaceModel race;
    race.DrawAIRacers(RaceType::CHALLENGERACE, {1, 3, 4});
    ASSERT_EQ(race.aiRuns.size(), 3u);
    for (const int lane : {1, 3, 4}) EXPECT_EQ(race.aiRuns.at(lane).level, 3);
    EXPECT_FALSE(race.aiStarted);
    // Drawing the levels and starting the racers are separate steps; the start gives each racer
    // its own delay within the table's limits.
    race.StartAIRacers();
    EXPECT_TRUE(race.aiStarted);
    for (const auto& [lane, run] : race.aiRuns) {
        EXPECT_GE(run.startIn, RaceTables::aiStartMinTime);
        EXPECT_LE(run.startIn, RaceTables::aiStartMaxTime);
    }
    EXPECT_EQ(RaceModel::AvoidChance(3, false), 40);
    // Behind the player the added chance counts on top: 40 + 25 = 65.
    EXPECT_EQ(RaceModel::AvoidChance(3, true), 65);
    EXPECT_EQ(RaceModel::AvoidChance(5, true), 0);  // a level that the table lacks avoids nothing
    race.Reset();
    EXPECT_TRUE(race.aiRuns.empty());
    EXPECT_FALSE(race.aiStarted);
}

// Each case breaks one condition and keeps the others: slot 0 or 4, place 0 or 4, or two lanes. A
// refusal must leave both maps empty, with no half-made plan behind.
TEST(RaceModel, ABetRaceHasNoPlanForASlotOrPlaceOutsideOneToThreeOrOtherThanThreeLanes) {
    const struct {
        int slot, place;
        std::vector<int> lanes;
    } cases[] = {{0, 1, {1, 2, 3}}, {4, 1, {1, 2, 3}}, {1, 0, {1, 2, 3}}, {1, 4, {1, 2, 3}}, {1, 1, {1, 2}}};
    for (const auto& c : cases) {
        RaceModel race;
        race.ChooseType(RaceType::BETRACE);
        race.ChooseBetSlot(c.slot);
        race.PrepareRace();
        race.betResult = c.place;
        EXPECT_FALSE(race.InitBetRace(c.lanes)) << c.slot << " " << c.place;
        EXPECT_TRUE(race.betRaceDic.empty());
        EXPECT_TRUE(race.betRacersAIDic.empty());
    }
}

}  // namespace
}  // namespace tamsel
