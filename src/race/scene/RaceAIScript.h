// The computer racers: their levels, their delayed starts, their running and jumping, how they come through what
// lies on the track, and the bet race, whose result is planned before the start so that the racer bet on arrives at
// the place that the server decided.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "common/Engine.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "race/RaceConst.h"

namespace tamsel {

class NNPetAI;
class RaceBaseItem;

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

struct BetRaceAI {
    int ai = 1;
    float startDelay = 0;
    /// The step in which it arrives; the plans are ranked by it.
    int raceFrame = 0;
    float raceTime = 0;
    std::vector<float> stepSpeed;
};

class RaceAIScript final : public Component {
public:
    static constexpr float gravity = -15.68f;
    static constexpr float fSpeedFactor = 650;
    /// A racer reaches a bet row when its x is this close to the row's.
    static constexpr float RowReach = 20;
    /// The x of a bet race's row n, in the racers' frame.
    static float BetRowX(int n);

    static Ref<RaceAIScript> i() { return instance; }

    void Init();
    void RaceAgain() { Init(); }
    /// The racers of a challenge or promotion race other than the player's, with levels drawn by the kind's weights.
    void InitAIPets(RaceType type, const std::map<int, Ref<Node>>& dic, int palyerTrackId);
    /// "GO": every racer starts after its delay.
    void DoAIStart();
    void DoBarrierAI(RaceBaseItem& barrier, const Ref<Node>& pet, RaceItem kind);
    void DoAcceleratorAI(int id);
    /// Plans the bet race so that the racer of lane `select` arrives at place `result`. False, with nothing planned,
    /// for a lane or a place outside 1 to 3.
    bool InitBetRace(int select, int result, const std::vector<int>& itemList, const std::map<int, Ref<Node>>& petDic);
    /// A plan of random level and delay over these rows, with the step of its arrival.
    static BetRaceAI PlanBetRace(const std::vector<int>& itemList);
    /// The speed after a row: a banana or hurdle slows a racer that fails its level's roll, a mat speeds it up.
    static float GetPartSpeed(int kind, float v, int ai);

    const OrderedMap<int, BetRaceAI>& BetRaceDic() const { return betRaceDic; }
    const std::map<int, int>& BetRacersAIDic() const { return betRacersAIDic; }

private:
    struct Racer {
        Ref<Node> node;
        Ref<NNPetAI> pet;
        float speed = 0, rate = 0, jumpSpeed = 0;
        bool inAir = false, ended = true, runAnimWhenFall = true;
        int level = 1;
        float startIn = -1;  ///< seconds until its start, or -1 once started or before "GO"
        BetRun bet;
        std::vector<float> stepSpeed;  ///< its plan's
    };

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    void Register(int key, const Ref<Node>& node);
    void Start(int key, Racer& racer);
    /// Moves a racer in the air along its jump; true as it lands into its run.
    static bool Fly(Racer& racer, Vec3& at, float dt);
    void Run(int key, Racer& racer, float dt);
    void RunBet(int key, Racer& racer, float dt);
    void ShowBetRow(int key, Racer& racer, int row, float before);
    /// The item of a bet row in a racer's lane.
    Ref<RaceBaseItem> BetItem(int lane, int row) const;
    void Jump(Racer& racer);
    void Arrive(int key, Racer& racer);
    void Play(Racer& racer, std::string_view clip, float rate, bool backToRun = false);
    int LevelChance(const Racer& racer) const;
    Routine DoNormalHurdle(Ref<RaceBaseItem> barrier, int key, float slowFactor);

    static inline Ref<RaceAIScript> instance;

    OrderedMap<int, Racer> racers;          ///< by lane, in the order of registration
    OrderedMap<int, BetRaceAI> betRaceDic;  ///< by rank, 1 first
    std::map<int, int> betRacersAIDic;      ///< lane → rank of its plan
    std::vector<int> betRows;
    bool isStart = false;
};

}  // namespace tamsel
