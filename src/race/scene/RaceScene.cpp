/*
 * Builds the course, racers and items of a race and moves them while it runs. PrepareRace builds
 * everything, DoReady and StartRace set it going, and RaceAgain clears it for another race. The
 * state of the run lives in the model held by RaceMgr: input and collisions are passed to it, its
 * events come back to the handlers added in Awake, and FixedUpdate copies the runner's position to
 * the dog's node. The camera follows the dog, and course pieces left behind are moved to the
 * front. In the hurdle race the items too are laid out ahead step by step, with one running index
 * for each kind.
 */
#include "race/scene/RaceScene.h"

#include <algorithm>
#include <cmath>

#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "common/audio/AudioFactory.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Template.h"
#include "game/GlobalParameters.h"
#include "game/StateManager.h"
#include "pet/Pet.h"
#include "petai/NAIConst.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "race/RaceMgr.h"
#include "race/scene/RaceAIScript.h"
#include "race/scene/RaceCamera.h"
#include "race/scene/RaceFG.h"
#include "race/scene/RaceItems.h"
#include "race/ui/RaceUI.h"
#include "shop/Shop.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using Mgr = RaceMgr;

constexpr float Sf = Mgr::speedFactor;
/// The racer's one race collider: a box about its body, high enough that a jump carries it over a hurdle.
constexpr Vec3 BodySize{44, 16, 24}, BodyCenter{0, 18, 0};
constexpr char BodyName[] = "raceBody";
/// The lanes' height.
constexpr float Ground = Mgr::petsStartPosition[0].y;

// The callers count on `high` being left out: R(0, 3) has to give one of three lanes, 0 to 2.
int R(int low, int high) {
    return CommonUtils::GetRandomInt(low, high);
}

// The dog's x grows as it runs while the pieces and items are laid towards negative x, so
// distances along the course are compared without the sign.
float AbsX(const Ref<Node>& node) {
    return std::abs(node->LocalPosition().x);
}

Ref<NNPetAI> MindOf(const Ref<Node>& racer) {
    return racer ? racer->GetComponent<NNPetAI>() : nullptr;
}

// The box and its RaceBody must sit on the same node, because the items look for the marker on the
// node of the collider that touched them.
void AddBody(const Ref<Node>& racer) {
    const Ref<Node> body = Node::Create(BodyName, racer);
    const Ref<BoxCollider> box = body->AddComponent<BoxCollider>();
    box->SetSize(BodySize);
    // With a height of 16 about a centre at 18, the box reaches from 10 to 26 above the dog's
    // origin.
    box->SetCenter(BodyCenter);
    box->SetTrigger(true);
    body->AddComponent<RaceBody>()->racer = racer;
}

// Moves a piece along the course and keeps its height and lane. Clearing the angles also stands a
// fallen hurdle up again.
void Shift(const Ref<Node>& node, float x) {
    Vec3 at = node->LocalPosition();
    at.x = x;
    node->SetLocalPosition(at);
    node->SetLocalEuler(Vec3(0));
}

}  // namespace

REGISTER_COMPONENT(RaceScene);

void RaceScene::Bind(Binder& bind) {
    BIND_FIELDS(bind, mainCamera, nodeTracks, nodeSurrounding, nodeObjects, petsParent, background, targetCamera);
}

// Only asks for the race state; while a scene exists it does nothing.
void RaceScene::OpenScene() {
    if (instance) return;
    if (const auto states = StateManager::GetInstance()) states->SetState(StateManager::SceneState::Race);
}

void RaceScene::CloseScene() {
    if (const Ref<RaceScene> scene = instance) {
        // The UI and the manager are cleared while the scene still exists; its node goes last.
        RaceUI::CloseUI();
        RaceMgr::i().GC();
        scene->GetNode().Destroy();
    }
    instance = nullptr;
}

void RaceScene::Awake() {
    instance = this;
    RaceMgr::i().InitRace();
    // The scene doesn't play the run's effects where an action is requested: it asks the model,
    // and these handlers show what the model reports.
    RaceModel& race = RaceMgr::i().race;
    race.RunRateChanged.Add(this, [this](float rate) { PlayRun(rate); });
    race.Jumped.Add(this, [this] {
        if (MindOf(racePet)) NAIUtils::PlayAnim(MindOf(racePet), NAIAnimConst::ANIM_YD_JUMP, 1.2f, {}, {}, true);
    });
    race.Stumbled.Add(this, [this](bool banana, float rate) { Stumble(banana, rate); });
    race.ShieldChanged.Add(this, [this](bool shown) { ShowShieldAura(shown); });
    race.StartedOver.Add(this, [this] { RaceAgain(); });
    if (const Ref<PetAICtrl> pets = PetAICtrl::i()) pets->InitAI(AILocation::Race, true);
}

