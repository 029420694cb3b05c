// The race being run, apart from how it is drawn: its kind, the bet and the player's lane, how many racers run
// and the order in which they arrive, the speed factor of the player's dog, the clock and the endless distance, what
// has been collected, the bet race's rows, the place that the server gave the bet and the plans that run it there,
// with the rules by which the computer racers come through the rows. The race's Action changes it;
// the scene and the window listen to its events and draw.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "race/RaceConst.h"
#include "race/RaceData.h"

namespace tamsel {

/// One bet racer's run, step by step, as both the plan and the race take it: its start, its steady acceleration up to
/// the cap, and at each row the speed that the plan gives it there, after a hurdle once it has run past it.
struct BetRun {
    /// What a step did at a row.
    enum class Event { None, Row, HurdleFall };

    /// The speed after row n (from 1), given the speed at which the racer reaches it.
    using RowSpeed = std::function<float(int n, float speed)>;

    float startIn = 0;  ///< seconds left before the start
    float startSpeed = 0;
    float x = 0, speed = 0;
    bool started = false, arrived = false;
    int nextRow = 0;      ///< rows crossed so far
    float hurdleIn = -1;  ///< seconds until a hurdle's speed holds, or -1
    float hurdleSpeed = 0;

    /// One step of `dt` over rows of `kinds` (0 banana, 1 hurdle, 2 mat); `row` is the row it reached, if any.
    Event Step(float dt, const std::vector<int>& kinds, const RowSpeed& rowSpeed, int& row);
};

/// A bet racer's plan: its level, its delay, and its speed at the start and after each row.
struct BetRaceAI {
    int ai = 1;
    float startDelay = 0;
    /// The step in which it arrives; the plans are ranked by it.
    int raceFrame = 0;
    float raceTime = 0;
    std::vector<float> stepSpeed;
};

/// A computer racer's run, apart from its node: its level, its start, its speed and the rate of its gait, its jump,
/// whether it has arrived, and in the bet race the plan that it runs by.
struct AIRun {
    int level = 1;
    float speed = 0, rate = 0, jumpSpeed = 0;
    bool inAir = false, ended = true;
    /// Whether the run's gait comes back on landing; not after a fall at a hurdle, which plays through the landing.
    bool runAnimWhenFall = true;
    float startIn = -1;  ///< seconds until its start, or -1 once started or before "GO"
    BetRun bet;
    std::vector<float> stepSpeed;  ///< its plan's
};

/// The bet being placed: in bones or gold, how much, on which slot from 1 (0 for none yet), up to what the purse held
/// as the race window opened.
struct RaceBet {
    bool inBones = false;
    int amount = 0;
    int slot = 0;
    int maxBones = 0, maxCoin = 0;
};

/// Where the player's dog is in its start: from the line through "GO" and the start tap to its run.
enum class RunStage {
    Standing,     ///< at the start before "GO", or once it has arrived or the race has ended under it
    Ready,        ///< "GO" has been shown: the clock of a field race runs
    AwaitingTap,  ///< and the player's start tap is awaited, `timer` seconds after "GO"
    Running,      ///< it has set off, after "GO"
};

/// The player's dog's run, apart from its node: where it is along the course and how high, its speed and jump, the
/// shield, and the start from "GO" to the player's tap.
struct PlayerRun {
    float x = 0, y = 0;
    float petRunSpeed = 0;
    /// The speed from before a jump over the endless course, which comes back on landing.
    float jumpSpeedX = 0;
    float jumpSpeed = 0;
    RunStage stage = RunStage::Standing;
    /// Seconds that the start tap has been awaited.
    float timer = 0;
    bool isJump = false;
    /// Whether the run's gait comes back on landing; not after a fall in the air, which plays through the landing.
    bool playAnimWhenFall = true;
    bool isInShield = false;
    /// Whole seconds of shield left, and the time into the one running.
    int shieldTime = 0;
    float shieldSecond = 0;

