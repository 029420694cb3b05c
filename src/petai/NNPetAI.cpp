/*
 * Holds what one pet is playing and does its work from frame to frame. Requests made through
 * NAIUtils renew the play record with GenNPetAIParam and SetCurPetAIParam, and the queries for
 * names and posture read from it, so a record must exist before they are used. Update handles what
 * has to look smooth, such as turning and the sleep mark, on every frame. At intervals of F_INTER
 * it calls Tick, which makes the decisions: it restarts a pet that has run out of things to do,
 * directs its gaze and stops a move that no longer fits the action.
 */
#include "petai/NNPetAI.h"

#include "common/audio/AudioFactory.h"
#include "engine/animation/Animation.h"
#include "engine/scene/Template.h"
#include "game/GlobalParameters.h"
#include "petai/NAICmdMgr.h"
#include "petai/NAIConst.h"
#include "petai/NAIUtils.h"
#include "petai/Petai.h"
#include "petai/body/HeadLookController.h"
#include "petai/body/PetAIPath.h"
#include "petai/body/PetModelCtrl.h"
#include "petai/play/NAIBehaviorMgr.h"
#include "petai/scene/PetAICtrl.h"
#include "world/pet/PetData.h"
#include "world/pet/PetDataMgr.h"
#include "world/tasks/UserGuideMgr.h"