void RaceScene::Start() {
    // The course is there to look at while the race is chosen.
    CreatRaceSurrounding(Mgr::primaryTarckNumber, 0);
    RaceUI::OpenUI();
    if (const auto parameters = GlobalParameters::Instance(); parameters && mainCamera)
        parameters->SetActCamera(&mainCamera->GetNode());
}

void RaceScene::OnDestroy() {
    // The test keeps a scene that is destroyed late from clearing the pointer to its successor.
    if (instance.Get() == this) instance = nullptr;
}

RaceType RaceScene::Type() {
    return RaceMgr::i().race.CurrentRaceType();
}

Ref<Node> RaceScene::MainCameraNode() const {
    return mainCamera ? Ref<Node>(&mainCamera->GetNode()) : nullptr;
}

// Preparing

void RaceScene::PrepareRace(const std::vector<RandomRacerData>& racers) {
    RaceMgr& races = RaceMgr::i();
    races.race.PrepareRace();
    const RaceType type = races.race.CurrentRaceType();
    // How many track pieces are still to be moved ahead before the finish. If a race took 12
    // pieces and 5 were laid at first, this would be 7; -1 stands for a course without a finish.
    addedTrack = type == RaceType::HURDlERACE ? -1 : Mgr::GetTrackNumber(type) - Mgr::primaryTarckNumber;
    CreatRaceSurrounding(Mgr::primaryTarckNumber, addedTrack);
    CreatRacers(racers);
    // Counts the models that were really made, which can be fewer than the entries in `racers`.
    races.race.SetRacers(static_cast<int>(racerNodes.size()));
    if (type == RaceType::BETRACE) return CreatBetRaceItems(races.race.itemList);
    CreatRaceItems(type);
    // The AI takes over the racers by lane, so this has to follow CreatRacers.
    if (IsFieldRace(type)) RaceAIScript::i()->InitAIPets(type, racerNodes, races.race.palyerTrackId);
}

Ref<Node> RaceScene::CreateCoursePiece(const char* path, const Ref<Node>& parent, Vec3 position, Vec3 euler,
                                       Vec3 scale) {
    const Ref<Node> piece = Instantiate(path, parent);
    piece->SetLocalPosition(position);
    piece->SetLocalEuler(euler);
    piece->SetLocalScale(scale);
    return piece;
}

// Destroys the pieces this class keeps in lists, and the finish. Bananas, coins, chests and
// shields are in no list; they go with the children of `nodeObjects` in RaceAgain.
void RaceScene::ClearCourse() {
    for (auto* list : {&trackList, &surroundingList, &acceleratorList})
        for (const Ref<Node>& node : *list) Destroy(node);
    for (const auto& row : hurdleList)
        for (const Ref<Node>& node : row) Destroy(node);
    trackList.clear();
    surroundingList.clear();
    acceleratorList.clear();
    hurdleList.clear();
    Destroy(terminal);
    terminal = nullptr;
}

// Starts from an empty course, so it can be called again for each race without doubling the
// pieces. They are laid towards negative x, which puts the one nearest the start at the front of
// each list; the recycling relies on that order.
void RaceScene::CreatRaceSurrounding(int trackNum, int added) {
    ClearCourse();
    const Vec3 track = Mgr::firstTrackPosition, scenery = Mgr::firstSurroundingPosition;
    for (int i = 0; i < trackNum; ++i) {
        trackList.push_back(CreateCoursePiece(TrackTemplate, nodeTracks,
                                              {track.x - float(i * Mgr::trackInterval), track.y, track.z},
                                              Mgr::trackEuler, Mgr::trackScale));
        surroundingList.push_back(
            CreateCoursePiece(SurroundingTemplate, nodeSurrounding,
                              {scenery.x - float(i * Mgr::surroundingInterval), scenery.y, scenery.z},
                              Mgr::surroundingEuler, Mgr::surroundingScale));
    }
    isDynamicallyUpdate = true;
    dynamicallyUpdateCounts = added;
}

// True once the camera is a full interval past the front piece. An empty list gives false, which
// guards the `front()` calls in the update.
bool RaceScene::CanMoveTrack() const {
    return !trackList.empty() && targetCamera->LocalPosition().x - AbsX(trackList.front()) >= Mgr::trackInterval;
}

