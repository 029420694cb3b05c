// How a pet that nobody commands decides what to do next.
#include "client/GameBridge.h"
#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "common/audio/AudioFactory.h"
#include "game/GlobalParameters.h"
#include "game/tool/Flow.h"
#include "petai/NAICmdMgr.h"
#include "petai/NAIConst.h"
#include "petai/NAIUtils.h"
#include "petai/NNPetAI.h"
#include "petai/RandomBehav.h"
#include "petai/scene/PetAICtrl.h"
#include "world/items/BagMgr.h"
#include "world/pet/PetData.h"
#include "world/tasks/UserGuideMgr.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using namespace NAIBehaviorConst;
using namespace NAIStateConst;

// In seconds.
constexpr double StateCheckInterval = 180, SickBarkInterval = 30;
constexpr double StandAtScreenTime = 20, SitAtScreenTime = 30;

// Compared with a draw that starts at 0, so 0 to 19 howl: about one check in five.
constexpr int HowlPercent = 20;

/// The happier a pet is, the sooner it thinks of something new.
int SecondsBetweenChoices(int emotionStage) {
    // Stage 1 gives 11 seconds, stage 3 gives 7 and stage 4 gives 5. From stage 7 on the result
    // would be negative, which means no wait at all.
    return 13 - 2 * emotionStage;
}

/// Where the scene itself directs the pets.
bool IsStaged(Location location) {
    using enum Location;
    return location == Beauty || location == BroadJump || location == CharmShowTime || location == Race ||
           location == Street || location == Travel;
}

// Holds only indoors in the player's own home; on a visit or in the yard a pet goes on choosing at
// night.
bool IsBedtime() {
    const bool isIndoors = GlobalParameters::IsHomeLocation() && GlobalParameters::CurLocation() != Location::Yard;
    return isIndoors && UserMgr::i().IsMyRoom() && GameTool::IsSleep();
}

}  // namespace

void NNPetAI::SetPlayHumerAction(bool on) {
    _isPlayHumerAction = on;
    // The clock restarts when the flag is cleared too, so the pet waits a whole interval before it
    // chooses for itself.
    freshAITime = Time::Real();
}

bool NNPetAI::DoRandomBehav() {
    const bool isInGame = GameBridge::tsClient && GameBridge::tsClient->isEnterGame;
    if (!isInGame || !mPetData() || GiftDog || isDoingInter()) return false;
    if (const Ref<PetAICtrl> scene = PetAICtrl::i(); scene && scene->mIsInBath) return false;

    // Comes before the interval test, so the mood is renewed even when no choice is due.
    CheckState();
    // At stage 3 the wait is 7 seconds: a call after 5 can only swap the pose before the screen,
    // one after 8 goes on to a choice.
    if (Time::Real() - freshAITime < SecondsBetweenChoices(EmotionStage())) return SwapScreenPose();
    // Set before MayChoose, so a pet that is refused also waits a full interval before it is
    // considered again.
    freshAITime = Time::Real();
    if (!MayChoose()) return false;

    // Sickness goes before bedtime, and bedtime before free choice.
    if (IsSick() && petType() != PetConst::TYPE_NONE)
        ShowSickness();
    else if (!IsBedtime())
        ChooseBehavior();
    else if (BehaviorName() != BEHAVIOR_SLEEP)
        NAIUtils::SetState(this, STATE_STAND, BEHAVIOR_SLEEP);
    return false;
}

void NNPetAI::CheckState() {
    // LongAgo lies further back than the interval, so the first check, or the one after
    // ResetChkStateTime, passes at once.
    if (!mPetData() || Time::Real() - preChkStateTime < StateCheckInterval) return;
    preChkStateTime = Time::Real();

    // The old face must go before lastFaceAnim is overwritten, or nothing would remember which one
    // to remove.
    RemoveFace(lastFaceAnim);
    if (!IsSick()) RemoveFace(NAIAnimConst::ANIM_F_SICK);
    const int stage = EmotionStage();
    // Stage 1 is sad, 2 and 3 show no face, and any other value counts as happy.
    lastFaceAnim = stage == 1 ? NAIAnimConst::ANIM_F_SAD : stage == 2 || stage == 3 ? "" : NAIAnimConst::ANIM_F_HAPPY;
    if (!lastFaceAnim.empty()) ChangeFace(lastFaceAnim);

    // A howl must not break into care, a walk or the way to the screen, so only a pet at rest in
    // its AI state may do it.
    if (StateName() == STATE_AI && !isCalling && !_isMoving && CommonUtils::GetRandomInt(0, 100) < HowlPercent)
        NAIUtils::PlayAction(this, NAIActionConst::ACTION_ZL_CHANGHAO);
}

