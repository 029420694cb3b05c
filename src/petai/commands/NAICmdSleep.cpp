/*
 * Sends a tired or sick dog to a free mattress, or else to a random point of the scene, and lays
 * it down on arrival. StartAction claims the mattress and starts the move; Reached then climbs on,
 * and WaitPlayNext holds PlayNext back until the climb is over. The claim is the pet's id written
 * into the bag item, where 0 means free. Once the dog has climbed on, WatchRest clears the claim
 * when another behaviour becomes current.
 */
#include "petai/commands/NAICmdSleep.h"

#include "petai/NAICmdMgr.h"
#include "petai/NAIUtils.h"
#include "petai/commands/NAICmdTools.h"
#include "petai/scene/PetAICtrl.h"
#include "ui/TSTweenTool.h"
#include "world/items/BagMgr.h"
#include "world/items/ItemMgr.h"
#include "world/pet/PetData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using namespace NAIActionConst;
using namespace NAIBehaviorConst;

// ClimbTime is in seconds; OnMattress is a distance along the mattress's forward axis.
constexpr float ClimbTime = 1.1f, OnMattress = 30;
constexpr float SickStop = 30, SleepStop = 50;

Ref<Node> PlacedObjectOf(const Ptr<BagItem>& item) {
    return PetAICtrl::Stage().Rooms().PlacedPiece(item).value_or(nullptr);
}

}  // namespace

REGISTER_AI_COMMAND(NAICmdSick, BEHAVIOR_SICK);
REGISTER_AI_COMMAND(NAICmdSleep, BEHAVIOR_SLEEP);

// Finding a mattress

void NAICmdRestBase::StartAction(NAICallbackDelegateParam& param) {
    // The hook runs for each action of the behaviour, but only the run may search; a later action
    // would otherwise claim again and set the dog moving.
    if (param.ActionName() != ACTION_YD_RUN) return;
    const Ptr<PetData> data = pet->mPetData();
    const int petId = data ? data->m_PetId() : 0;
    for (const Ptr<BagItem>& item :
         BagMgr::i().GetItemsByTypeSub(UserMgr::i().strMyUserId(), ItemTypes::Paint, PaintSubs::Mattress)) {
        const Ref<Node> placed = item->IsUsed() && item->PetsId() == 0 ? PlacedObjectOf(item) : nullptr;
        if (!placed) continue;
        // Must come before `target` is overwritten, because the old claim is found through it.
        ReleaseMattress();
        item->SetPetsId(petId);
        targetTf = placed;
        target = item;
        pet->SetTarget(pet->GetNode(), placed, stopDistance);
        return pet->DoMove(gait, [this] { Reached(); });
    }
    if (const Ref<PetAICtrl> scene = PetAICtrl::i()) pet->SetTarget(scene->GetRandomPos());
    pet->DoMove(gait, [this] { Reached(); });
}

// Clears the id only while the item still bears this dog's own, so a mattress that another dog has
// claimed since stays claimed.
void NAICmdRestBase::ReleaseMattress() {
    if (const Ptr<BagItem> held = TargetAs<Ptr<BagItem>>();
        held && pet && pet->mPetData() && held->PetsId() == pet->mPetData()->m_PetId())
        held->SetPetsId(0);
    target.reset();
    targetTf = nullptr;
}

float NAICmdRestBase::ClimbOn(bool jump) {
    const Ptr<BagItem> item = TargetAs<Ptr<BagItem>>();
    const Ptr<StdItem> std = item ? ItemMgr::i().GetStdItem(item->sId) : nullptr;
    if (!targetTf || !std) return 0;  // without its row the mattress has no known height: it lies down where it is
    Node& body = pet->GetNode();
    // With a mattress at (100, 0, 50) facing along +z and a paintHeight of 12, the seat is (100,
    // 12, 80).
    const Vec3 seat = targetTf->Position() + targetTf->Forward() * OnMattress + Vec3(0, std->paintHeight, 0);
    const Ref<Node> parent = body.Parent();
    // The tween runs in local space, so the seat, a world position, is first converted for a body
    // that has a parent.
    TSTweenTool::SetTweenPosition(body, ClimbTime, body.LocalPosition(),
                                  parent ? parent->InverseTransformPoint(seat) : seat);
    if (jump) NAIUtils::PlayAction(pet, ACTION_ZL_TIAOSHANGSHAFA);
    pet->StartRoutine(WatchRest(pet->curPetAIParam()->curPlayBehavior));
    return ClimbTime;
}

Routine NAICmdRestBase::WaitPlayNext(float delay) {
    co_await Seconds(delay);
    PlayNext();
}

Routine NAICmdRestBase::WatchRest(Ptr<NAIBehaviorParam> resting) {
    // However the rest ends, the mattress is free again for the next dog. The condition holds no share of the
    // behaviour: g++ 12 destroys a temporary of a co_await expression twice, which would release that share twice.
    const NAIBehaviorParam* const rest = resting.get();
    // Compares identity, not names: a new run of the same behaviour also ends this rest.
    co_await Until([this, rest] { return pet->curPetAIParam()->curPlayBehavior.get() != rest; });
    ReleaseMattress();
}

// Sick

NAICmdSick::NAICmdSick() : NAICmdRestBase(PetMoveType::SadWalk, SickStop) {}

void NAICmdSick::Reached() {
    const float delay = target.has_value() ? ClimbOn(false) : 0;
    pet->TurnTo(0);  // it lies down facing the room, not the wall
    pet->StartRoutine(WaitPlayNext(delay));
}

void NAICmdSick::PlayNext() {
    NAIUtils::PlayAction(pet, ACTION_STAND2SLEEP, [this](NAICallbackDelegateParam&) { EndStand2Sleep(); });
}

void NAICmdSick::EndStand2Sleep() {
    EndPx();
}

// Sleeping needs both sickness and sleep time; a dog that is only sick, or has no record, lies
// idle instead.
void NAICmdSick::EndPx() {
    const Ptr<PetData> data = pet->mPetData();
    if (data && data->m_IsSick() && data->IsSleepTime()) {
        pet->RemoveFace(pet->lastFaceAnim);
        NAIUtils::PlayAction(pet, ACTION_PX_SLEEP);
    } else {
        NAIUtils::PlayAction(pet, ACTION_PX_IDLE);
    }
}

// Sleep

NAICmdSleep::NAICmdSleep() : NAICmdRestBase(PetMoveType::Walk, SleepStop) {}

void NAICmdSleep::Reached() {
    // ClimbOn runs at once, as the argument; only PlayNext waits for the seconds it returns, which
    // are 0 without a mattress.
    pet->StartRoutine(WaitPlayNext(ClimbOn(true)));
    pet->TurnTo(0);
    pet->RemoveFace(pet->lastFaceAnim);
}

void NAICmdSleep::PlayNext() {
    NAIUtils::PlayActionNext(pet);
}

}  // namespace tamsel