bool RaceScene::CanMoveSurrounding() const {
    return !surroundingList.empty() &&
           targetCamera->LocalPosition().x - AbsX(surroundingList.front()) >= Mgr::surroundingInterval;
}

void RaceScene::DynamicallyUpdateTrack() {
    const Ref<Node> first = trackList.front();
    Shift(first, trackList.back()->LocalPosition().x - Mgr::trackInterval);
    // The moved piece is now the farthest, so it goes to the back and the list stays in course
    // order.
    std::rotate(trackList.begin(), trackList.begin() + 1, trackList.end());
}

void RaceScene::DynamicallyUpdateSurrounding() {
    const Ref<Node> first = surroundingList.front();
    Shift(first, surroundingList.back()->LocalPosition().x - Mgr::surroundingInterval);
    std::rotate(surroundingList.begin(), surroundingList.begin() + 1, surroundingList.end());
}

void RaceScene::CreatTerminal() {
    const Vec3 last = trackList.back()->LocalPosition();
    terminal = CreateCoursePiece(TerminalTemplate, nodeTracks, {last.x - Mgr::terminalIntervalTrack, last.y, last.z},
                                 Mgr::trackEuler, Mgr::trackScale);
}

// Puts the rearmost piece beyond the finish, so that the track goes on behind it.
void RaceScene::CreatAddedTrack() {
    if (!terminal) return;
    Shift(trackList.front(), terminal->LocalPosition().x - Mgr::terminalIntervalTrack);
    std::rotate(trackList.begin(), trackList.begin() + 1, trackList.end());
}

void RaceScene::CreatRacers(const std::vector<RandomRacerData>& racers) {
    RaceMgr& races = RaceMgr::i();
    if (const Ref<PetAICtrl> pets = PetAICtrl::i()) pets->InitAI(AILocation::Race, true);
    // Keyed by lane, counted from 1, and handed to `racerNodes` when all racers are placed.
    std::map<int, Ref<Node>> lanes;
    const int playerTrackIdx = races.race.palyerTrackId;
    const int me = UserMgr::i().MyUserId();
    for (std::size_t i = 0; i < racers.size(); ++i) {
        const RandomRacerData& racer = racers[i];
        // A skipped entry still uses up its index, so its lane stays empty and the others keep
        // theirs.
        if (!racer.userData) continue;
        Ref<Node> model;
        if (racer.userData->userId == me) {
            model = PetFactory::GeneratePetByData(racer.petData, nullptr, 1, false, true);
            if (model) model->SetLocalScale(Vec3(1));
        } else {
            // Type 0 means not chosen yet: a random type is drawn and stored in the racer's data,
            // so the model and the clothes agree on it.
            if (racer.petData->m_PetType() == 0) racer.petData->SetPetType(R(1, 22));
            model = PetFactory::GeneratePetByType(racer.petData->m_PetType(), nullptr, 1, true, false);
            const std::vector<std::string> clothes = ShopMgr::i().GetRandClothes();
            const int n = static_cast<int>(clothes.size());
            // Picks a run of neighbouring clothes that wraps round the end: with 4 pieces, start 3
            // and count 3 it takes 3, 0 and 1. With none, `count` must come out as 0, or the
            // remainder below would divide by zero.
            const int count = R(0, n + 1), start = n == 0 ? 0 : R(0, n);
            std::vector<std::string> worn;
            for (int j = 0; j < count; ++j) worn.push_back(clothes[(start + j) % n]);
            if (const Ref<PetDressMgr> dress = PetDressMgr::i(); dress && model && !worn.empty())
                dress->HandleDressEvent(*model, racer.petData->m_PetType(), worn);
        }
        if (!model) continue;
        model->SetParent(petsParent, Keep::LocalPose);
        const bool bet = Type() == RaceType::BETRACE;
        // In the bet race entry 0 takes lane 1, entry 1 lane 2. Otherwise entry 0 is the player
        // and the rest fill the lanes below: with the player in lane 3, entries 1 and 2 get lanes
        // 2 and 1. The lane must not fall below 1, since it indexes the start positions.
        const int lane = bet ? static_cast<int>(i) + 1 : playerTrackIdx - static_cast<int>(i);
        model->SetLocalPosition(Mgr::petsStartPosition[lane - 1]);
        model->SetLocalEuler({0, 90, 0});
        lanes[lane] = model;
        AddBody(model);
        // The camera follows the dog that was bet on, or else the first entry's.
        if (bet ? lane == races.race.bet.slot : i == 0) racePet = model;
        if (const Ref<BasePetScript> care = model->GetComponent<BasePetScript>()) care->SetEnabled(false);
        if (const Ref<NNPetAI> mind = MindOf(model)) mind->ResetAI();
    }
    if (Type() == RaceType::BETRACE) {
        DebugTool::Log("race track : {}", races.race.bet.slot);
        if (racePet) HangOnRacePet(BetMarkTemplate);
    }
    // The model's runner starts where the node stands; from then on MovePlayer copies the other
    // way, from model to node.
    if (racePet) races.race.PlaceRunner(racePet->LocalPosition().x, racePet->LocalPosition().y);
    racerNodes = std::move(lanes);
}

