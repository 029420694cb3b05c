/*
 * Lets a balloon rise by itself until it meets the top of the view, and holds it while a finger
 * has it. ReleaseBallon starts a rise, Update speeds it up and ends it at the height GetValidPosY
 * gives, and TouchBalloon stops the physics. The flags `startCalTime`, `updTop` and `isReachTop`
 * carry the state between these. A gift balloon is fixed in place and skips touches, rising and
 * GC.
 */
#include "items/toys/Balloon.h"

#include <cmath>

#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"
#include "game/GameHelper.h"
#include "game/GameTool.h"
#include "game/GlobalParameters.h"
#include "items/ItemManager.h"
#include "items/ItemScene.h"
#include "petai/scene/PetAICtrl.h"
#include "world/items/ItemMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr float BalloonScale = 3;
constexpr float StartHeight = 50;
constexpr float PushPause = 10;
const Vec3 Facing{0, 90, 0};

}  // namespace

void Balloon::Bind(Binder& bind) {
    ItemBase::Bind(bind);
    BIND_OPTIONAL_FIELDS(bind, tops, btms, parent);
}

Balloon& Balloon::Root() {
    // Climbs until a balloon has no parent; a single balloon is its own root.
    Balloon* root = this;
    while (root->parent) root = root->parent.Get();
    return *root;
}

Ref<Rigidbody> Balloon::Body() const {
    return GetNode().GetComponent<Rigidbody>();
}

void Balloon::Start() {
    GetNode().SetEuler(Facing);
    const Vec3 at = GetNode().LocalPosition();
    GetNode().SetLocalPosition({at.x, GlobalParameters::CurFloorPositionY() + StartHeight, at.z});
}

void Balloon::Init() {
    ItemBase::Init();
    if (mData) InitItem(mData->sId);
    // A balloon starts rising as soon as it is set up, without waiting for a touch.
    ReleaseBallon();
}

void Balloon::InitItem(const std::string& itemId) {
    Balloon* root = this;
    while (root->parent) {
        if (root->inited) return;
        root = root->parent.Get();
    }
    root->inited = true;
    const Ptr<StdItem> entry = ItemMgr::i().GetStdItem(itemId);
    const std::string pairing = entry ? entry->emboitement : "";
    // The entry's `emboitement` decides what is shown: empty, or no entry at all, hides both
    // lists, one part shows only the tops, and two parts split by '|' show the bottoms too.
    const bool showTops = !pairing.empty();
    const bool showBottoms = showTops && text::Split(pairing, '|').size() >= 2;
    for (const Ref<Node>& top : tops) {
        GameTool::SetActive(showTops, top);
        if (showTops) GameTool::LoadAndSetTextureByItemId(itemId, top);
    }
    for (const Ref<Node>& bottom : btms) {
        GameTool::SetActive(showBottoms, bottom);
        if (showBottoms) GameTool::LoadAndSetTextureByPath(GameTool::GetTexturePathByItemId(itemId) + "_1", bottom);
    }
    root->GetNode().SetLocalScale(Vec3(BalloonScale));
}

// Touches

bool Balloon::CallOnFingerDown(const FingerEvent& e) {
    ItemBase::CallOnFingerDown(e);
    (parent ? *parent : *this).TouchBalloon(e);
    return true;
}

void Balloon::TouchBalloon(const FingerEvent& e) {
    if (isGift) return;
    ItemBase::CallOnFingerDown(e);
    if (const Ref<Rigidbody> body = Body(); body && !body->IsKinematic()) {
        // A kinematic body is not moved by forces, so the balloon stays with the finger until
        // ReleaseBallon frees it.
        body->SetKinematic(true);
        body->SetUseGravity(false);
    }
    updTop = false;
    // Update does nothing while this is set, so it must be cleared for the balloon to rise again.
    isReachTop = false;
}

bool Balloon::CallOnDrag(const DragGesture& gesture, Vec3 worldPoint) {
    ItemBase::CallOnDrag(gesture, worldPoint);
    GetNode().SetLocalEuler(Facing);
    if (parent) return parent->DragStep(gesture, worldPoint);
    return DragStep(gesture, worldPoint);
}

bool Balloon::DragStep(const DragGesture& gesture, Vec3 worldPoint) {
    if (isGift) return false;
    ItemBase::CallOnDrag(gesture, worldPoint);
    GetNode().SetLocalEuler(Facing);
    const float top = GetValidPosY();
    Vec3 world = GetNode().Position();
    // The finger cannot carry the balloon above the height at which a free one stops.
    if (world.y >= top) GetNode().SetPosition({world.x, top, world.z});
    return true;
}

