/*
 * Keeps the state of one race and moves it on step by step, telling listeners through events.
 * PrepareRace has to come early, because CurrentRaceType reports no kind until then. The player's
 * dog goes through GetReady, the start tap and StartRun, then StepRunner and Tick advance it;
 * DoRunEnd collects the arrivals and DoRaceEnd announces the outcome. A bet race is settled
 * beforehand: PlanBetRace simulates whole runs with BetRun::Step, and InitBetRace deals them out
 * so that the slot bet on gets the place in betResult.
 */
#include "race/RaceModel.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "common/RandomHelper.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "race/RaceTables.h"

namespace tamsel {
namespace {

using Mgr = RaceTables;

constexpr float Sf = Mgr::speedFactor;
constexpr float A = Mgr::speedAccelerate * Sf;
// Speeds here carry the factor Sf, so a table speed has to be multiplied by it before it is
// compared with Cap or added to a dog's speed.
constexpr float Cap = Sf * Mgr::raceMaxSpeed;
constexpr float StartX = Mgr::petsStartPosition[0].x;
/// The lanes' height.
constexpr float Ground = Mgr::petsStartPosition[0].y;
// DrawBetRows yields kinds 0 to 2; GetPartSpeed also accepts Mark and treats it like a mat.
constexpr int Banana = 0, Hurdle = 1, Mat = 2, Mark = 3;
/// A plan is given up after this many steps: 100 s.
constexpr int LongestRace = 5000;

// The callers count on high being excluded: R(1, 6) draws a level from 1 to 5, and R(0, size) is
// used directly as an index.
int R(int low, int high) {
    return CommonUtils::GetRandomInt(low, high);
}

}  // namespace

// Writes the fields directly, so ClockChanged, LengthChanged and MoneyChanged are not raised. A
// betResult of 0 lies outside 1 to 3, so InitBetRace refuses to plan until a new place has been
// set.
void RaceModel::Reset() {
    betRaceDic.clear();
    betRacersAIDic.clear();
    prepared = false;
    finishedPets.clear();
    itemList.clear();
    coinNum = energyNum = bindBoneNum = currentRacers = 0;
    playerHurdlingDistance = fSpeed = clock = 0;
    hurdleRandom = hurdleCollectCount = betResult = realWinnnerIdx = 0;
    selectedType = RaceType::NONE;
    aiRuns.clear();
    aiStarted = false;
    ResetRun();
}

void RaceModel::NewBet(int maxBones, int maxCoin) {
    bet = RaceBet{.maxBones = maxBones, .maxCoin = maxCoin};
    BetChanged();
}

void RaceModel::SetBetInBones(bool inBones) {
    bet.inBones = inBones;
    BetChanged();
}

// A purse of 120000 gives 99999, and a negative one gives 0. The result is thus never below 0,
// which the clamp in SetBetAmount needs for its bounds to be in order.
int RaceModel::BetLimit() const {
    return std::clamp(bet.inBones ? bet.maxBones : bet.maxCoin, 0, MaxBet);
}

void RaceModel::SetBetAmount(int amount) {
    bet.amount = std::clamp(amount, 0, BetLimit());
    BetChanged();
}

// For a bet race this must run before SetUpBetRace, since the plans are simulated over the rows
// drawn here.
void RaceModel::PrepareRace() {
    prepared = true;
    const RaceType type = selectedType;
    if (IsFieldRace(type)) palyerTrackId = 5;
    if (type == RaceType::HURDlERACE) {
        palyerTrackId = 2;
        // The factor is at least 1, which lets UpdateRaceLength divide by it; 0 means that no
        // factor has been drawn.
        hurdleRandom = CommonUtils::GetRandomInt(1, RaceConst::HURDLE_MAX_RANDOM_NUM + 1);
        hurdleCollectCount = 0;
        DebugTool::Log("hurdleRandom : {}", hurdleRandom);
    }
    if (type == RaceType::BETRACE) {
        palyerTrackId = 1;
        itemList = DrawBetRows();
    }
}

// A third mat is drawn again rather than replaced by a fixed kind, so banana and hurdle stay
// equally likely in its place.
std::vector<int> RaceModel::DrawBetRows() {
    constexpr int Mat = 2, MostMats = 2;
    std::vector<int> rows;
    int mats = 0;
    for (int row = 0; row < Mgr::primaryItemNum; ++row) {
        int kind = CommonUtils::GetRandomInt(0, 3);
        while (kind == Mat && mats >= MostMats) kind = CommonUtils::GetRandomInt(0, 3);
        if (kind == Mat) ++mats;
        rows.push_back(kind);
    }
    return rows;
}

// An unknown type adds nothing, yet MoneyChanged is still raised.
void RaceModel::AddAward(int type, int num) {
    if (type == 1) coinNum += num;
    if (type == 2) bindBoneNum += num;
    if (type == 3) energyNum += num;
    MoneyChanged();
}

// Lane numbers fall on the way up, and lane 1 is the last. ChangeTrackDown moves from 1 to 2 and
// from 2 to 3, and refuses from 3 on.
bool RaceModel::ChangeTrackUp() {
    if (palyerTrackId <= 1) return false;
    --palyerTrackId;
    return true;
}

bool RaceModel::ChangeTrackDown() {
    if (palyerTrackId > 2) return false;
    ++palyerTrackId;
    return true;
}

void RaceModel::SetClock(float seconds) {
    clock = seconds;
    ClockChanged(seconds);
}

void RaceModel::UpdateRaceLength(float metres) {
    playerHurdlingDistance = metres;
    // The fraction is cut off: 250 metres with a factor of 3 count as 83 collections.
    if (hurdleRandom > 0) hurdleCollectCount = static_cast<int>(metres / static_cast<float>(hurdleRandom));
    LengthChanged(metres);
}

// The order of calls is the order of arrival, and the first lane becomes the winner. Each call
// adds an entry, so a racer must be reported once, or the race would count as complete too early.
bool RaceModel::DoRunEnd(int lane) {
    if (finishedPets.empty()) realWinnnerIdx = lane;
    DebugTool::Log("DoRunEnd id : {}", lane);
    finishedPets.push_back(lane);
    return static_cast<int>(finishedPets.size()) >= currentRacers;
}

// With arrivals 3, 1, 2 and the player in lane 2, the index 2 becomes place 3.
int RaceModel::PlayerPlace() const {
    const auto found = std::ranges::find(finishedPets, palyerTrackId);
    return found == finishedPets.end() ? 0 : static_cast<int>(found - finishedPets.begin()) + 1;
}

void RaceModel::DoRaceEnd() {
    if (CurrentRaceType() == RaceType::HURDlERACE) {
        HurdleRaceEnded();
        // Raises LengthChanged once more with the final distance, after the listeners have heard
        // that the race is over.
        return UpdateRaceLength(playerHurdlingDistance);
    }
    if (CurrentRaceType() == RaceType::BETRACE) {
        DebugTool::Log("winner : {}", realWinnnerIdx);
        return BetRaceEnded();
    }
    if (const int place = PlayerPlace(); place != 0) FieldRaceEnded(place, currentRacers);
}

// The player's dog's run

void RaceModel::ResetRun() {
    run = PlayerRun{};
}

void RaceModel::PlaceRunner(float x, float y) {
    run.x = x;
    run.y = y;
}

// The bet race goes straight to Running, so the second test no longer applies to it. Elsewhere
// only a standing dog becomes ready; a later stage is not set back.
void RaceModel::GetReady() {
    if (CurrentRaceType() == RaceType::BETRACE) run.stage = RunStage::Running;
    if (run.stage == RunStage::Standing) run.stage = RunStage::Ready;
}

void RaceModel::AwaitStartTap() {
    run.stage = RunStage::AwaitingTap;
}

void RaceModel::WaitForStartTap(float dt) {
    if (run.AwaitsTap()) run.timer += dt;
}

// The window includes both of its ends. The timer grows only while the tap is awaited and goes
// back to 0 in ResetRun, so a tap before specialMinTime is too early for the special start.
bool RaceModel::TakeStartTap() {
    if (run.AwaitsTap()) run.stage = RunStage::Ready;
    return Mgr::specialMinTime <= run.timer && run.timer <= Mgr::specialMaxTime;
}

// The special start begins with speed already in hand; the plain one begins at 0 and gains its
// speed in StepRunner, although its gait plays at 1.2 from the outset, within the limits of
// Mgr::Clamp.
void RaceModel::StartRun(bool isSpecialStart) {
    const float v = isSpecialStart ? Sf * Mgr::specialStartSpeed : 0;
    fSpeed = Mgr::Clamp(isSpecialStart ? v / 40 + 0.5f : 1.2f);
    run.petRunSpeed = v;
    run.stage = RunStage::Running;
    RunRateChanged(fSpeed);
}

// Only the rate is clamped. The dog's speed may pass Cap and then stays there, because StepRunner
// stops accelerating above the cap but does not slow the dog down.
void RaceModel::SpeedUp(float gain) {
    run.petRunSpeed += gain;
    fSpeed = Mgr::Clamp(fSpeed + gain / RaceConst::fSpeedFactor);
    RunRateChanged(fSpeed);
}

void RaceModel::SpeedUpOnMat() {
    run.petRunSpeed += Sf * Mgr::acceleratedSpeed;
    fSpeed = Mgr::Clamp(fSpeed + 0.2f);
    RunRateChanged(fSpeed);
}

bool RaceModel::Jump() {
    if (run.isJump || !run.Running()) return false;
    run.isJump = true;
    if (CurrentRaceType() == RaceType::HURDlERACE) {
        // The flight keeps to the cap; the speed from before comes back on landing.
        run.jumpSpeedX = run.petRunSpeed;
        run.petRunSpeed = std::min(run.petRunSpeed, Cap);
    } else {
        // Outside the endless race a jump costs a fifth of the speed for good: 200 becomes 160,
        // and landing does not give it back.
        run.petRunSpeed *= 0.8f;
    }
    run.jumpSpeed = Sf * Mgr::jumpSpeedY;
    Jumped();
    return true;
}

// At speed 200 a loss of 0.5 leaves 100, and the rate drops by 100 / fSpeedFactor. A loss of 0
// changes no speed and reports only the rate, without a fall.
void RaceModel::Stumble(bool banana, float loss) {
    const float v = run.petRunSpeed;
    run.petRunSpeed = v - loss * v;
    fSpeed = Mgr::Clamp(fSpeed - loss * v / RaceConst::fSpeedFactor);
    if (loss == 0) return RunRateChanged(fSpeed);
    // A dog hit in the air keeps falling over through its landing.
    run.playAnimWhenFall = banana || !run.isJump;
    Stumbled(banana, fSpeed);
}

void RaceModel::RaiseShield() {
    run.shieldTime = ShieldSeconds;
    // Under a running shield the part of a second already spent is kept: picked up at 0.4, the new
    // shield lasts another 5.6 seconds. Listeners are not told again.
    if (run.isInShield) return;
    run.isInShield = true;
    run.shieldSecond = 0;
    ShieldChanged(true);
}

void RaceModel::Tick(float dt) {
    if (run.AfterGo() && CurrentRaceType() != RaceType::HURDlERACE && CurrentRaceType() != RaceType::BETRACE)
        SetClock(clock + dt);
    if (!run.isInShield) return;
    // A shield counts whole seconds from the first picked up.
    for (run.shieldSecond += dt; run.shieldSecond >= 1 && run.shieldTime >= 1; run.shieldSecond -= 1) --run.shieldTime;
    if (run.shieldTime >= 1) return;
    run.isInShield = false;
    ShieldChanged(false);
}

// The distance is taken before the move, so it trails x by one step. Fly comes before x changes,
// so the speed given back on landing already counts in the same step.
bool RaceModel::StepRunner(float dt, std::optional<float> finishX) {
    if (CurrentRaceType() == RaceType::HURDlERACE)
        UpdateRaceLength((run.x - Mgr::petsStartPosition[3].x) / Mgr::convertFactor);
    if (run.petRunSpeed < Cap) run.petRunSpeed += dt * A;
    if (run.isJump) Fly(dt);
    run.x += run.petRunSpeed * dt;
    if (!finishX || *finishX - run.x > Mgr::racerIntervalTerminal) return false;
    run.stage = RunStage::Standing;
    return true;
}

// The gravity step is taken once a step, not scaled by its length.
void RaceModel::Fly(float dt) {
    run.jumpSpeed += RaceConst::gravity * Sf;
    run.y += run.jumpSpeed * dt;
    // Losing the upward speed at the top makes the next gravity step start the fall.
    if (run.y >= RaceConst::JumpTop) run.jumpSpeed = 0;
    if (run.y > Ground) return;
    run.y = Ground;
    run.isJump = false;
    if (CurrentRaceType() == RaceType::HURDlERACE) run.petRunSpeed = run.jumpSpeedX;
    // The exchange reads the flag and sets it to true again, so a fall in the air suppresses the
    // gait for one landing only.
    if (!std::exchange(run.playAnimWhenFall, true)) return;
    RunRateChanged(fSpeed);
}

void RaceModel::StopRunner() {
    if (run.Running()) run.stage = RunStage::Standing;
    run.y = Ground;
}

// The computer racers' rules

const AIIntelligence& RaceModel::Intelligence(int level) {
    static const AIIntelligence none;
    const auto found = Mgr::aiIntelligenceDic.find(level);
    return found == Mgr::aiIntelligenceDic.end() ? none : found->second;
}

// The draw runs from 1 to 100, so a chance of 0 never succeeds and one of 100 or more always does.
bool RaceModel::Roll(int chance) {
    return R(1, 101) <= chance;
}

// With a chance of 60, the factor is 20 in 60 of a hundred cases, 10 in 28 and 30 in 12.
int RaceModel::GainFactor(int chance) {
    if (Roll(chance)) return 20;
    return R(1, 101) <= 70 ? 10 : 30;
}

// The bet racers' steps, shared by the plan and the run

float RaceModel::BetRowX(int n) {
    return static_cast<float>(-(Mgr::raceItemOffsetX - Mgr::GetItemInterval(RaceType::BETRACE) * n));
}

// The bet racers' steps, shared by the plan and the run

BetRun::Event BetRun::Step(float dt, const std::vector<int>& kinds, const RowSpeed& rowSpeed, int& row) {
    row = 0;
    if (arrived) return Event::None;
    if (!started) {
        startIn -= dt;
        if (startIn > 0) return Event::None;
        started = true;
        speed = startSpeed;
    }
    if (speed < Cap) speed += dt * A;
    Event event = Event::None;
    if (hurdleIn >= 0) {
        hurdleIn -= dt;
        if (hurdleIn < 0) {
            // The comparison has to precede the assignment below, which makes both speeds equal.
            event = speed > hurdleSpeed ? Event::HurdleFall : Event::None;
            row = nextRow;
            speed = hurdleSpeed;
        }
    }
    x += speed * dt;
    if (nextRow < static_cast<int>(kinds.size()) && x >= RaceModel::BetRowX(nextRow + 1) - RaceModel::RowReach) {
        ++nextRow;
        row = nextRow;
        const float after = rowSpeed(nextRow, speed);
        if (kinds[nextRow - 1] == Hurdle) {
            // The racer jumps the hurdle, and its speed holds until it has run on past it.
            hurdleIn = RaceModel::HurdleRunOn / std::max(speed, 1.0f);
            hurdleSpeed = after;
        } else {
            speed = after;
        }
        event = Event::Row;
    }
    if (std::abs(Mgr::GetTerminalPositionX(RaceType::BETRACE)) - x <= Mgr::racerIntervalTerminal) arrived = true;
    return event;
}

// Draws a level, a delay and an outcome for each row, then counts steps until arrival; 600 steps
// of 0.02 seconds make a raceTime of 12. The outcomes are kept in stepSpeed, where index 0 is the
// start and index n follows row n, so the run can be repeated without new draws.
BetRaceAI RaceModel::PlanBetRace(const std::vector<int>& itemList) {
    BetRaceAI plan;
    plan.ai = R(1, 6);
    plan.startDelay = engine::Random::Range(Mgr::aiStartMinTime, Mgr::aiStartMaxTime);
    const float v = plan.startDelay <= Mgr::specialMaxTime ? Sf * Mgr::specialStartSpeed : 0;
    plan.stepSpeed.assign(itemList.size() + 1, 0);
    plan.stepSpeed[0] = v;
    // Each row's speed follows from the speed at which the racer reaches it, as the race will run it.
    const BetRun::RowSpeed draw = [&](int n, float speed) {
        return plan.stepSpeed[n] = GetPartSpeed(itemList[n - 1], speed, plan.ai);
    };
    BetRun run{.startIn = plan.startDelay, .startSpeed = v, .x = StartX};
    const float dt = Time::FixedDelta();
    int row = 0;
    while (!run.arrived && plan.raceFrame < LongestRace) {
        run.Step(dt, itemList, draw, row);
        ++plan.raceFrame;
    }
    plan.raceTime = static_cast<float>(plan.raceFrame) * dt;
    return plan;
}

// From speed 200 a failed roll leaves 120 after a banana and 100 after a hurdle. On a mat, level 3
// with factor 20 gains 3 * 20 * 0.8 = 48, times Sf.
float RaceModel::GetPartSpeed(int kind, float v, int ai) {
    const AIIntelligence& level = Intelligence(ai);
    if (kind == Banana || kind == Hurdle) {
        if (Roll(level.avoidProbality)) return v;
        return v * (kind == Banana ? 0.6f : 0.5f);
    }
    if (kind == Mat || kind == Mark) return v + static_cast<float>(ai * GainFactor(level.avoidProbality)) * 0.8f * Sf;
    return v;
}

// The bet race's plan

bool RaceModel::SetUpBetRace() {
    // A negative count would turn into a huge vector size, so it is raised to 0, and InitBetRace
    // then rejects the empty list.
    std::vector<int> lanes(std::max(currentRacers, 0));
    std::iota(lanes.begin(), lanes.end(), 1);
    return InitBetRace(lanes);
}

bool RaceModel::InitBetRace(const std::vector<int>& lanes) {
    betRaceDic.clear();
    betRacersAIDic.clear();
    const int select = bet.slot, result = betResult;
    DebugTool::Log("InitBetAI result : {}", result);
    if (select < 1 || select > 3 || result < 1 || result > 3 || lanes.size() != 3) {
        DebugTool::LogError("no plan for lane {} and place {}", select, result);
        return false;
    }
    // Three plans that arrive in three different steps, so that their ranks are the places.
    std::vector<BetRaceAI> plans;
    while (plans.size() < 3) {
        BetRaceAI plan = PlanBetRace(itemList);
        // Two plans with the same arrival step would tie, and their ranks would not settle a
        // place, so such a plan is dropped and drawn afresh.
        if (std::ranges::none_of(plans, [&](const BetRaceAI& other) { return other.raceFrame == plan.raceFrame; }))
            plans.push_back(std::move(plan));
    }
    std::ranges::sort(plans, {}, &BetRaceAI::raceFrame);
    for (int rank = 1; rank <= 3; ++rank) betRaceDic[rank] = plans[rank - 1];
    std::vector<int> ranks{1, 2, 3};
    // The promised rank is taken out first, so no other lane can draw it. With slot 2 and place 3,
    // lane 2 gets rank 3 while lanes 1 and 3 share ranks 1 and 2 at random.
    std::erase(ranks, result);
    for (int lane : lanes) {
        int rank = result;
        if (lane != select) {
            const int pick = R(0, static_cast<int>(ranks.size()));
            rank = ranks[pick];
            ranks.erase(ranks.begin() + pick);
        }
        betRacersAIDic[lane] = rank;
        DebugTool::Log("lane {} runs plan {} in {} s", lane, rank, betRaceDic.at(rank).raceTime);
    }
    aiRuns.clear();
    aiStarted = false;
    for (int lane : lanes) {
        const BetRaceAI& plan = betRaceDic.at(betRacersAIDic.at(lane));
        aiRuns[lane] = AIRun{
            .level = plan.ai,
            .bet =
                BetRun{.startIn = plan.startDelay, .startSpeed = plan.stepSpeed[0], .x = Mgr::petsStartPosition[0].x},
            .stepSpeed = plan.stepSpeed};
    }
    return true;
}

// The computer racers of the other races

int RaceModel::AvoidChance(int level, bool behindPlayer) {
    const AIIntelligence& row = Intelligence(level);
    return row.avoidProbality + (behindPlayer ? row.addedProbality : 0);
}

void RaceModel::DrawAIRacers(RaceType type, const std::vector<int>& lanes) {
    aiRuns.clear();
    aiStarted = false;
    RandomHelper::Weights weights;
    // Promotion races have a row of their own; the other kinds share row 1. A text such as
    // 10_20_30 gives level 1 weight 10, level 2 weight 20 and level 3 weight 30.
    const auto row = Mgr::aiDistributionDic.find(IsPromotion(type) ? static_cast<int>(type) : 1);
    if (row != Mgr::aiDistributionDic.end()) {
        int level = 0;
        for (const std::string& weight : CommonUtils::Split(row->second.ai, '_'))
            weights[++level] = CommonUtils::ParseInt(weight);
    }
    for (int lane : lanes) {
        aiRuns[lane].level = std::clamp(RandomHelper::RandomResult(weights), 1, 5);
        DebugTool::Log("AI {} is of level {}", lane, aiRuns.at(lane).level);
    }
}

void RaceModel::StartAIRacers() {
    const bool bet = CurrentRaceType() == RaceType::BETRACE;
    for (auto& [lane, racer] : aiRuns) {
        // A bet racer keeps the delay from its plan, since a new draw would shift its arrival and
        // with it the place.
        racer.startIn = bet ? racer.bet.startIn : engine::Random::Range(Mgr::aiStartMinTime, Mgr::aiStartMaxTime);
        DebugTool::Log("AI {} starts after {}", lane, racer.startIn);
    }
    aiStarted = true;
}

}  // namespace tamsel