// The rows

Ref<RaceBaseItem> RaceScene::CreateItem(int k, Vec3 position, int lane) {
    const Ref<Node> node = Instantiate(itemTemplates.at(k), nodeObjects);
    node->SetLocalEuler(Vec3(0));
    // The template keeps its own height; `position.y` is not used.
    node->SetLocalPosition({position.x, node->LocalPosition().y, position.z});
    const Ref<RaceBaseItem> item = node->GetComponent<RaceBaseItem>();
    item->trackId = lane;
    item->SetRaceItemType(k);
    return item;
}

void RaceScene::CreatRaceItems(RaceType type) {
    if (type == RaceType::NONE || type == RaceType::HURDlERACE) return;
    const int count = Mgr::GetItemCount(type), spacing = Mgr::GetItemInterval(type);
    for (int row = 1; row <= count; ++row) {
        int k = 0;
        if (type == RaceType::CHALLENGERACE) {
            k = R(0, 4);
        } else {
            const int v = R(0, 100);
            // Out of 100 draws, 0 to 39 give hurdles, 40 to 69 bananas, 70 to 84 index 3 and 85 to
            // 99 index 2. The draw is made once a row, so all five lanes get the same kind.
            k = v < 40 ? 1 : v < 70 ? 0 : v <= 84 ? 3 : 2;
        }
        const float x = float(Mgr::raceItemOffsetX - spacing * row);
        for (int j = 0; j < 5; ++j) {
            const Ref<RaceBaseItem> item = CreateItem(k, {x, 0, float(Mgr::barrierPositionZ[j])}, j + 1);
            // The hurdles of the computer racers' lanes meet them early.
            if (k == 1 && j + 1 != RaceMgr::i().race.palyerTrackId) {
                const Ref<BoxCollider> box = item->Box();
                box->SetCenter(box->Center() + Vec3(EarlyHurdle, 0, 0));
            }
        }
    }
}

void RaceScene::CreatBetRaceItems(const std::vector<int>& itemList) {
    const int spacing = Mgr::GetItemInterval(RaceType::BETRACE);
    for (int n = 1; n <= static_cast<int>(itemList.size()); ++n) {
        const float x = float(Mgr::raceItemOffsetX - spacing * n);
        for (int lane = 0; lane < 3; ++lane) {
            const Ref<RaceBaseItem> item =
                CreateItem(itemList[n - 1], {x, 0, float(Mgr::barrierPositionZ[lane])}, lane + 1);
            item->idx = n;
        }
    }
}

// A race

void RaceScene::DoReady() {
    RaceMgr::i().race.GetReady();
    // The hurdle race has no computer racers to start.
    if (Type() != RaceType::HURDlERACE) RaceAIScript::i()->DoAIStart();
}

void RaceScene::PlayRun(float rate) {
    NAIUtils::PlayAnim(MindOf(racePet), NAIBehaviorConst::BEHAVIOR_YD_RUN, rate, {}, {}, true);
}

void RaceScene::StartRace(bool isSpecialStart) {
    if (const Ref<RaceFG> touch = RaceFG::i()) touch->isCanJump = false;
    RaceMgr::i().race.StartRun(isSpecialStart);
}

void RaceScene::AccelerateRacer(float swapLength) {
    // The gain grows in proportion to the stroke: a length of 1136 adds 75 times the speed factor,
    // half of it 37.5 times.
    RaceMgr::i().race.SpeedUp(Sf * swapLength * 75 / 1136);
    AudioFactory::i()->PlaySound("Audio/Sound/fast");
}

void RaceScene::AddSpeed(int added) {
    DebugTool::Log("AddSpeed : {}", added);
    RaceMgr::i().race.SpeedUp(Sf * static_cast<float>(added));
    AudioFactory::i()->PlaySound("Audio/Sound/fast");
}

