/*
 * Sends a dog to a piece of furniture, lets it climb on or play there, and brings it down again. A
 * first move and then an approach to the front of the piece lead to React, which chooses by the
 * kind of piece. A climbing dog sits when its slide is over, and a timer later hands it to
 * NAICmdOffFurn, which lands it on the floor and gives it back its room AI. Move callbacks and
 * waits as long as the slides join these steps. The piece's `tarPet` is the claim on it, to be
 * freed however the visit ends.
 */
#include "petai/commands/NAICmdFurn.h"

#include <cmath>

#include "common/CommonUtils.h"
#include "engine/physics/Collider.h"
#include "game/GlobalParameters.h"
#include "petai/NAICmdMgr.h"
#include "petai/NAIUtils.h"
#include "petai/commands/NAICmdTools.h"
#include "petai/play/NAIActionMgr.h"
#include "petai/play/NAIBehaviorMgr.h"
#include "petai/scene/NAICmdGotoScreen.h"
#include "petai/scene/PetAICtrl.h"
#include "ui/TSTweenTool.h"
#include "world/items/BagItem.h"

namespace tamsel {
namespace {

using namespace NAIActionConst;
using namespace NAIBehaviorConst;
using namespace NAIStateConst;

constexpr float ClimbTime = 1.1f, TurnTime = 0.5f;
constexpr float BedForward = 30;
constexpr float Approach = 20, RugApproach = 10;
constexpr int StayMin = 9, StayMax = 17;
constexpr float JumpDownAfter = 0.1f, JumpDownTime = 1, LandBeyond = 50;
constexpr int RugDigPercent = 50;

/// The depth of the piece along z, from its box or else its mesh.
float DepthOf(const Node& furniture, bool meshFirst) {
    const Ref<Collider> box = furniture.GetComponentInChildren<BoxCollider>();
    const Ref<Collider> mesh = furniture.GetComponentInChildren<MeshCollider>();
    // Either shape stands in for the other. With neither the depth is 0, and only the fixed
    // margins keep the dog off the piece.
    const Ref<Collider> shape = meshFirst ? (mesh ? mesh : box) : (box ? box : mesh);
    return shape ? shape->WorldBounds().Size().z : 0;
}

/// A point in the space of the dog's parent, where its own position is written.
Vec3 InPetSpace(const NNPetAI& pet, Vec3 world) {
    const Ref<Node> parent = pet.GetNode().Parent();
    // Without a parent, local and world positions are the same.
    return parent ? parent->InverseTransformPoint(world) : world;
}

void Slide(NNPetAI& pet, float seconds, Vec3 world, VoidVoidDelegate done = {}) {
    // The tween runs between local positions, so the world goal is converted first. It starts from
    // wherever the dog is at the time of the call.
    Node& body = pet.GetNode();
    TSTweenTool::SetTweenPosition(body, 0, seconds, body.LocalPosition(), InPetSpace(pet, world), Ease::InOut,
                                  std::move(done));
}

void ReleaseClaim(const Ref<Node>& furniture) {
    // A null node, or one that carries no PetFurniture, is passed over, so callers may hand in a
    // piece that has gone.
    if (const auto piece = furniture ? furniture->GetComponent<PetFurniture>() : nullptr) piece->tarPet = nullptr;
}

float SeatHeight(const BagItem* item) {
    // Zero for a missing item or missing data: the dog then keeps its present height.
    return item && item->Std() ? item->Std()->paintHeight : 0;
}

}  // namespace

REGISTER_AI_COMMAND(NAICmdOnFurn, BEHAVIOR_ON_FURN);
REGISTER_AI_COMMAND(NAICmdOnBed, BEHAVIOR_ON_BED);
REGISTER_AI_COMMAND(NAICmdOffFurn, BEHAVIOR_OFF_FURN);
REGISTER_AI_COMMAND(NAICmdIAWithNoPaint, BEHAVIOR_IA_WITH_NO_PAINT);

// Getting on

void NAICmdOnFurn::StartAction(NAICallbackDelegateParam& param) {
    Log(LogLevel::Debug, "[NAICmdOnFurn.StartAction] param.curPlayAction.name " + param.ActionName());
    if (param.ActionName() != ACTION_YD_RUN) return;
    Log(LogLevel::Debug, "[NAICmdOnFurn.PreStartAction] param.curPlayAction.name " + param.ActionName());
    // A cast through a pointer gives null for another type instead of throwing, so the visit also
    // works without an item. The callback keeps its own copy for the length of the move.
    const auto* item = std::any_cast<Ptr<BagItem>>(&param.param);
    pet->DoMove(PetMoveType::Run, [this, item = item ? *item : nullptr] { DoMoveTarget(item); });
    // Started with the run and not on arrival, so that a dog called away halfway also frees the
    // piece.
    pet->StartRoutine(WatchClaim(targetTf));
}

void NAICmdOnFurn::DoMoveTarget(Ptr<BagItem> item) {
    // There is nowhere to walk to, but the item may still lead to its placed piece there.
    if (!targetTf) return CallFun_OnPaint(item);
    const Vec3 front = targetTf->Position() + targetTf->Forward() * ApproachDistance(*targetTf, item.get());
    pet->SetTarget(InPetSpace(*pet, front));
    pet->DoMove(PetMoveType::Run, [this] { CallFun_OnPaint(TargetAs<Ptr<BagItem>>()); });
}

float NAICmdOnFurn::ApproachDistance(const Node& furniture, const BagItem* item) const {
    const bool isRug = item && item->Sub() == PaintSubs::Rug;
    // A piece 60 deep is approached to 60 + 20 = 80 units from its position, a rug of that depth
    // to 70.
    return DepthOf(furniture, false) + (isRug ? RugApproach : Approach);
}

float NAICmdOnBed::ApproachDistance(const Node& furniture, const BagItem*) const {
    // A bed is measured by its mesh first and counts for half: 60 deep gives 30 + 20 = 50.
    return DepthOf(furniture, true) / 2 + Approach;
}

void NAICmdOnFurn::CallFun_OnPaint(Ptr<BagItem> item) {
    Log(LogLevel::Debug, "[NPetAI.CallFun_OnPaint]" + pet->PetKey());
    pet->isCalling = false;
    const std::optional<Ref<Node>> placed = item ? PetAICtrl::Stage().Rooms().PlacedPiece(item) : std::nullopt;
    // The placed piece goes before `targetTf`, which is used only if the optional is empty. An
    // optional that holds a null node still counts as an answer, and the dog gives up below.
    const Ref<Node> furniture = placed.value_or(targetTf);
    if (!furniture) {
        // The piece went while the dog was on its way: it finds something else to do.
        Log(LogLevel::Debug, "[NPetAI.CallFun_OnPaint] target == null . " + pet->PetKey());
        return NAIUtils::SetState(pet, STATE_AI, BEHAVIOR_SIMPLE_ZL_AI);
    }
    Log(LogLevel::Debug, "[NPetAI.CallFun_OnPaint]" + furniture->Name());
    // Written back, so that the command points to the piece actually found.
    targetTf = furniture;
    React(item, furniture);
}

void NAICmdOnFurn::React(const Ptr<BagItem>& item, Ref<Node> furniture) {
    const int sub = item ? item->Sub() : 0;
    Vec3 seat = furniture->Position();
    // The height is built on the dog's own and not on the piece's: a dog at 10 and a seat of 35
    // give 45.
    seat.y = pet->GetNode().Position().y + SeatHeight(item.get());
    switch (sub) {
        case PaintSubs::Bed: return ClimbOn(furniture, seat + furniture->Forward() * BedForward, true);
        case PaintSubs::Sofa:
        case PaintSubs::Chair:
        case PaintSubs::Table: return ClimbOn(furniture, seat, true);
        // A mattress is slid onto without the jump action, but the dog sits on it like on the
        // others.
        case PaintSubs::Mattress: return ClimbOn(furniture, seat, false);
        case PaintSubs::Rug:
        case PaintSubs::YardRug: {
            // A draw of 49 digs and one of 50 rolls. Neither leads to sitting: the behaviour's
            // callback returns the dog to its AI, and WatchClaim then frees the rug.
            const bool dig = CommonUtils::GetRandomInt(0, 100) < RugDigPercent;
            NAIUtils::PlayBehavior(pet, dig ? BEHAVIOR_ZL_PAOKENG : BEHAVIOR_ROLL,
                                   [this](NAICallbackDelegateParam&) { EndDaGun(); });
            return FaceView();
        }
        default: NAIUtils::SetState(pet, STATE_AI, BEHAVIOR_SIMPLE_DZ_AI); return FaceView();
    }
}

void NAICmdOnBed::React(const Ptr<BagItem>& item, Ref<Node> furniture) {
    // Anything but a bed is not climbed here; the dog only turns. Unlike the general command, this
    // one adds no forward shift to the seat.
    if (!item || item->Sub() != PaintSubs::Bed) return FaceView();
    Vec3 seat = furniture->Position();
    seat.y = pet->GetNode().Position().y + SeatHeight(item.get());
    ClimbOn(furniture, seat, true);
}

void NAICmdOnFurn::ClimbOn(Ref<Node> furniture, Vec3 seat, bool jump) {
    if (jump) NAIUtils::PlayAction(pet, ACTION_ZL_TIAOSHANGSHAFA);
    Slide(*pet, ClimbTime, seat);
    // The wait is as long as the slide, so the dog sits down as it arrives.
    pet->StartRoutine(WaitAndSitOn(ClimbTime, furniture));
}

void NAICmdOnFurn::FaceView() {
    Node& body = pet->GetNode();
    Vec3 from = body.LocalEuler();
    // Brings the angle into 0 to 360. The inner remainder keeps its sign, hence the added turn:
    // -90 becomes 270. From 180 up the goal is 360 and not 0, so 270 turns on by 90 degrees
    // instead of back by 270, while 90 goes down to 0.
    from.y = std::fmod(std::fmod(from.y, 360.f) + 360.f, 360.f);
    const Vec3 to(0, from.y >= 180 ? 360 : 0, 0);
    TSTweenTool::SetTweenRotation(body, 0, TurnTime, from, to);
}

void NAICmdOnFurn::EndDaGun() {
    NAIUtils::SetState(pet, STATE_AI, BEHAVIOR_SIMPLE_ZL_AI);
}

Routine NAICmdOnFurn::WatchClaim(Ref<Node> furniture) {
    // Until it sits, the piece is its own only while it goes on with this: a dog called away frees it, and so does
    // one that has rolled on a rug. A dog that sits frees it as it jumps down.
    const auto isUsing = [this] {
        const std::string& now = pet->BehaviorName();
        return now == behavior || now == BEHAVIOR_ZL_PAOKENG || now == BEHAVIOR_ROLL;
    };
    // Without this first wait, a dog that has not yet taken up the behaviour would count as having
    // left it, and its claim would be dropped at the start.
    co_await Until(isUsing);
    co_await Until([&] { return !isUsing(); });
    if (pet->BehaviorName() != BEHAVIOR_STAY_FURN && pet->BehaviorName() != BEHAVIOR_OFF_FURN) ReleaseClaim(furniture);
}

// Staying

Routine NAICmdOnFurn::WaitAndSitOn(float seconds, Ref<Node> furniture) {
    co_await Seconds(seconds);
    DoSitOn(furniture);
}

void NAICmdOnFurn::DoSitOn(Ref<Node> furniture) {
    FaceView();
    // DoJumpOff looks for this key when the stay is over, so it has to be set for the dog to come
    // down by itself.
    NAIUtils::SetAI(pet, NAIConst::KEY_ON_FURN);
    NAICmdMgr::i().GetAICmd(pet, BEHAVIOR_STAY_FURN).targetTf = furniture;
    NAIUtils::SetState(pet, STATE_ON_FURN, BEHAVIOR_STAY_FURN);
    const int stay = CommonUtils::GetRandomInt(StayMin, StayMax + 1);
    Debug("{}秒后跳下", stay);
    pet->StartRoutine(WaitAndJumpOff(static_cast<float>(stay), furniture));
}

Routine NAICmdOnFurn::WaitAndJumpOff(float seconds, Ref<Node> furniture) {
    co_await Seconds(seconds);
    DoJumpOff(furniture);
}

void NAICmdOnFurn::DoJumpOff(Ref<Node> furniture) {
    Debug("[NAICmdOnFurn.DoJumpOff] {}", pet->PetKey());
    // The timer runs on even if the dog left earlier. By then WaitAndResetAI has changed the key,
    // and a second jump is refused.
    if (pet->mCurAIKey() != NAIConst::KEY_ON_FURN) return Debug("[NAICmdOnFurn.DoJumpOff] it is down already");
    NAICmdOffFurn::JumpOff(pet, furniture);
}

// Getting down

void NAICmdOffFurn::JumpOff(Ref<NNPetAI> pet, Ref<Node> furniture) {
    // The jump reads its piece from the command, so this comes before the behaviour starts. It may
    // be null: the dog then lands in front of its own place.
    NAICmdMgr::i().GetAICmd(pet, BEHAVIOR_OFF_FURN).targetTf = furniture;
    NAIUtils::PlayBehavior(pet, BEHAVIOR_OFF_FURN);
}

void NAICmdOffFurn::StartAction(NAICallbackDelegateParam& param) {
    Debug("[NAICmdOffFurn.PreStartAction]");
    // Freed as the jump begins and not at the landing, so another dog can claim the piece while
    // this one is still on its way down.
    if (targetTf) ReleaseClaim(targetTf);
    if (param.ActionName() == ACTION_ZL_TIAOXIASHAFA) pet->StartRoutine(WaitMove(JumpDownAfter));
}

Routine NAICmdOffFurn::WaitMove(float seconds) {
    co_await Seconds(seconds);
    const float floor = GlobalParameters::CurFloorPositionY();
    Vec3 landing;
    if (targetTf) {
        if (const auto piece = targetTf->GetComponent<PetFurniture>()) piece->ShakeItem();
        const Vec3 at = targetTf->LocalPosition();
        // Half the depth and 50 more beyond the piece, in its parent's space: at z 100 and 60
        // deep, 100 + 30 + 50 = 180. The next line turns this into the world point that Slide
        // expects.
        landing = Vec3(at.x, floor, at.z + DepthOf(*targetTf, false) / 2 + LandBeyond);
        if (const Ref<Node> parent = targetTf->Parent()) landing = parent->TransformPoint(landing);
    } else {
        const Vec3 at = pet->GetNode().Position();
        landing = Vec3(at.x, floor, at.z + LandBeyond);
    }
    landing = PetAICtrl::GetNodePos(landing);
    Slide(*pet, JumpDownTime, landing);
    pet->StartRoutine(WaitAndResetAI(JumpDownTime, landing));
}

Routine NAICmdOffFurn::WaitAndResetAI(float seconds, Vec3 landing) {
    co_await Seconds(seconds);
    // Sets the landing place outright, so the dog stands there even if the slide stopped short of
    // it.
    pet->GetNode().SetLocalPosition(InPetSpace(*pet, PetAICtrl::GetNodePos(landing)));
    NAIUtils::SetAI(pet, NAIConst::KEY_ROOM);
    const Ptr<NAIBehaviorParam> held = NAIBehaviorMgr::GetNAIBehaviorParam(*pet);
    // A dog held by a feed behaviour goes to its meal, and the walk to the view below is left out.
    if (held && held->name() == BEHAVIOR_FEED)
        co_return NAIBehaviorMgr::PlayBehavior(*pet, held, {}, *pet->curPetAIParam()->naiCallbackParam);
    // Down from the furniture it comes to the view; only a whistle that made it jump leaves its call to answer.
    std::any& coming = NAICmdMgr::i().GetAICmd(pet, BEHAVIOR_GOTO_SCREEN).target;
    // The command keeps its target between uses. The pointer cast gives null for any other type,
    // so such a leftover is cleared too.
    if (const auto* whistled = std::any_cast<ScreenTarget>(&coming); !whistled || !whistled->called) coming.reset();
    NAIUtils::SetState(pet, STATE_HUMER, BEHAVIOR_GOTO_SCREEN);
}

// Doors, windows and the bathtub

void NAICmdIAWithNoPaint::StartAction(NAICallbackDelegateParam& param) {
    if (param.ActionName() != ACTION_YD_RUN) return;
    // A target that is no string becomes an empty name: the dog still walks, but on arrival only
    // its call is cleared.
    const auto* name = std::any_cast<std::string>(&target);
    pet->DoMove(PetMoveType::None, [this, name = name ? *name : std::string()] { CallFun_PlayAction(name); });
}

void NAICmdIAWithNoPaint::CallFun_PlayAction(std::string name) {
    Log(LogLevel::Debug, "[NAICmdIAWithNoPaint.CallFun_PlayAction]" + pet->PetKey());
    pet->isCalling = false;
    if (name.empty()) return;
    const Ptr<NAIActionProp> action = NAIActionMgr::i().GetActionProp(name);
    const bool sits = action && action->actionType == NEActionType::SIT;
    // An unknown action counts as one that does not sit. The state is set first, so that the named
    // action is the last thing asked of the dog.
    NAIUtils::SetState(pet, STATE_AI, sits ? BEHAVIOR_SIMPLE_DZ_AI : BEHAVIOR_SIMPLE_ZL_AI);
    NAIUtils::PlayAction(pet, name);
}

}  // namespace tamsel