bool Balloon::CallOnFingerUp() {
    if (isGift) return false;
    ReleaseBallon();
    return true;
}

bool Balloon::CallOnDragEnd() {
    if (isGift) return false;
    ReleaseBallon();
    if (const Ref<PetAICtrl> pets = PetAICtrl::i()) pets->EndFollowItem(this);
    return true;
}

void Balloon::CallGC(bool manual) {
    ItemBase::CallGC(manual);
    RecoverItem(manual);
}

bool Balloon::RecoverItem(bool manual) {
    Balloon& root = Root();
    const bool mine = UserMgr::i().IsMyRoom();
    // The answer is whether the room is the player's, even when nothing is taken back. Only a
    // manual call on an entry in that room changes its place, and the place is set before
    // SubmitPlace passes the entry on.
    if (!mine || !manual || !root.mData) return mine;
    root.mData->SetLocation(Location::None);
    SubmitPlace(root.mData);
    return true;
}

void Balloon::InitGift() {
    isGift = true;
    if (const Ref<Rigidbody> body = Body()) {
        body->SetUseGravity(false);
        body->SetKinematic(true);
    }
}

void Balloon::GC() {
    Balloon& root = Root();
    if (!root.isGift) root.Remove();
}

// Rising

float Balloon::GetValidPosY() const {
    const Ref<Camera> camera = GameUtils::ActiveCamera();
    // Without a camera the balloon's own height is returned, so Update does not take it to be
    // above the top.
    if (!camera) return GetNode().Position().y;
    const float distance = std::abs(GetNode().Position().z - camera->GetNode().Position().z);
    // Half the view's height at that distance, counted from the floor's height. With a field of
    // view of 60 degrees, a distance of 300 and the floor at -100, this is 173 - 100 = 73; a
    // collider reaching 40 above the node then lowers the result to 33.
    const float edge =
        distance * std::tan(glm::radians(camera->fieldOfView / 2)) + GlobalParameters::CurFloorPositionY();
    // The balloon itself, not the end of its string, meets the edge, so that it stays in sight.
    const Ref<Collider> body = GetNode().GetComponent<Collider>();
    return body ? edge - (body->WorldBounds().max.y - GetNode().Position().y) : edge;
}

void Balloon::ReleaseBallon() {
    DebugTool::Log("Ball ReleaseBallon .");
    if (const Ref<Rigidbody> body = Body()) {
        body->SetUseGravity(false);
        body->SetKinematic(false);
        // Drops the speed left from before, so that each release starts with the same lift and a
        // random sideways drift.
        body->SetVelocity(Vec3(0));
        body->AddForce({10 * CommonUtils::GetRandom(-10, 20), 100, 0}, ForceMode::Acceleration);
    }
    isDraged = false;
    updTop = false;
    isReachTop = false;
    // Zero stands for no push yet, which lets the push at the top come at once.
    preAddForceTime = 0;
    startCalTime = true;
    GetNode().SetLocalScale(Vec3(BalloonScale));
}

void Balloon::Update() {
    if (parent || isGift || isReachTop || !ItemScene::InHouse()) return;
    // The bounds are those of the room the entry belongs to, which need not be the room on view.
    const Scope& scope = ItemScene::ActScopeOf(mData ? mData->GetLocation() : GlobalParameters::CurLocation());
    const float top = GetValidPosY();
    Vec3 world = GetNode().Position();
    world.x = std::clamp(world.x, static_cast<float>(scope[0]), static_cast<float>(scope[1]));
    world.z = std::clamp(world.z, static_cast<float>(scope[2]), static_cast<float>(scope[3]));
    const Ref<Rigidbody> body = Body();

    if (world.y > top && !isDraged) {
        world.y = top;
        startCalTime = false;
        upTime = 0;
        updTop = true;
        // Ends the work of Update from the next frame on, so the push below has to happen in this
        // same call.
        isReachTop = true;
    } else if (startCalTime && body) {
        // The lift grows with the time spent rising: 20 after one second, 40 after two.
        upTime += Time::Delta();
        body->AddForce({0, 20 * upTime, 0}, ForceMode::Acceleration);
    }
    GetNode().SetPosition(world);

    const float now = static_cast<float>(Time::Now());
    // Forces do not move a kinematic body, so a held balloon gets no push.
    if (updTop && body && !body->IsKinematic() && (preAddForceTime == 0 || now - preAddForceTime > PushPause)) {
        body->SetVelocity(Vec3(0));
        preAddForceTime = now;
        body->AddForce({CommonUtils::GetRandom(-3, 4), 0, 0}, ForceMode::Impulse);
    }
}

REGISTER_COMPONENT(Balloon);

}  // namespace tamsel