void RaceScene::RacerJump() {
    if (Type() == RaceType::NONE || Type() == RaceType::BETRACE) return;
    AudioFactory::i()->PlaySound("Audio/Sound/race_jump");
    RaceMgr::i().race.Jump();
}

void RaceScene::ChangeTrackUp() {
    RaceMgr& races = RaceMgr::i();
    // The model decides whether there is a lane to change to; the node moves only if it agrees.
    if (racePet && races.race.ChangeTrackUp()) ShowLane();
}

void RaceScene::ChangeTrackDown() {
    RaceMgr& races = RaceMgr::i();
    if (racePet && races.race.ChangeTrackDown()) ShowLane();
}

void RaceScene::ShowLane() {
    Vec3 at = racePet->LocalPosition();
    // Only z is set here. In the races the player runs, x and y are written by MovePlayer at each
    // step, so the two don't undo each other.
    at.z = Mgr::petsStartPosition[RaceMgr::i().race.palyerTrackId - 1].z;
    racePet->SetLocalPosition(at);
}

// Takes the followed dog's hit: a peel costs 0.4 and vanishes, a hurdle costs 0.5 and falls over.
// The kind is passed by value, so it can still be read after the item's node has been destroyed.
void RaceScene::OnRunOnBarrier(RaceBaseItem& item, RaceItem kind) {
    float loss = 0;
    if (kind == RaceItem::XIANGJIAO) {
        loss = 0.4f;
        item.GetNode().Destroy();
    } else if (kind == RaceItem::KUALAN) {
        loss = 0.5f;
        if (const auto hurdle = item.GetNode().GetComponent<RaceHurdles>()) hurdle->DoAnimHurdles();
    }
    RaceMgr::i().race.Stumble(kind == RaceItem::XIANGJIAO, loss);
}

void RaceScene::Stumble(bool banana, float rate) {
    NAIUtils::PlayAnim(MindOf(racePet), banana ? NAIAnimConst::ANIM_YD_SKID : NAIAnimConst::ANIM_ZL_QIANGUNFAN_RACE, 2,
                       Callback([this, rate](NAICallbackDelegateParam&) { PlayRun(rate); }), {}, true);
    AudioFactory::i()->PlaySound("Audio/Sound/race_down");
}

void RaceScene::DoRaceShield() {
    RaceMgr::i().race.RaiseShield();
}

void RaceScene::ShowShieldAura(bool shown) {
    if (!shown) {
        if (shieldAura) shieldAura->Destroy();
        shieldAura = nullptr;
        return;
    }
    // A second call while the aura is up adds no other one, and without a dog there is nothing to
    // hang it on.
    if (shieldAura || !racePet) return;
    shieldAura = HangOnRacePet(ShieldAuraTemplate);
}

Ref<Node> RaceScene::HangOnRacePet(const char* path) {
    const Ref<Node> node = Instantiate(path, racePet);
    // Undoes the dog's own scale, so the piece shows at the same size on any dog: on one scaled by
    // 2 it gets 0.5.
    node->SetLocalScale(Vec3(1) / racePet->LocalScale());
    return node;
}

// Ends the race for the followed dog: stops the runner, settles the dog, counts the items in
// flight and then reports. Reporting must come last, or those awards would be missing from the
// result.
void RaceScene::DoRaceEnd() {
    RaceModel& race = RaceMgr::i().race;
    race.StopRunner();
    if (racePet) {
        Vec3 at = racePet->LocalPosition();
        // FixedUpdate moves the dog only during a run, so the runner's last height is copied here.
        at.y = race.run.y;
        racePet->SetLocalPosition(at);
        NAIUtils::SetState(MindOf(racePet), NAIStateConst::STATE_STAND, NAIBehaviorConst::BEHAVIOR_STAND_IDLE);
    }
    // Coins still flying to the counters were picked up in this run: they count before the run is reported.
    if (nodeObjects)
        for (const Ref<RaceFlyingItem>& item : nodeObjects->GetComponentsInChildren<RaceFlyingItem>(Search::All))
            item->Land();
    RaceMgr::i().DoRaceEnd();
}

// One racer has reached the finish. The model says whether that was the last one, and only then is
// the whole race closed.
void RaceScene::DoRunEnd(int lane) {
    RaceMgr& races = RaceMgr::i();
    const bool all = races.race.DoRunEnd(lane);
    if (const Ref<Node> racer = racerNodes.contains(lane) ? racerNodes.at(lane) : nullptr) {
        NAIUtils::SetState(MindOf(racer), NAIStateConst::STATE_STAND, NAIBehaviorConst::BEHAVIOR_STAND_IDLE);
        Vec3 at = racer->LocalPosition();
        // A racer can arrive in the middle of a jump; this sets it down on the lane.
        at.y = Ground;
        racer->SetLocalPosition(at);
    }
    if (all) races.DoRaceEnd();
}

