// The race being run, apart from how it is drawn: its kind, the slot bet on and the player's lane, how many racers run
// and the order in which they arrive, the speed factor of the player's dog, the clock and the endless distance, what
// has been collected, the bet race's rows, the place that the server gave the bet and the plans that run it there,
// with the rules by which the computer racers come through the rows. The race's Action changes it;
// the scene and the window listen to its events and draw.
#pragma once

#include <functional>
#include <map>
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

/// The bet being placed: in bones or gold, how much, on which slot from 1 (0 for none yet), up to what the purse held
/// as the race window opened.
struct RaceBet {
    bool inBones = false;
    int amount = 0;
    int slot = 0;
    int maxBones = 0, maxCoin = 0;
};

class RaceModel {
public:
    static constexpr int MaxBet = 99999;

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
    /// The bet's currency or amount has changed.
    engine::Event<> BetChanged;

    // The bet

    /// A bet of nothing in gold on no slot, up to these amounts.
    void NewBet(int maxBones, int maxCoin);
    void SetBetInBones(bool inBones);
    /// The most that can be bet in the bet's currency.
    int BetLimit() const;
    /// Sets the amount, within 0 and the limit.
    void SetBetAmount(int amount);
    void ChooseBetSlot(int slot) { bet.slot = slot; }

    /// Forgets the race, back to no kind; the bet being placed stays.
    void Reset();
    /// Takes the kind and the slot bet on, and sets the player's lane; draws the endless race's factor and the bet
    /// race's rows.
    void PrepareRace(RaceType type, int betTrackIdx);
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

    // The computer racers' rules, and the bet race's plan

    /// A racer reaches a bet row when its x is this close to the row's.
    static constexpr float RowReach = 20;
    /// A racer that fails at a hurdle runs this far on before it falls.
    static constexpr float HurdleRunOn = 19.4f;
    /// The x of a bet race's row n, in the racers' frame.
    static float BetRowX(int n);
    /// A computer racer's level from the table, or one that avoids nothing.
    static const AIIntelligence& Intelligence(int level);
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
    /// other `lanes` at the other places. False, with nothing planned, for a slot or a place outside 1 to 3 or other
    /// than three lanes.
    bool InitBetRace(const std::vector<int>& lanes);

    RaceType currentRaceType = RaceType::NONE;
    /// The slot bet on, from 1; 0 outside the bet race.
    int selectedTrackIdx = 0;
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
    OrderedMap<int, BetRaceAI> betRaceDic;  ///< by rank, 1 first
    std::map<int, int> betRacersAIDic;      ///< lane → rank of its plan
};

}  // namespace tamsel