// gotoScreenTime tells how long the present pose has lasted and restarts at each swap. After 25
// seconds BEHAVIOR_SCREEN_AI gives way to BEHAVIOR_SCREEN_AI_DZ, but the latter stays at 25 and
// changes back only past 30.
bool NNPetAI::SwapScreenPose() {
    const double held = Time::Real() - gotoScreenTime;
    const bool sits = BehaviorName() == BEHAVIOR_SCREEN_AI && held > StandAtScreenTime;
    const bool stands = BehaviorName() == BEHAVIOR_SCREEN_AI_DZ && held > SitAtScreenTime;
    if (!sits && !stands) return false;
    NAIUtils::SetState(this, STATE_AI, sits ? BEHAVIOR_SCREEN_AI_DZ : BEHAVIOR_SCREEN_AI);
    gotoScreenTime = Time::Real();
    return true;
}

bool NNPetAI::MayChoose() const {
    if (IsStaged(GlobalParameters::CurLocation())) return false;
    if (UserGuideMgr::i().IsNowInTouchGuide()) return false;
    if (isCalling || _isMoving || isTouch() || mIsPlayInPark || mIsInYouYou) return false;
    if (const std::string ai = mCurAIKey(); ai == NAIConst::KEY_ON_FURN || ai == NAIConst::KEY_SPECIAL) return false;
    // Other states mean that the pet is in use, such as STATE_HUMER, which feeding, touching and
    // lifting enter.
    return StateName() == STATE_AI || StateName() == STATE_STAND_AI || StateName() == STATE_SIT_AI;
}

void NNPetAI::ShowSickness() {
    if (BehaviorName() != BEHAVIOR_SICK) {
        NAIUtils::SetState(this, STATE_STAND, BEHAVIOR_SICK);
        AudioFactory::i()->PlaySound(AudioConst::SICK_BARK);
    } else if (Time::Now() - prePlaySound > SickBarkInterval) {
        prePlaySound = Time::Now();
        AudioFactory::i()->StartPlay(AudioConst::SICK_BARK, GetAudio());
    }
}

void NNPetAI::ChooseBehavior() {
    isFollowed = false;
    // Gathers what is possible at this moment; the current AI then picks among these.
    const RandomBehavParam may{
        .bCanMove = CanMove(),
        .bCanRand = CanRand(),
        .bCanJump = CanJump(),
        .bCanPet2pet = Can_pet2pet(),
        .bCanPet2human = Can_pet2human(),
        .bCanPet2object = Can_pet2object(),
        .bCanPet2StaticObject = Can_pet2StaticObject(),
    };
    DebugTool::Log("{}", Log(may));
    const RandomAIBehavType type = mCurAI ? mCurAI->GetRandomAIBehavType(may) : RandomAIBehavType::None;
    if (type == RandomAIBehavType::None) DebugTool::LogWarning("fail!");
    // Without an AI, or when it finds nothing, the pet falls back to Loop, which waits and asks
    // again.
    RealRandomBehav(type == RandomAIBehavType::None ? RandomAIBehavType::Loop : type);
}

void NNPetAI::RealRandomBehav(RandomAIBehavType type) {
    using enum RandomAIBehavType;
    // The results are dropped: an attempt that returns false just leaves the pet with what it is
    // playing.
    switch (type) {
        case RandomMove: DoRandMove(); break;
        case RandomAct: DoRand(); break;
        case None:
        case Loop: DoLoop(); break;
        case Jump: break;
        case IA_p2h: DoIA_pet2human(); break;
        case IA_p2p: DoIA_pet2pet(); break;
        case IA_p2o: DoIA_pet2object(); break;
        case IA_p2StaticO: DoIA_pet2StaticObject(); break;
    }
}

bool NNPetAI::CanRand() const {
    return BehaviorName() == BEHAVIOR_SCREEN_AI || BehaviorName() == BEHAVIOR_SCREEN_AI_DZ;
}