// Every step

void RaceScene::FixedUpdate() {
    const float dt = Time::FixedDelta();
    RaceModel& race = RaceMgr::i().race;
    // The model ticks even when no run is on; all below needs a running race and a dog.
    race.Tick(dt);
    if (!race.run.Running() || !racePet) return;
    // In the bet race the dogs are moved elsewhere; here just the camera and the course follow.
    if (Type() != RaceType::BETRACE) MovePlayer(dt);
    // Once the finish is in view the camera and the course stand still while the dog runs on.
    if (!isCameraInTerminal) {
        CameraStep();
        CourseStep();
        // Asked again because MovePlayer may have ended the run in this same step.
        if (Type() == RaceType::HURDlERACE && race.run.Running()) UpdateRaceItems();
    }
}

void RaceScene::MovePlayer(float dt) {
    RaceModel& race = RaceMgr::i().race;
    // Until CreatTerminal has placed the finish, the model is told there is none.
    const bool arrived = race.StepRunner(dt, terminal ? std::optional(AbsX(terminal)) : std::nullopt);
    Vec3 at = racePet->LocalPosition();
    at.x = race.run.x;
    at.y = race.run.y;
    racePet->SetLocalPosition(at);
    if (arrived) DoRunEnd(race.palyerTrackId);
}

void RaceScene::CameraStep() {
    Vec3 camera = targetCamera->LocalPosition();
    // The camera never moves back. With an interval of 100 and the camera at 250, a dog at 120
    // leaves it there, and at 160 it is pulled to 260.
    if (camera.x - racePet->LocalPosition().x > Mgr::cameraIntervalRacer) return;
    camera.x = racePet->LocalPosition().x + Mgr::cameraIntervalRacer;
    targetCamera->SetLocalPosition(camera);
    if (terminal && AbsX(terminal) - camera.x <= Mgr::cameraIntervalTerminal) isCameraInTerminal = true;
}

// Each time the camera passes a track piece, one more is moved ahead. A count of 7 allows seven
// moves and the next pass builds the finish; -1 is never counted down, so the track goes on
// without end.
void RaceScene::CourseStep() {
    if (isDynamicallyUpdate && CanMoveTrack()) {
        if (dynamicallyUpdateCounts != 0) {
            DynamicallyUpdateTrack();
            if (dynamicallyUpdateCounts > 0) --dynamicallyUpdateCounts;
        } else {
            isDynamicallyUpdate = false;
            // The finish is placed after the last piece, and the extra track is measured from the
            // finish, so the order matters.
            CreatTerminal();
            CreatAddedTrack();
        }
    }
    if (CanMoveSurrounding()) DynamicallyUpdateSurrounding();
}

// The endless course

void RaceScene::UpdateRaceItems() {
    // Each part below acts when `d` enters its next stretch and places things ahead of the dog.
    // HurdleRows must come before CopperCoins, which reads the last hurdle row and needs the list
    // filled.
    const float d = racePet->LocalPosition().x;
    HurdleRows(d);
    AcceleratorRow(d);
    Bananas(d);
    ShieldsAndCoins(d);
    Chests(d);
    CopperCoins(d);
}

void RaceScene::HurdleRows(float d) {
    constexpr int h = Mgr::hurdlesInterval;
    if (hurdleList.empty()) {
        for (int m = 1; m <= 4; ++m) {
            // Despite its name, `open` is the one lane that keeps its hurdle in these first four
            // rows. The other two are hidden rather than left out, so that later rows can show
            // them.
            const int open = R(0, 3);
            std::vector<Ref<Node>> row;
            const float x = float(-m * h + R(-30, 30));
            for (int j = 0; j < 3; ++j) {
                const Ref<RaceBaseItem> hurdle = CreateItem(1, {x, 0, float(Mgr::barrierPositionZ[j])}, j + 1);
                if (j != open) hurdle->GetNode().SetActive(false);
                row.push_back(&hurdle->GetNode());
            }
            hurdleList.push_back(std::move(row));
        }
        currentHuedleIdx = 4;
        return;
    }
    // Between the second and third of the four rows, the first is behind the dog and can be
    // reused. Past row 2, row 1 becomes row 5, at five intervals give or take 30; the next move
    // then waits for row 3.
    if (std::abs(d) < AbsX(hurdleList[1][0]) || std::abs(d) > AbsX(hurdleList[2][0])) return;
    ++currentHuedleIdx;
    // Rows up to the ninth leave one lane free; from the tenth on every lane must be jumped.
    const int free = currentHuedleIdx <= 9 ? R(0, 3) : -1;
    std::vector<Ref<Node>> row = std::move(hurdleList.front());
    hurdleList.erase(hurdleList.begin());
    const float x = float(-h * currentHuedleIdx + R(-30, 30));
    for (int j = 0; j < static_cast<int>(row.size()); ++j) {
        const Ref<Node>& node = row[j];
        const Ref<RaceHurdles> hurdle = node->GetComponent<RaceHurdles>();
        // An earlier hit leaves the collider and `canCollider` off, so both are set anew. The
        // collider is off during the move itself.
        hurdle->SetColliderOn(false);
        Shift(node, x);
        hurdle->SetColliderOn(true);
        hurdle->canCollider = true;
        node->SetActive(j != free);
    }
    hurdleList.push_back(std::move(row));
}