namespace tamsel {
namespace {

using namespace NAIActionConst;
using namespace NAIBehaviorConst;
using namespace NAIStateConst;

constexpr float StartDelay = 0.3f, FirstWingCheck = 10, SickBubbleTime = 5;
constexpr int PrickEaredBreeds[] = {6, 21, 24};
constexpr float LiftedSpin = 100;  ///< degrees a second
/// Degrees a second in which it turns to the camera as it sits down: any faster and its paws would skid.
constexpr float SitTurnSpeed = 200;
constexpr float WidestLook = 135;     ///< turned further from the player, it does not look round
constexpr double ReactionTime = 10;   ///< seconds after a touch until it is its own master again
constexpr double SnoreInterval = 10;  ///< seconds
// The rise is a step per frame, not per second: 10 / 0.05 makes about 200 frames for one climb
// above a mouth that keeps still.
constexpr float MarkRise = 0.05f, MarkHeight = 10;

Ref<Node> ActiveCamera() {
    const Ref<GlobalParameters> global = GlobalParameters::Instance();
    return global ? global->ActCamera() : nullptr;
}

void AddOnce(std::vector<Ref<Node>>& list, Ref<Node> node) {
    // Clears out empty references first, so the list does not fill up with nodes that are gone.
    std::erase(list, nullptr);
    if (node && std::ranges::find(list, node) == list.end()) list.push_back(node);
}

/// The endless behaviour for a pet that is up, or down on the ground.
std::string_view IdleFor(NEActionType posture) {
    // Relies on the order of the enum: each posture from SIT to SJCT counts as down, so a new one
    // has to be placed on the proper side of these bounds.
    const bool isDown = posture >= NEActionType::SIT && posture <= NEActionType::SJCT;
    return isDown ? BEHAVIOR_SIMPLE_DZ_AI : BEHAVIOR_SIMPLE_ZL_AI;
}

}  // namespace

REGISTER_COMPONENT(NNPetAI);

NNPetAI::NNPetAI() = default;
NNPetAI::~NNPetAI() = default;

void NNPetAI::Awake() {
    const Node& model = GetNode();
    animation = model.GetComponent<Animation>();
    m_petAIPath = model.GetComponent<PetAIPath>();
    petModeCtrl = model.GetComponent<PetModelCtrl>();
    mCursorHit = model.GetComponent<CursorHit>();
    basePetScript = model.GetComponent<PetBody>();

    InitFaceLayer();
    // These two lines use different clocks. `freshAITime` is later compared with Time::Real, while
    // `prePlaySound` and `lastBusyTime` are compared with Time::Now, so the two must not be mixed.
    freshAITime = gotoScreenTime = prePapingmuTime = Time::Real();
    prePlaySound = lastBusyTime = Time::Now();
}

void NNPetAI::Start() {
    Invoke(StartDelay, &NNPetAI::DoAI);
    Invoke(FirstWingCheck, &NNPetAI::PlayFly);
}

void NNPetAI::DoAI() {
    if (std::ranges::count(PrickEaredBreeds, petType())) ChangeFace(NAIAnimConst::ANIM_E_X_UP);
    if (!IsSick()) return;
    ChangeFace(NAIAnimConst::ANIM_F_DAZE);
    ShowSick(*this, SickBubbleTime);
}

void NNPetAI::OnDestroy() {
    // The list is taken out of the member before it is walked. A follower that calls
    // RemoveFollowItem as it goes then edits the empty member and not the list under the loop.
    for (const Ref<Node>& follower : std::exchange(objFollowList, {})) Destroy(follower);
    Destroy(tfZZZ);
    ClearMoveTargetTf();
}

// Who it is

Ptr<PetData> NNPetAI::mPetData() const {
    return basePetScript ? basePetScript->mPetData : nullptr;
}

const std::string& NNPetAI::PetKey() const {
    // Taken from the node's name once and then kept, so a later change of name is not noticed.
    // While the name is empty, each call tries again.
    if (petKey.empty()) petKey = GetNode().Name();
    return petKey;
}

int NNPetAI::petType() const {
    const Ptr<PetData> data = mPetData();
    return data ? data->m_PetType() : _petType;
}

void NNPetAI::SetIdx(int value) {
    const int visible = PetDataMgr::i().GetAllVisibleCnt();
    // Wraps round the number of visible pets: with 5 of them, 7 becomes 2. With none the value is
    // kept, which avoids a division by zero.
    _idx = visible > 0 ? value % visible : value;
}

int NNPetAI::petsModIdx() const {
    const Ref<PetAICtrl> scene = PetAICtrl::i();
    // Wraps round the pets in the scene, whose number can differ from the visible count used in
    // SetIdx.
    const int count = scene ? static_cast<int>(scene->mPetList().size()) : 0;
    return count > 0 ? _idx % count : _idx;
}

bool NNPetAI::IsSick() const {
    const Ptr<PetData> data = mPetData();
    return data && data->m_IsSick();
}

int NNPetAI::EmotionStage() const {
    return mPetData()->m_emotion.GetStage();
}

// Its body

Ref<AudioSource> NNPetAI::GetAudio() const {
    return petModeCtrl ? petModeCtrl->mPetAudio : nullptr;
}

Ref<Node> NNPetAI::tfTakeParent() const {
    return petModeCtrl ? petModeCtrl->mTfTake : nullptr;
}

float NNPetAI::GetAnimTime(std::string_view anim) const {
    const AnimationState* state = animation ? animation->State(anim) : nullptr;
    // A clip that the model lacks has length 0, as does any clip on a model without an Animation.
    return state ? state->Length() : 0;
}

void NNPetAI::AddFollowItem(Ref<Node> obj) {
    AddOnce(objFollowList, obj);
}

void NNPetAI::RemoveFollowItem(Ref<Node> obj) {
    std::erase(objFollowList, obj);
}

Ref<Node> NNPetAI::GetFollowItem(std::string_view name) const {
    for (const Ref<Node>& follower : objFollowList)
        if (follower && follower->Name() == name) return follower;
    return {};
}

void NNPetAI::AddColliderCube(Ref<Node> obj) {
    AddOnce(colliderCubeList, obj);
}

void NNPetAI::HideAllColliderCube() {
    // Walks a copy, since switching a node on or off can run code that changes the list.
    for (const Ref<Node>& cube : std::vector(colliderCubeList)) SetActive(cube, false);
}

void NNPetAI::ActiveAllColliderCube() {
    for (const Ref<Node>& cube : std::vector(colliderCubeList)) SetActive(cube, true);
}

// What it is playing

void NNPetAI::SetCurPetAIParam(Ptr<NPetAIParam> record) {
    // Only one record back is kept: the one before that is let go unless something else still
    // holds it.
    prePetAIParam = std::exchange(_curPetAIParam, std::move(record));
}

Ptr<NPetAIParam> NNPetAI::GenNPetAIParam() const {
    // The rows are shared with the old record, not duplicated. `naiCallbackParam` and
    // `prePlayState` are not carried over; a new request sets its own `naiCallbackParam`.
    const auto record = New<NPetAIParam>();
    record->curPlayAI = _curPetAIParam->curPlayAI;
    record->curPlayState = _curPetAIParam->curPlayState;
    record->curPlayBehavior = _curPetAIParam->curPlayBehavior;
    record->curPlayAction = _curPetAIParam->curPlayAction;
    record->curPlayAnim = _curPetAIParam->curPlayAnim;
    record->param = _curPetAIParam->param;
    return record;
}

std::string NNPetAI::mCurAIKey() const {
    // The pet's own AI comes first, then that of the scene. Without either the key is empty.
    if (_curPetAIParam->curPlayAI) return RowName(_curPetAIParam->curPlayAI);
    const Ref<PetAICtrl> scene = PetAICtrl::i();
    return scene ? scene->mCurrAIKey() : std::string();
}

NEActionType NNPetAI::ActionType() const {
    const Ptr<NAIActionParam>& action = _curPetAIParam->curPlayAction;
    return action ? action->actionType() : NEActionType::NONE;
}

bool NNPetAI::isTouch() const {
    return BehaviorName() == BEHAVIOR_TOUCH;
}

bool NNPetAI::isLingqi() const {
    return BehaviorName() == BEHAVIOR_PICK_UP;
}

bool NNPetAI::isDoingInter() const {
    const std::string& name = BehaviorName();
    // The prefix decides, so a new behaviour whose name starts with "ia_" counts as an interaction
    // unless it is excepted here.
    return name == BEHAVIOR_IA ||
           (name.starts_with("ia_") && name != BEHAVIOR_IA_WITH_NO_PAINT && name != BEHAVIOR_IA_XXOO);
}

void NNPetAI::SetAI(std::string_view aiKey, bool startDftBehavior) {
    // Called without its start flag, because the start is made below. It has to come first, as the
    // default state is read from `curPlayAI`. The behaviour and action are then cleared before
    // SetState, which would otherwise copy them into the fresh record.
    NAIUtils::SetAI(this, aiKey);
    mCurAI = AIFactory::i().GetAIByKey(aiKey);
    if (!startDftBehavior) return;

    // It starts afresh: no closing behaviour, closing action or change of posture comes first.
    _curPetAIParam->curPlayBehavior = nullptr;
    _curPetAIParam->curPlayAction = nullptr;
    NAIUtils::SetState(this, _curPetAIParam->curPlayAI->ai->dftState->name);
}

void NNPetAI::ResetAI() {
    const Ref<PetAICtrl> scene = PetAICtrl::i();
    // Here the scene's AI takes precedence over the pet's own, the reverse of mCurAIKey, so a pet
    // with a different AI returns to that of the scene.
    SetAI(scene ? scene->mCurrAIKey() : mCurAIKey(), true);
}

// Changes the state in the present record only: no behaviour starts, no move stops and no
// call-back is set. Use NAIUtils::SetState to have the state played.
void NNPetAI::ChangeState(std::string_view state) {
    NPetAIParam& play = *_curPetAIParam;
    const auto next = New<NAIStateParam>(NAIStateMgr::i().Table().Get(state), play.curPlayAI);
    play.prePlayState = std::exchange(play.curPlayState, next);
}

void NNPetAI::SetState() {
    ChangeState(_curPetAIParam->curPlayAI->ai->dftState->name);
}

// From frame to frame

void NNPetAI::Update() {
    if (!petModeCtrl) return;
    // Turns the shadow against the pet, so that the pet's turning does not carry it round: at a
    // yaw of 90 it gets 270, and together they make a full turn.
    if (const Ref<Node> shadow = petModeCtrl->mTfShadow) shadow->SetLocalEuler({0, 360 - GetNode().LocalEuler().y, 0});
    if (GiftDog) return;

    if (isLingqi() && ActionName() == ACTION_ZL_LINQI_LOOP) GetNode().Rotate({0, LiftedSpin * Time::Delta(), 0});
    FaceCameraWhileSitting();
    UpdateSleepMark();
    // Checked on each frame, so the pet does not slide on during a cross-fade until the next Tick.
    // KeepMoveInStep lets it go on once the gait plays.
    if (_isMoving && ActionType() == NEActionType::CROSSFADE) m_petAIPath->canMove = false;

    if (Time::Now() - fTagTime < F_INTER) return;
    // Tested before the time is noted, so when the guide ends the pet does not have to wait for
    // another whole interval.
    if (UserGuideMgr::i().IsGuideGoing()) return;
    fTagTime = Time::Now();
    Tick();
}

void NNPetAI::FaceCameraWhileSitting() {
    if (AnimName() != NAIAnimConst::ANIM_STAND2SIT) return;
    const Ref<Node> camera = ActiveCamera();
    if (!camera || !(GlobalParameters::IsHomeLocation() || PetAICtrl::Stage().Ground().SittersFaceCamera())) return;
    Node& model = GetNode();
    // Dropping the height keeps the pet upright: it turns to the camera without tilting up towards
    // it.
    const Vec3 toCamera = (camera->Position() - model.Position()) * Vec3(1, 0, 1);
    // Limits the turn by the time passed: at 200 degrees a second, a frame of 0.02 seconds turns
    // it by 4 degrees at most.
    model.SetRotation(RotateTowards(model.Rotation(), LookRotation(toCamera), SitTurnSpeed * Time::Delta()));
}

void NNPetAI::UpdateSleepMark() {
    // The exchange empties `tfZZZ` along with removing the mark, so the next sleep makes a new
    // one.
    if (BehaviorName() != BEHAVIOR_SLEEP) return Destroy(std::exchange(tfZZZ, nullptr));
    if (ActionName() != ACTION_PX_SLEEP) return;

    // The time of the last snore outlives the sleep, so a pet that wakes and soon dozes off again
    // still keeps the interval.
    if (Time::Now() - prePlaySound > SnoreInterval) {
        prePlaySound = Time::Now();
        AudioFactory::i()->StartPlay(AudioConst::SLEEP, GetAudio());
    }
    const Ref<Node> mouth = tfTakeParent();
    if (!mouth) return;
    if (!tfZZZ) {
        const Ref<GlobalParameters> global = GlobalParameters::Instance();
        tfZZZ = Instantiate("Template/zzz", global ? global->itemTier : nullptr);
        tfZZZ->SetRotation(NoRotation);
        tfZZZ->SetPosition(mouth->Position());
    }
    const Vec3 risen = tfZZZ->Position() + Axis::Up * MarkRise;
    // Once the mark is more than MarkHeight from the mouth it starts again there. The distance is
    // measured from where the mouth is now, so a moved head can also bring it back early.
    tfZZZ->SetPosition(Distance(risen, mouth->Position()) > MarkHeight ? mouth->Position() : risen);
}

void NNPetAI::Tick() {
    if (!_curPetAIParam->curPlayAction) return;
    if (HasRunOut()) NAIUtils::SetState(this, STATE_AI, IdleFor(ActionType()));
    // Returning here keeps ResetPetLook at the end from undoing the look that has just been set.
    if (!_isMoving && LookAtCamera()) return;

    const bool isWatching = BehaviorName() == BEHAVIOR_VIEW_PLAY_BALL || BehaviorName() == BEHAVIOR_FOLLOW_ITEM_AI;
    if (!isWatching) KeepMoveInStep();
    // `_isMoving` is read again after KeepMoveInStep, which may have stopped the move. A pet that
    // follows an item watches it only while it moves, whereas the two watching behaviours do so
    // standing still as well.
    if (isWatching || (_isMoving && BehaviorName() == BEHAVIOR_FOLLOW_ITEM)) {
        const Ref<Node> watched = NAICmdMgr::i().GetAICmd(this, BehaviorName()).targetTf;
        if (watched && mCursorHit) mCursorHit->UpdatePetLook(watched->Position());
        return;
    }
    // Leaves the state for touches once the time is up. IdleFor picks the behaviour by posture, so
    // a pet that is down stays down.
    if (StateName() == STATE_HUMER_OPT && Time::Real() - freshAITime > ReactionTime)
        NAIUtils::SetState(this, STATE_AI, IdleFor(ActionType()));
    if (mCursorHit) mCursorHit->ResetPetLook();
}

bool NNPetAI::LookAtCamera() {
    const bool isIdle = (StateName() == STATE_AI || StateName() == STATE_ON_FURN) &&
                        (ActionName() == ACTION_ZL_IDLE || ActionName() == ACTION_DZ_IDLE);
    const Ref<Node> camera = ActiveCamera();
    if (!isIdle || !camera || !mCursorHit || !GlobalParameters::IsHomeLocation()) return false;
    // DeltaAngle folds the yaw to either side of zero: 350 becomes -10 and is within the limit,
    // while 180 is outside it and the pet does not look round.
    if (mCurAIKey() == NAIConst::KEY_SELECT || std::abs(DeltaAngle(0, GetNode().LocalEuler().y)) >= WidestLook)
        return false;
    mCursorHit->UpdatePetLook(camera->Position());
    return true;
}

/// A move waits for a change of posture, and ends when anything but a gait follows.
void NNPetAI::KeepMoveInStep() {
    if (!_isMoving) return;
    // Only a gait may carry the pet along. A cross-fade keeps the move but holds it, so it can go
    // on from the same place.
    if (ActionType() == NEActionType::MOVE || ActionType() == NEActionType::CROSSFADE)
        m_petAIPath->canMove = ActionType() == NEActionType::MOVE;
    else
        ForceStop(StateName());
}

/// A pet chooses only when an animation ends. One at home whose behaviour has played out, such as a trick, with nobody
/// taking over would therefore stand there for ever.
bool NNPetAI::HasRunOut() {
    constexpr double Patience = 1, PatienceInLoop = 6;  // the latter outlasts standing on the hind legs

    const Ptr<NAIAnimParam>& anim = _curPetAIParam->curPlayAnim;
    const bool isLeftAlone = StateName() == STATE_AI && mCurAIKey() == NAIConst::KEY_ROOM && !mIsPlayInYard;
    if (!isLeftAlone || _isMoving || !anim || anim->IsPlaying()) {
        // Any sign of life starts the wait again, so the pet must be idle at each Tick for the
        // whole time. If a trick was last seen playing at 20 seconds, this returns true after 21,
        // or after 26 if its clip is a loop.
        lastBusyTime = Time::Now();
        return false;
    }
    return Time::Now() - lastBusyTime > (anim->IsLoop() ? PatienceInLoop : Patience);
}

}  // namespace tamsel
