// The race's scene: the course of track and scenery pieces that go round ahead of the camera, the finish gate, the
// racers on their lanes, the rows of what lies on them and the endless course's stream, the player's dog drawn where
// the race's model runs it, and the camera riding along.
//
// The racers run toward +x from x -58. The course lies under nodes turned half a turn, at negative x, so that it is
// compared with the racers by the absolute value of its x and its lanes are mirrored in z.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "common/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "race/RaceConst.h"
#include "race/RaceData.h"
#include "race/RaceModel.h"

namespace tamsel {

class RaceBaseItem;
class RaceCamera;

class RaceScene final : public Component {
public:
    static constexpr char TrackTemplate[] = "Template/Race/Track";
    static constexpr char SurroundingTemplate[] = "Template/Race/Surrounding";
    static constexpr char TerminalTemplate[] = "Template/Race/Terminal";
    /// The bubble around the player's dog while a shield protects it.
    static constexpr char ShieldAuraTemplate[] = "Template/Race/ShieldAura";
    /// The mark over the racer that the player bet on.
    static constexpr char BetMarkTemplate[] = "Template/Race/BetMark";
    /// By RaceItem − 1.
    static constexpr std::array<const char*, 11> itemTemplates{
        "Template/Race/Banana", "Template/Race/Hurdle", "Template/Race/Mat",    "Template/Race/Mark",
        "Template/Race/Gold",   "Template/Race/Silver", "Template/Race/Copper", "Template/Race/Bone",
        "Template/Race/Energy", "Template/Race/Shield", "Template/Race/Chest"};
    /// The colliders of a hurdle in another lane than the player's meet its racer this much earlier.
    static constexpr float EarlyHurdle = 20;

    static Ref<RaceScene> i() { return instance; }

    void Bind(Binder& bind) override;

    /// Loads the race scene from the street.
    static void OpenScene();
    /// Closes the window, forgets the race and tears the scene down.
    static void CloseScene();

    // A race

    /// Builds the course of the kind chosen, the racers and, but for the bet and endless races, the rows; `racers`
    /// fill lanes from the player's down, or 1 to 3 in the bet race.
    void PrepareRace(const std::vector<RandomRacerData>& racers);
    /// "GO": the clock runs and the computer racers set off; the bet race runs by itself.
    void DoReady();
    /// The player's start tap.
    void StartRace(bool isSpecialStart);
    /// Clears the course and the racers for the next race.
    void RaceAgain();

    // What the touches and the items do to the player's dog

    void AccelerateRacer(float swapLength);
    void AddSpeed(int added);
    void RacerJump();
    void ChangeTrackUp();
    void ChangeTrackDown();
    /// A banana or hurdle under the dog; `item` is destroyed or falls over.
    void OnRunOnBarrier(RaceBaseItem& item, RaceItem kind);
    void DoRaceShield();
    /// The endless race is over.
    void DoRaceEnd();
    /// A racer has arrived.
    void DoRunEnd(int lane);

    void CreatRaceSurrounding(int trackNum, int added);
    void CreatTerminal();
    void CreatAddedTrack();
    bool CanMoveTrack() const;
    void DynamicallyUpdateTrack();
    bool CanMoveSurrounding() const;
    void DynamicallyUpdateSurrounding();
    void CreatRacers(const std::vector<RandomRacerData>& racers);
    void CreatRaceItems(RaceType type);
    void CreatBetRaceItems(const std::vector<int>& itemList);
    /// One step of the endless course.
    void UpdateRaceItems();

    /// A new item of template index `k` under the course's items node.
    Ref<RaceBaseItem> CreateItem(int k, Vec3 position, int lane);
    /// How many hurdles stand in the endless course's row `row`, counted from 1, while it lies ahead; else -1.
    int HurdlesInRow(int row) const;

    /// The kind of the race laid out, as the race's model keeps it.
    static RaceType Type();
    /// The followed racer: the player's dog, or in the bet race the racer bet on.
    const Ref<Node>& RacePet() const { return racePet; }
    /// The racers' dogs by lane.
    const std::map<int, Ref<Node>>& Racers() const { return racerNodes; }
    Ref<Node> MainCameraNode() const;

    Ref<RaceCamera> mainCamera;
    Ref<Node> nodeTracks, nodeSurrounding, nodeObjects, petsParent, background, targetCamera;

private:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    /// Steps the player's dog as the race's model runs it, and puts it where the model says.
    void MovePlayer(float dt);
    /// Puts the player's dog in the lane that the model gives it.
    void ShowLane();
    /// The player's dog slips or falls, and runs at `rate` once it is up.
    void Stumble(bool banana, float rate);
    void CameraStep();
    void CourseStep();
    void HurdleRows(float d);
    void AcceleratorRow(float d);
    void Bananas(float d);
    void ShieldsAndCoins(float d);
    void Chests(float d);
    void CopperCoins(float d);
    /// Destroys the track and scenery pieces, the endless rows and the gate.
    void ClearCourse();
    Ref<Node> CreateCoursePiece(const char* path, const Ref<Node>& parent, Vec3 position, Vec3 euler, Vec3 scale);
    void PlayRun(float rate);
    void ShowShieldAura(bool shown);
    /// Hangs the template at `path` on the followed racer, in the scene's units whatever the dog's size.
    Ref<Node> HangOnRacePet(const char* path);

    static inline Ref<RaceScene> instance;

    Ref<Node> racePet;
    std::map<int, Ref<Node>> racerNodes;
    int addedTrack = 0;
    std::vector<Ref<Node>> trackList, surroundingList;
    Ref<Node> terminal;
    bool isDynamicallyUpdate = false;
    int dynamicallyUpdateCounts = 0;
    bool isCameraInTerminal = false;
    std::vector<std::vector<Ref<Node>>> hurdleList;
    int currentHuedleIdx = 0;
    std::vector<Ref<Node>> acceleratorList;
    int currenAcceleratorIdx = 0;
    bool hasAccelerated = false;
    int currentBarrierIdx = 0, barrierNum = 1;
    int currentShieldIdx = 0, currentChestIdx = 0, currentCoinIdx = 0;
    Ref<Node> shieldAura;
};

}  // namespace tamsel