// Counts the hurdles shown in a row numbered from 1, or gives -1 if the row isn't among those
// kept. With row 7 the latest of four, row 5 is two back and found at index 1.
int RaceScene::HurdlesInRow(int row) const {
    const int back = currentHuedleIdx - row;
    if (back < 0 || back >= static_cast<int>(hurdleList.size())) return -1;
    const auto& hurdles = hurdleList[hurdleList.size() - 1 - static_cast<std::size_t>(back)];
    return static_cast<int>(
        std::ranges::count_if(hurdles, [](const Ref<Node>& hurdle) { return hurdle && hurdle->ActiveSelf(); }));
}

// One row of three mats serves the whole stretch and is moved ahead after each use.
void RaceScene::AcceleratorRow(float d) {
    constexpr int cf = Mgr::convertFactor;
    if (acceleratorList.empty()) {
        currenAcceleratorIdx = 0;
        const float x = float(Mgr::hurdlesInterval / 2 - Mgr::acceleratorInterval[0] * cf);
        for (int j = 0; j < 3; ++j) {
            const Ref<RaceBaseItem> mat = CreateItem(2, {x, 0, float(Mgr::barrierPositionZ[j])}, j + 1);
            // The speed-up is decided below by distance alone, in whichever lane the dog runs, so
            // the mats need no collider.
            mat->SetColliderOn(false);
            acceleratorList.push_back(&mat->GetNode());
        }
        currenAcceleratorIdx = 1;
        return;
    }
    if (d >= cf * 960) return;
    const float x = AbsX(acceleratorList.front());
    const float at = std::abs(d);
    // The flag gives one speed-up for each placing of the row, though the dog stays in this range
    // for several steps.
    if (!hasAccelerated && x <= at && at <= x + 150) {
        hasAccelerated = true;
        RaceMgr::i().race.SpeedUpOnMat();
    }
    // The index is tested first because it is used to read the interval in the same condition. The
    // row moves once the dog is 0.3 of the next interval past it: a row at 400 with 1000 to go
    // moves at 700, to 1400.
    if (currenAcceleratorIdx > 5 || at < x + Mgr::acceleratorInterval[currenAcceleratorIdx] * cf * 0.3f) return;
    for (const Ref<Node>& mat : acceleratorList)
        Shift(mat, mat->LocalPosition().x - float(Mgr::acceleratorInterval[currenAcceleratorIdx] * cf));
    hasAccelerated = false;
    ++currenAcceleratorIdx;
}

void RaceScene::Bananas(float d) {
    constexpr float start = Mgr::convertFactor * 900.0f, L = Mgr::perScreenLength;
    // The index grows with every screen length filled, so each is handled once, while the dog is
    // in the one before.
    if (d < start || d < start + currentBarrierIdx * L || d >= start + (currentBarrierIdx + 1) * L) return;
    // Integer division: indexes 0 to 5 give one banana, 6 to 11 two, 12 to 17 three.
    barrierNum = currentBarrierIdx / 6 + 1;
    for (int b = 0; b < barrierNum; ++b) {
        const float x = -(start + L * float(currentBarrierIdx + 1)) - float(R(10, int(L) - 10));
        const int lane = R(0, 3);
        CreateItem(0, {x, 0, float(Mgr::barrierPositionZ[lane])}, lane + 1);
    }
    ++currentBarrierIdx;
}

