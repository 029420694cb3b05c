// The computer racers: their levels, their delayed starts, their running and jumping, how they come through what
// lies on the track, and the bet race, run by the plans that the race's model makes before the start so that the
// racer bet on arrives at the place that the server decided.
#pragma once

#include <map>
#include <vector>

#include "common/Engine.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "race/RaceConst.h"
#include "race/RaceModel.h"

namespace tamsel {

class NNPetAI;
class RaceBaseItem;

class RaceAIScript final : public Component {
public:
    static constexpr float gravity = -15.68f;
    static constexpr float fSpeedFactor = 650;

    static Ref<RaceAIScript> i() { return instance; }

    void Init();
    void RaceAgain() { Init(); }
    /// The racers of a challenge or promotion race other than the player's, with levels drawn by the kind's weights.
    void InitAIPets(RaceType type, const std::map<int, Ref<Node>>& dic, int palyerTrackId);
    /// "GO": every racer starts after its delay.
    void DoAIStart();
    void DoBarrierAI(RaceBaseItem& barrier, const Ref<Node>& pet, RaceItem kind);
    void DoAcceleratorAI(int id);
    /// Runs the bet race by the model's plans: each racer of `petDic` by the plan of its lane. False, with nothing to
    /// run, when the model could not plan the race.
    bool InitBetRace(RaceModel& race, const std::map<int, Ref<Node>>& petDic);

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

    OrderedMap<int, Racer> racers;  ///< by lane, in the order of registration
    std::vector<int> betRows;
    bool isStart = false;
};

}  // namespace tamsel