    bool Running() const { return stage == RunStage::Running; }
    bool AwaitsTap() const { return stage == RunStage::AwaitingTap; }
    /// From "GO" until the dog arrives: the clock of a field race runs.
    bool AfterGo() const { return stage != RunStage::Standing; }
};

class RaceModel {
public:
    static constexpr int MaxBet = 99999;
    /// Seconds that a shield protects the player's dog.
    static constexpr int ShieldSeconds = 6;

    // What the scene and the window hear

    /// The coins, bones and energy collected have changed.
    engine::Event<> MoneyChanged;
    engine::Event<float> ClockChanged;
    /// Metres run in the endless race.
    engine::Event<float> LengthChanged;
    /// A challenge or promotion race is over: the player's place and the number of racers.
    engine::Event<int, int> FieldRaceEnded;
    engine::Event<> HurdleRaceEnded;
    engine::Event<> BetRaceEnded;
    /// The bet race has its plans and its countdown may begin (true), or it could not be planned and is given up.
    engine::Event<bool> BetRacePlanned;
    /// The bet's currency or amount has changed.
    engine::Event<> BetChanged;
    /// The rate at which the player's dog runs has changed: at the start, on a speed-up and on landing.
    engine::Event<float> RunRateChanged;
    /// The player's dog takes off.
    engine::Event<> Jumped;
    /// The player's dog slipped on a banana or fell at a hurdle, and runs at this rate once it is up.
    engine::Event<bool /*banana*/, float> Stumbled;
    /// A shield begins or ends.
    engine::Event<bool> ShieldChanged;
    /// The race was given up or is run again: the scene lays its course out afresh, without racers.
    engine::Event<> StartedOver;

    // The bet

    /// A bet of nothing in gold on no slot, up to these amounts.
    void NewBet(int maxBones, int maxCoin);
    void SetBetInBones(bool inBones);
    /// The most that can be bet in the bet's currency.
    int BetLimit() const;
    /// Sets the amount, within 0 and the limit.
    void SetBetAmount(int amount);
    void ChooseBetSlot(int slot) { bet.slot = slot; }

    /// The kind chosen in the race window, before and while it is run.
    RaceType SelectedType() const { return selectedType; }
    void ChooseType(RaceType type) { selectedType = type; }
    /// The kind of the race laid out, from its preparation to its reset; none before.
    RaceType CurrentRaceType() const { return prepared ? selectedType : RaceType::NONE; }

    /// Forgets the race, back to no kind chosen or laid out; the bet being placed stays.
    void Reset();
    /// Lays out a race of the kind chosen and sets the player's lane; draws the endless race's factor and the bet
    /// race's rows. The bet race runs for the slot of the bet.
    void PrepareRace();
    /// The rows of the bet race: banana, hurdle or mat, never more than two mats.
    static std::vector<int> DrawBetRows();
    /// How many racers are on the course.
    void SetRacers(int count) { currentRacers = count; }
    /// Coins (1), bones (2) or energy (3) collected.
    void AddAward(int type, int num);
    bool ChangeTrackUp();
    bool ChangeTrackDown();
    /// Seconds since "GO".
    void SetClock(float seconds);
    /// Metres run in the endless race, and the collection count that follows from them.
    void UpdateRaceLength(float metres);
    /// A racer has arrived; whether every racer has.
    bool DoRunEnd(int lane);
    /// The player's place in the order of arrival, or 0.
    int PlayerPlace() const;
    /// The race is over: tells whoever listens, by kind. A field race that the player has not finished tells nobody.
    void DoRaceEnd();

    // The player's dog's run

