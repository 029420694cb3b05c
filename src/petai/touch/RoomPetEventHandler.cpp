/*
 * Turns gestures on a dog in a room into reactions, strokes, turns, lifts and bath rubs. A tap or
 * double tap picks a behaviour, and ClickPlayActionEnd brings in the idle after it. OnFingerDown
 * resets the drag state that OnDragStart and OnDrag read: an ordinary drag goes straight to
 * CheckNoGesture, while one that may be a trained shape waits in OnDrag first. CheckNoGesture then
 * turns, lifts or strokes the dog, UpdatePosition carries a lifted one, and OnDragEnd lets go.
 */
#include "petai/touch/RoomPetEventHandler.h"

#include "common/CommonUtils.h"
#include "engine/core/Screen.h"
#include "engine/input/Gestures.h"
#include "engine/render/Camera.h"
#include "game/GlobalParameters.h"
#include "game/Modes.h"
#include "petai/NAICmdMgr.h"
#include "petai/NAIConst.h"
#include "petai/NAIUtils.h"
#include "petai/NNPetAI.h"
#include "petai/Petai.h"
#include "petai/scene/PetAICtrl.h"
#include "petai/touch/TouchTools.h"
#include "world/pet/PetData.h"

namespace tamsel {
namespace {

using namespace NAIActionConst;
using namespace NAIBehaviorConst;
using namespace NAIStateConst;
using enum PetLocEnum;

constexpr double HeadDragWait = 1500;  ///< ms in which a drag from the head may still be a trained gesture
constexpr int DigAbove = 80;
constexpr float CarryStep = 0.2f, ScopeWidening = -10;

// Whole milliseconds, the unit of HeadDragWait.
std::int64_t TickCount() {
    return static_cast<std::int64_t>(Time::Real() * 1000);
}

template <size_t N>
std::string_view OneOf(const std::string_view (&names)[N]) {
    // The index relies on GetRandomInt leaving out its upper bound; N itself would lie past the
    // array.
    return names[CommonUtils::GetRandomInt(0, N)];
}

/// A paw that is touched may be drawn back, or the dog may start to dig.
std::string_view OrDig(std::string_view reaction) {
    // The draw runs from 0 to 99, so 81 to 99 start the digging, 19 values in a hundred, and 80
    // does not.
    return CommonUtils::GetRandomInt(0, 100) > DigAbove ? BEHAVIOR_ZL_PAOKENG : reaction;
}

std::optional<TapReaction> Standing(const NNPetAI& pet, PetLocEnum loc) {
    // While this action plays, Head has a reaction of its own and the head's sides, eyes and nose
    // have none. Legs, body, hip and tail answer as usual.
    const bool paws = pet.ActionName() == ACTION_ZL_PAPINGMU;
    const auto unlessPawing = [&](std::string_view reaction) -> std::optional<TapReaction> {
        if (paws) return std::nullopt;
        return TapReaction{reaction, BEHAVIOR_SIMPLE_ZL_AI};
    };
    switch (loc) {
        case Head: {
            static constexpr std::string_view barks[] = {BEHAVIOR_ZL_BARK, BEHAVIOR_ZL_SHAKEHEAD};
            return TapReaction{paws ? BEHAVIOR_ZL_RENLI_HOUGULU : OneOf(barks), BEHAVIOR_SIMPLE_ZL_AI};
        }
        case LegL:
        case FootL: return TapReaction{OrDig(BEHAVIOR_ZL_SHOUTUI_L), BEHAVIOR_SIMPLE_ZL_AI};
        case LegR:
        case FootR: return TapReaction{OrDig(BEHAVIOR_ZL_SHOUTUI_R), BEHAVIOR_SIMPLE_ZL_AI};
        case Body: return TapReaction{BEHAVIOR_ZL_BANDUN, BEHAVIOR_SIMPLE_ZL_AI};
        case Hip: return TapReaction{BEHAVIOR_ZL_SHAKEHIP, BEHAVIOR_SIMPLE_ZL_AI};
        case Tail: return TapReaction{BEHAVIOR_ZL_ZHUIWEIBA, BEHAVIOR_SIMPLE_ZL_AI};
        // Stroked on one side of the head, it leans into the hand from the other.
        case HeadL: return unlessPawing(BEHAVIOR_ZL_MOHEAD_R);
        case HeadR: return unlessPawing(BEHAVIOR_ZL_MOHEAD_L);
        case EyeL:
        case EyeR: return unlessPawing(BEHAVIOR_ZL_SHAKEHEAD);
        case Nose: return unlessPawing(BEHAVIOR_ZL_DAPENTI);
        // The ears end here, without a reaction.
        default: return std::nullopt;
    }
}

std::optional<TapReaction> Seated(PetLocEnum loc) {
    switch (loc) {
        case Head: {
            static constexpr std::string_view tricks[] = {BEHAVIOR_DZ_BARK, BEHAVIOR_DZ_WAITOU_L, BEHAVIOR_DZ_TAISHOU_R,
                                                          BEHAVIOR_DZ_HTNBZ_L, BEHAVIOR_DZ_HTNBZ_R};
            return TapReaction{OneOf(tricks), BEHAVIOR_SIMPLE_DZ_AI};
        }
        case LegL:
        case FootL: return TapReaction{BEHAVIOR_DZ_TAISHOU_L, BEHAVIOR_SIMPLE_DZ_AI};
        case LegR:
        case FootR: return TapReaction{BEHAVIOR_DZ_TAISHOU_R, BEHAVIOR_SIMPLE_DZ_AI};
        case Body: {
            static constexpr std::string_view scratches[] = {BEHAVIOR_DZ_HTNBZ_R, BEHAVIOR_DZ_HTNBZ_L};
            return TapReaction{OneOf(scratches), BEHAVIOR_SIMPLE_DZ_AI};
        }
        case HeadL: return TapReaction{BEHAVIOR_DZ_WAITOU_L, BEHAVIOR_SIMPLE_DZ_AI};
        case HeadR: return TapReaction{BEHAVIOR_DZ_WAITOU_R, BEHAVIOR_SIMPLE_DZ_AI};
        // A sneeze brings it to its feet.
        case Nose: return TapReaction{BEHAVIOR_DZ_DAPENTI, BEHAVIOR_SIMPLE_ZL_AI};
        default: return std::nullopt;
    }
}

std::optional<TapReaction> Lying(PetLocEnum loc) {
    if (loc == Head || loc == HeadL || loc == HeadR) return TapReaction{BEHAVIOR_PX_TIANPINGMU, BEHAVIOR_PX_IDLE};
    return std::nullopt;
}

/// A drag that begins on a trained dog's head may be a shape that it has learned.
void EnableShapes() {
    PetAICtrl::Stage().Rooms().ListenForShapes();
}

// A dog can react only while both an AI and an action are playing. One in an interaction, or on a
// node named "dress", is left alone so that a touch does not break into what it is doing.
bool IsReactable(const NNPetAI& pet) {
    const Ptr<NPetAIParam>& playing = pet.curPetAIParam();
    const bool reactable = playing->curPlayAI && playing->curPlayAction && pet.ActionType() != NEActionType::INTER &&
                           pet.GetNode().Name() != "dress";
    if (!reactable) Log(LogLevel::Debug, "return");
    return reactable;
}

bool IsOnItsSide(NEActionType type) {
    return type == NEActionType::LIE_DOWN_L || type == NEActionType::LIE_DOWN_R;
}

void ToIdle(NNPetAI& pet, std::string_view behavior) {
    NAIUtils::SetState(&pet, STATE_AI, behavior);
}

void Stop(NNPetAI& pet) {
    pet.ForceStop(STATE_AI);
}

}  // namespace

bool RoomPetEventHandler::CanTouch(const NNPetAI& pet) {
    if (pet.GiftDog || !Modes::Allows(Act::TouchDog)) return false;
    return !pet.mIsPlayInYard;
}

// The pose decides which table applies. A dog in another pose, for instance on its side, has no
// reaction to a tap.
std::optional<TapReaction> RoomPetEventHandler::ChooseReaction(const NNPetAI& pet, PetLocEnum loc) {
    if (TouchTools::IsStanding(pet)) return Standing(pet, loc);
    if (pet.ActionType() == NEActionType::SIT) return Seated(loc);
    if (pet.ActionType() == NEActionType::GET_DOWN) return Lying(loc);
    return std::nullopt;
}

void RoomPetEventHandler::OnTap(Ref<NNPetAI> pet, PetLocEnum loc) {
    PetEventHandler::OnTap(pet, loc);
    if (!pet || !CanTouch(*pet)) return;
    if (const Ref<PetAICtrl> ctrl = PetAICtrl::i()) ctrl->SetCurrPetAI(pet);
    // The panel stays away while the bath is open, though the dog is still selected and the tap
    // still reported.
    if (!TouchTools::IsBathOpen()) TouchTools::ShowInPetPanel(*pet);
    PetAIHooks::PetTapped(*pet);
    // Selection and the hook come first, so a dog that cannot react now is still chosen by the
    // tap.
    if (!IsReactable(*pet)) return;

    pet->freshAITime = Time::Real();
    // The stop has to come before ChooseReaction, which reads the pose that the stop leaves.
    if (pet->isMoving()) Stop(*pet);
    if (const std::optional<TapReaction> chosen = ChooseReaction(*pet, loc))
        TouchTools::PlayReaction(*pet, *chosen, &RoomPetEventHandler::ClickPlayActionEnd);
}

void RoomPetEventHandler::ClickPlayActionEnd(NAICallbackDelegateParam& param) {
    const Ref<NNPetAI> pet = param.pet;
    // A newer behaviour may have replaced the reaction before this callback runs; the idle must
    // not cut it off.
    if (!pet || pet->BehaviorName() != TouchTools::ReactionOf(param.param)) return;
    // The idle is taken out as a string first, so that nothing after SetState reads param again.
    const std::string idle(TouchTools::IdleOf(param.param));
    NAIUtils::SetState(pet, STATE_AI);
    NAIUtils::PlayBehavior(pet, idle);
}

void RoomPetEventHandler::OnDoubleTap(Ref<NNPetAI> pet, PetLocEnum loc) {
    PetEventHandler::OnDoubleTap(pet, loc);
    if (!pet || !CanTouch(*pet)) return;
    if (const Ref<PetAICtrl> ctrl = PetAICtrl::i()) ctrl->SetCurrPetAI(pet);
    if (!IsReactable(*pet)) return;
    // On a moving dog a double tap does no more than stop it: no meal is ended and no trick is
    // played.
    if (pet->isMoving()) return Stop(*pet);

    pet->freshAITime = Time::Real();
    if (pet->BehaviorName() == BEHAVIOR_FEED) {
        const NAICmdBase& feed = NAICmdMgr::i().GetAICmd(pet, BEHAVIOR_FEED);
        // A bowl that is not water ends eating. Any other target, a water bowl included, ends
        // drinking, and with no target neither is ended.
        if (const BowlRef bowl = feed.TargetAs<BowlRef>(); bowl && !bowl->IsWater())
            pet->EndEat();
        else if (feed.target.has_value())
            pet->EndDrink();
    }
    // Only Head itself leads to the trick, not HeadL or the other head parts; a meal has been
    // ended by then whichever part was tapped.
    if (loc != Head) return;
    pet->SetPlayHumerAction(true);
    NAIUtils::SetState(
        pet, STATE_AI, BEHAVIOR_ZL_HOUKONGFAN, &RoomPetEventHandler::ClickPlayActionEnd,
        TouchTools::ReactionPair{std::string(BEHAVIOR_ZL_HOUKONGFAN), std::string(BEHAVIOR_SIMPLE_ZL_AI)});
}

void RoomPetEventHandler::OnFingerDown(Ref<NNPetAI> pet, PetLocEnum loc) {
    PetEventHandler::OnFingerDown(pet, loc);
    const Ptr<PetData> data = pet ? pet->mPetData() : nullptr;
    // The drag may be a shape only on one's own dog, and only if the mode allows learning or the
    // dog already has active gesture data. Otherwise a drag from the head acts at once, without
    // the wait.
    isStartFromHead = IsFormGesture(loc) && data && data->IsMy() &&
                      (Modes::Allows(Act::LearnGesture) || data->HasActiveGestureData());
    hasCheckDrag = false;
    lasDownTickCount = TickCount();
}

void RoomPetEventHandler::OnDragStart(Ref<NNPetAI> pet, PetLocEnum part, Ref<Node>, const DragGesture& gesture) {
    if (!pet) return;
    // Listening begins before the mode is checked, so a shape can be drawn even where the dog may
    // not be dragged.
    if (isStartFromHead) EnableShapes();
    if (!Modes::Allows(Act::DragDog) || pet->mIsPlayInYard) return;
    loc = part;
    totalMove = gesture.TotalMove();
    // For a possible shape this is put off to OnDrag, which uses the part and movement stored
    // above.
    if (!isStartFromHead) CheckNoGesture(pet, totalMove, loc, gesture);
}

void RoomPetEventHandler::OnDrag(Ref<NNPetAI> pet, PetLocEnum, Vec3, const DragGesture& gesture) {
    if (!pet || !CanTouch(*pet)) return;
    if (isStartFromHead) {
        // With the finger down at 10000 ms, drags before 11500 do nothing. The first from then on
        // runs CheckNoGesture once, with the movement from the drag's start, and later ones go on
        // to the carrying below.
        if (TickCount() - lasDownTickCount < HeadDragWait) return;
        if (!std::exchange(hasCheckDrag, true)) return CheckNoGesture(pet, totalMove, loc, gesture);
    }
    // A dog being stroked is not carried; only one in ACTION_ZL_LINQI_LOOP follows the finger.
    if (TouchTools::IsBathOpen() || pet->isTouch()) return;
    pet->freshAITime = Time::Real();
    if (pet->ActionName() == ACTION_ZL_LINQI_LOOP) UpdatePosition(*pet, gesture);
}

void RoomPetEventHandler::CheckNoGesture(Ref<NNPetAI> pet, Vec2 move, PetLocEnum part, const DragGesture& gesture) {
    if (!pet || pet->GiftDog) return;
    pet->freshAITime = Time::Real();
    if (TouchTools::IsBathOpen() || !IsReactable(*pet)) return;

    // The pose is read once, before any stop. A walking dog dragged down is therefore stopped and
    // stroked, and not made to sit by the same drag.
    const NEActionType type = pet->ActionType();
    const bool moving = type == NEActionType::MOVE;
    // A drag that turns the dog over, or lays it down, is not also a stroke: the stroke would stand it up again.
    bool turned = false;
    const auto turn = [&](std::string_view idle) {
        ToIdle(*pet, idle);
        turned = true;
    };
    // The direction picks the new pose. A dog in GET_DOWN dragged to the right goes to
    // BEHAVIOR_CT_IDLE_L, which sets turned, so no stroke follows. Where no case changes the pose,
    // the drag ends up as a stroke, except for an upward one that returns early.
    switch (DirectionOf(move, 1)) {
        case SwipeDirection::Right:
            if (IsOnItsSide(type))
                turn(BEHAVIOR_SJCT_IDLE);
            else if (moving)
                Stop(*pet);
            else if (type == NEActionType::GET_DOWN)
                turn(BEHAVIOR_CT_IDLE_L);
            break;
        case SwipeDirection::Left:
            if (moving)
                Stop(*pet);
            else if (type == NEActionType::LIE_DOWN_R)
                turn(BEHAVIOR_SJCT_IDLE);
            else if (type == NEActionType::GET_DOWN)
                turn(BEHAVIOR_CT_IDLE_R);
            break;
        case SwipeDirection::Up:
            Log(LogLevel::Debug, "Up");
            if (IsOnItsSide(type) || type == NEActionType::SJCT) return;
            // Pulled up by anything but a leg, the dog is lifted and its meal ended. The return
            // skips StartTouch, since OnDrag does not carry a dog that isTouch.
            if (!IsLegPart(part)) {
                pet->StartLinqi();
                pet->JustEndEat();
                pet->JustEndDrink();
                return UpdatePosition(*pet, gesture);
            }
            if (type == NEActionType::SIT || type == NEActionType::STAND) return;
            if (moving) Stop(*pet);
            break;
        case SwipeDirection::Down:
            // Down lowers the dog one pose per drag: from STAND to BEHAVIOR_SIMPLE_DZ_AI, and from
            // SIT to BEHAVIOR_SIMPLE_PX_AI.
            if (type == NEActionType::SIT)
                turn(BEHAVIOR_SIMPLE_PX_AI);
            else if (moving)
                Stop(*pet);
            else if (type == NEActionType::STAND)
                turn(BEHAVIOR_SIMPLE_DZ_AI);
            break;
        default:
            if (moving) Stop(*pet);
    }
    if (turned || TouchTools::IsBathOpen()) return;
    pet->StartTouch();
    if (pet->basePetScript) pet->basePetScript->StartTouch();
}

void RoomPetEventHandler::UpdatePosition(NNPetAI& pet, const DragGesture& gesture) {
    const Ref<GlobalParameters> global = GlobalParameters::Instance();
    const Ref<Camera> camera =
        global && global->ActCamera() ? global->ActCamera()->GetComponentInChildren<Camera>() : nullptr;
    if (!camera) return;
    Node& body = pet.GetNode();
    // The dog's own depth is used to bring the finger's position back into the world, as a screen
    // point alone does not fix one.
    const float depth = camera->WorldToScreen(body.LocalPosition()).z;
    const Vec3 world = camera->ScreenToWorld(Vec3(gesture.position, depth));
    Vec3 goal(world.x, GlobalParameters::CurFloorPositionY(), world.z);
    // Where the stage gives no bounds, the goal stays at the projected point on the floor.
    if (const auto scope = PetAICtrl::Stage().Rooms().ScopeOf(GlobalParameters::CurLocation())) {
        // The finger's height on the screen says how deep into the room the dog is carried.
        constexpr auto YardEnd = static_cast<float>(PetAICtrl::Z_MIN_YARD);
        const float zMax = static_cast<float>((*scope)[3]);
        const float zMin = GlobalParameters::CurLocation() == Location::Yard ? YardEnd : (*scope)[2];
        // Position 0 on the screen gives zMax and full height gives zMin. With zMin 100, zMax 500
        // and a height of 1000, a finger at 250 gives 0.25 * (100 - 500) + 500 = 400.
        goal.z = gesture.position.y / Screen::Size().y * (zMin - zMax) + zMax;
        // A finger beyond the screen's edge would overshoot, so the result is held within the
        // room's bounds, and then never below YardEnd.
        goal.z = std::max(Clamp(goal.z, static_cast<float>((*scope)[2]), zMax), YardEnd);
        // The widening is negative, which keeps the dog 10 inside the furthest x that the camera
        // may look at.
        goal.x = PetAICtrl::Stage().Rooms().RoomCameraX(goal.x, ScopeWidening);
    }
    const Vec3 from = body.LocalPosition();
    // Each drag event covers a fifth of the way that is left, so the dog trails the finger
    // smoothly: from 100 away it moves 20, then 16 of the remaining 80.
    body.SetLocalPosition(from + (goal - from) * CarryStep);
}

void RoomPetEventHandler::OnDragEnd(Ref<NNPetAI> pet, PetLocEnum) {
    // The rub ends before any check, so that it cannot outlast the drag when the dog is gone or
    // may not be rubbed.
    PetAICtrl::Stage().Bath().EndBathRub();
    if (!pet || pet->GiftDog || !Modes::Allows(Act::RubDog) || pet->mIsPlayInYard) return;
    pet->EndRenli();
    pet->EndLinqi();
    pet->EndTouch();
}

void RoomPetEventHandler::OnFingerMove(Ref<NNPetAI> pet, PetLocEnum, const FingerMotionEvent& e, Vec3) {
    if (!pet || !TouchTools::IsBathOpen() || !Modes::Allows(Act::RubDog) || pet->mIsPlayInYard) return;
    // The second argument is true only for the movement that starts the rub; later ones continue
    // it until OnDragEnd.
    PetAICtrl::Stage().Bath().RubInBath(e.position, e.phase == GesturePhase::Started);
}

}  // namespace tamsel