void RaceScene::ShieldsAndCoins(float d) {
    constexpr float L = Mgr::perScreenLength, early = Mgr::convertFactor * 500.0f;
    // While the dog is in screen length 0, things are placed in length 1, at least 10 from its
    // ends.
    if (d < currentShieldIdx * L || d >= (currentShieldIdx + 1) * L) return;
    const auto place = [&](int k) {
        const float x = -L * float(currentShieldIdx + 1) - float(R(10, int(L) - 10));
        const int lane = R(0, 3);
        return CreateItem(k, {x, 0, float(Mgr::barrierPositionZ[lane])}, lane + 1);
    };
    // The three draws are independent, so a stretch can hold a shield and both coins, or nothing.
    // Past `early` the coins get likelier, 10 and 30 in a hundred instead of 5 and 20.
    if (R(0, 100) <= 5) place(9);
    if (R(0, 100) < (d < early ? 5 : 10)) place(4)->GetNode().GetComponent<RaceMoney>()->SetMoney(1, 10);
    if (R(0, 100) < (d < early ? 20 : 30)) place(5)->GetNode().GetComponent<RaceMoney>()->SetMoney(1, 3);
    ++currentShieldIdx;
}

void RaceScene::Chests(float d) {
    constexpr float block = 500.0f * Mgr::convertFactor;
    // With index 2 the dog is between one and two blocks, and the chest comes between two and
    // three, at least 50 from either end.
    if (d < (currentChestIdx - 1) * block || d >= currentChestIdx * block) return;
    const float x = -currentChestIdx * block - float(R(50, int(block) - 50));
    const int lane = R(0, 3);
    const float z = float(Mgr::barrierPositionZ[lane]);
    CreateItem(10, {x, 0, z}, lane + 1);
    ++currentChestIdx;
    // A banana lies in the chest's lane, 50 units before or behind it.
    CreateItem(0, {R(1, 3) == 1 ? x + 50 : x - 50, 0, z}, lane + 1);
}

void RaceScene::CopperCoins(float d) {
    constexpr float cf = Mgr::convertFactor;
    // The 0.8 opens the stretch early: with index 2 the coins are laid from 80 to 200 times the
    // factor, for the stretch from 200 to 300.
    if (d < (currentCoinIdx * 100 - 100) * cf * 0.8f || d >= currentCoinIdx * cf * 100) return;
    const float low = currentCoinIdx * cf * 100, high = (currentCoinIdx * 100 + 100) * cf;
    // The coins start from the first hurdle found in the stretch, shown or hidden, since a hidden
    // one still marks its row's place.
    std::optional<float> base;
    for (const auto& row : hurdleList)
        for (const Ref<Node>& hurdle : row)
            if (!base && low <= AbsX(hurdle) && AbsX(hurdle) <= high) base = hurdle->LocalPosition().x;
    // With no row there, the coins go three hurdle intervals beyond the farthest row.
    if (!base) base = hurdleList.back()[2]->LocalPosition().x - 3 * Mgr::hurdlesInterval;
    const int lane = R(0, 3);
    // Five coins, 18 apart, the nearest 30 beyond the hurdle, each worth one.
    for (const float step : {30.0f, 48.0f, 66.0f, 84.0f, 102.0f})
        CreateItem(6, {*base - step, 0, float(Mgr::barrierPositionZ[lane])}, lane + 1)
            ->GetNode()
            .GetComponent<RaceMoney>()
            ->SetMoney(1, 1);
    ++currentCoinIdx;
}

// Running again

void RaceScene::RaceAgain() {
    DebugTool::Log("RaceScene RaceAgain");
    // Dropped first, so that nothing here uses a dog that is destroyed further down.
    racePet = nullptr;
    racerNodes.clear();
    dynamicallyUpdateCounts = addedTrack = 0;
    RaceMgr::i().race.ResetRun();
    currentHuedleIdx = currenAcceleratorIdx = currentBarrierIdx = currentChestIdx = currentShieldIdx = currentCoinIdx =
        0;
    barrierNum = 1;
    hasAccelerated = isCameraInTerminal = isDynamicallyUpdate = false;
    ShowShieldAura(false);
    // Empties the lists before the children of `nodeObjects` are destroyed, as hurdles and mats
    // are among them; an empty list also makes HurdleRows and AcceleratorRow build afresh.
    ClearCourse();
    targetCamera->SetLocalPosition(Mgr::cameraStartPosition);
    nodeObjects->DestroyChildren();
    petsParent->DestroyChildren();
    // Leaves a plain course to look at; PrepareRace builds it again with the right length.
    CreatRaceSurrounding(Mgr::primaryTarckNumber, 0);
}

}  // namespace tamsel