    /// Back to a dog standing at the start.
    void ResetRun();
    /// Where the player's dog stands as the race is laid out.
    void PlaceRunner(float x, float y);
    /// "GO": the clock of a field race runs, and outside the bet race the start tap is awaited.
    void GetReady();
    void AwaitStartTap();
    /// Seconds pass on the way to the start tap.
    void WaitForStartTap(float dt);
    /// The start tap: whether it came in the special start's window. It is awaited no more.
    bool TakeStartTap();
    /// The dog sets off after "GO", faster from a special start.
    void StartRun(bool isSpecialStart);
    /// Adds `gain` to the dog's speed, and a share of it to its rate.
    void SpeedUp(float gain);
    /// An accelerator row of the endless course.
    void SpeedUpOnMat();
    /// Takes off, unless it is in the air already or not running; true when it did.
    bool Jump();
    /// A banana or a hurdle under the dog takes this share of its speed.
    void Stumble(bool banana, float loss);
    /// A shield for the next six seconds; one picked up under a shield starts them again.
    void RaiseShield();
    /// One fixed step: the clock of a field race and the shield's seconds.
    void Tick(float dt);
    /// One fixed step of the dog: the endless distance, its speed up to the cap, its jump and its way. True when it
    /// reaches `finishX`, the absolute x of the finish gate, if there is one.
    bool StepRunner(float dt, std::optional<float> finishX);
    /// The dog stands on the ground again and runs no more.
    void StopRunner();

    // The computer racers' rules, and the bet race's plan

    /// A racer reaches a bet row when its x is this close to the row's.
    static constexpr float RowReach = 20;
    /// A racer that fails at a hurdle runs this far on before it falls.
    static constexpr float HurdleRunOn = 19.4f;
    /// The x of a bet race's row n, in the racers' frame.
    static float BetRowX(int n);
    /// A computer racer's level from the table, or one that avoids nothing.
    static const AIIntelligence& Intelligence(int level);
    /// The chance in a hundred that a racer of that level comes through a row well: more when it is not ahead of the
    /// player's dog.
    static int AvoidChance(int level, bool behindPlayer);
    /// The computer racers of a challenge or promotion race, in those lanes, with levels drawn by the kind's weights.
    void DrawAIRacers(RaceType type, const std::vector<int>& lanes);
    /// "GO": every computer racer starts after its delay, the bet race's by their plans.
    void StartAIRacers();
    /// True `chance` times in a hundred.
    static bool Roll(int chance);
    /// The gain factor of an accelerator: 20 for a racer that comes through it well, else 10 or, three times in ten,
    /// 30.
    static int GainFactor(int chance);
    /// The speed after a row: a banana or hurdle slows a racer that fails its level's roll, a mat speeds it up.
    static float GetPartSpeed(int kind, float v, int ai);
    /// A plan of random level and delay over these rows, with the step of its arrival.
    static BetRaceAI PlanBetRace(const std::vector<int>& itemList);
    /// Plans the bet race over its rows so that the racer of the slot bet on arrives at the server's place, and the
    /// other `lanes` at the other places, and lays out their runs by those plans. False, with nothing planned, for a
    /// slot or a place outside 1 to 3 or other than three lanes.
    bool InitBetRace(const std::vector<int>& lanes);
    /// Plans the bet race over the lanes of its racers, from 1 to the number set (`InitBetRace`).
    bool SetUpBetRace();

    int palyerTrackId = 0;
    std::vector<int> finishedPets;
    int currentRacers = 0;
    int realWinnnerIdx = 0;
    /// The player's dog's speed factor, between the slowest and the fastest.
    float fSpeed = 0;
    float clock = 0;
    float playerHurdlingDistance = 0;
    int coinNum = 0, bindBoneNum = 0, energyNum = 0;
    /// The kinds of the bet race's rows: 0 banana, 1 hurdle, 2 mat.
    std::vector<int> itemList;
    int hurdleRandom = 0;
    int hurdleCollectCount = 0;
    /// The place that the server gave the racer bet on.
    int betResult = 3;
    RaceBet bet;
    PlayerRun run;
    OrderedMap<int, BetRaceAI> betRaceDic;  ///< by rank, 1 first
    std::map<int, int> betRacersAIDic;      ///< lane → rank of its plan
    /// The computer racers by lane, in the order that they were laid out.
    OrderedMap<int, AIRun> aiRuns;
    /// "GO" has been given to the computer racers.
    bool aiStarted = false;

private:
    /// One step of a jump: up to the top, down to the ground.
    void Fly(float dt);

    RaceType selectedType = RaceType::NONE;
    /// The race of that kind has been laid out.
    bool prepared = false;
};

}  // namespace tamsel
