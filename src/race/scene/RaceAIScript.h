// The computer racers on the course: their running and jumping, how they come through what lies on the track, and the
// bet race, run by the plans that the race's model makes before the start so that the racer bet on arrives at the
// place that the server decided. Their levels, starts and runs are the model's (`RaceModel::aiRuns`); the script
// moves their nodes and plays their gaits.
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
    static Ref<RaceAIScript> i() { return instance; }

    /// Forgets the racers' nodes.
    void Init();
    /// The racers of a challenge or promotion race other than the player's, with levels drawn by the kind's weights.
    void InitAIPets(RaceType type, const std::map<int, Ref<Node>>& dic, int palyerTrackId);
    /// "GO": every racer starts after its delay.
    void DoAIStart();
    void DoBarrierAI(RaceBaseItem& barrier, const Ref<Node>& pet, RaceItem kind);
    void DoAcceleratorAI(int id);

private:
    /// A racer's node, and the dog on it that plays the gaits.
    struct Racer {
        Ref<Node> node;
        Ref<NNPetAI> pet;
    };

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    static RaceModel& Model();
    /// The run of the racer in that lane, or null.
    static AIRun* RunOf(int key);
    void Register(int key, const Ref<Node>& node);
    /// Runs the bet race by the model's plans: each racer of the scene by the plan of its lane.
    void RunBetRace();
    void Start(int key, Racer& racer, AIRun& run);
    /// Moves a racer in the air along its jump; true as it lands into its run.
    static bool Fly(AIRun& run, Vec3& at, float dt);
    void Run(int key, Racer& racer, AIRun& run, float dt);
    void RunBet(int key, Racer& racer, AIRun& run, float dt);
    void ShowBetRow(int key, Racer& racer, AIRun& run, int row, float before);
    /// The item of a bet row in a racer's lane.
    Ref<RaceBaseItem> BetItem(int lane, int row) const;
    void Jump(Racer& racer, AIRun& run);
    void Arrive(int key, AIRun& run);
    void Play(Racer& racer, std::string_view clip, float rate, bool backToRun = false);
    int LevelChance(const Racer& racer, const AIRun& run) const;
    Routine DoNormalHurdle(Ref<RaceBaseItem> barrier, int key, float slowFactor);

    static inline Ref<RaceAIScript> instance;

    OrderedMap<int, Racer> racers;  ///< by lane, in the order of registration
};

}  // namespace tamsel