bool NNPetAI::CanJump() const {
    if (isCalling || _isMoving || !_curPetAIParam->curPlayAI) return false;
    const size_t states = _curPetAIParam->curPlayAI->ai->states.size();
    return states > 1 || (states == 1 && ActionType() != NEActionType::MOVE);
}

bool NNPetAI::CanMove() const {
    return BehaviorName() != BEHAVIOR_MOVE && AITool::PetCanMove(mCurAIKey(), StateName());
}

bool NNPetAI::Can_pet2pet() const {
    const Ref<PetAICtrl> scene = PetAICtrl::i();
    // One pet of the player's own and nobody else's is alone; one of each is company enough.
    const bool isAlone = !scene || (scene->mMyPetList().size() == 1 && scene->mOtherPetList().empty());
    return AITool::PetCanIAp2p(mCurAIKey()) && !isAlone;
}

bool NNPetAI::Can_pet2human() const {
    constexpr float AtTheScreen = 10;
    const Ref<GlobalParameters> global = GlobalParameters::Instance();
    // The distance counts only while there is an active camera. Without one, the AI's own rule
    // decides alone.
    if (global && global->ActCamera() && Distance(GetNode().Position(), ScreenCenter()) < AtTheScreen) return false;
    return AITool::PetCanIAp2h(mCurAIKey());
}

bool NNPetAI::Can_pet2object() const {
    if (PetAICtrl::Stage().Rooms().IsFurnishing()) return false;
    if (!AITool::PetCanIAp2o(mCurAIKey())) return false;
    const Ptr<UserData> visited = UserMgr::i().VisitData();
    // The room belongs to the user being visited, so that user's items at this location count, and
    // one is enough.
    return visited &&
           !BagMgr::i().GetPaintItemByLocation(visited->strUserId(), GlobalParameters::CurLocation()).empty();
}

bool NNPetAI::Can_pet2StaticObject() const {
    return AITool::PetCanIAp2StaticO(mCurAIKey());
}

bool NNPetAI::DoRandMove() {
    // The command is kept between uses, so a target from an earlier walk is cleared before the
    // behaviour starts.
    NAICmdMgr::i().GetAICmd(this, BEHAVIOR_MOVE).target.reset();
    if (PetAICtrl::Stage().Ground().SendsPetsAbout()) ClearMoveTargetTf();
    NAIUtils::SetState(this, STATE_AI, BEHAVIOR_MOVE);
    return true;
}

bool NNPetAI::DoRand() {
    if (!CanRand()) return false;
    NAIUtils::PlayBehavior(this, BehaviorName() == BEHAVIOR_SCREEN_AI ? BEHAVIOR_SCREEN_AI_DZ : BEHAVIOR_SCREEN_AI);
    return true;
}

// Returns false even when the wait has been started, since the pose does not change now. A moving
// pet gets no timer.
bool NNPetAI::DoLoop() {
    if (!mCurAI || ActionType() == NEActionType::MOVE) return false;
    StartRoutine(WaitAndDoRandomBehav(static_cast<float>(mCurAI->GetRandInterval()), mCurAIKey()));
    return false;
}

// The key is taken by value because the routine outlives the call that started it. If the AI has
// changed during the wait, the choice is dropped.
Routine NNPetAI::WaitAndDoRandomBehav(float fDelay, std::string aiKey) {
    co_await Seconds(fDelay);
    if (mCurAIKey() == aiKey) DoRandomBehav();
}

bool NNPetAI::DoJump() {
    // Needs a current AI record, which CanJump checks. The pick may fall on the state the pet is
    // already in.
    const auto& states = _curPetAIParam->curPlayAI->ai->states;
    if (states.empty()) return false;
    NAIUtils::SetState(this, Random::Pick(states)->name);
    return true;
}

bool NNPetAI::DoIA_pet2human() {
    constexpr float NearEnough = 20;
    const Vec3 center = ScreenCenter();
    // A pet this close has no way to go, so it is left alone and false is returned.
    if (Distance(GetNode().Position(), center) < NearEnough) return false;
    // The marker is placed and the command's old target cleared before the state changes, so the
    // walk starts with the new goal.
    SetTarget(center);
    NAICmdMgr::i().GetAICmd(this, BEHAVIOR_GOTO_SCREEN).target.reset();
    NAIUtils::SetState(this, STATE_AI, BEHAVIOR_GOTO_SCREEN);
    return true;
}

}  // namespace tamsel
