/*
 * Carries a bowl from the player's hand to the floor and looks after the pets that eat from it. A
 * touch lifts it, a drag keeps it above the floor, and letting go turns the physics on until
 * OnTriggerEnter freezes it in place and may call a pet. The pets at the bowl are held in mPets,
 * which AllStart walks and AllEnd empties. FoodPot and WaterPot fill in the steps that differ,
 * such as which pet call to make and how the contents are scaled.
 */
#include "items/bowls/Bowl.h"

#include <cmath>

#include "common/DebugTool.h"
#include "common/audio/AudioFactory.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/GlobalParameters.h"
#include "items/ItemMenu.h"
#include "items/ItemScene.h"
#include "petai/NAIConst.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "world/items/StdItem.h"

namespace tamsel {
namespace {

using namespace NAIBehaviorConst;
using namespace NAIStateConst;

constexpr float PressLift = 2;
constexpr float DragClearance = 5;

}  // namespace

void Bowl::Start() {
    UpdateItemSurplusStage();
}

Ref<Rigidbody> Bowl::Body() const {
    return GetNode().GetComponent<Rigidbody>();
}

// A mere tap lifts the bowl as well, and CallOnFingerUp then drops it again.
bool Bowl::CallOnFingerDown(const FingerEvent&) {
    const Vec3 at = GetNode().LocalPosition();
    GetNode().SetLocalPosition(at + Vec3(0, PressLift, 0));
    return true;
}

bool Bowl::CallOnFingerUp() {
    OnDrop();
    return true;
}

bool Bowl::CallOnDragStart(const DragGesture& gesture) {
    ItemBase::CallOnDragStart(gesture);
    // In the park a bowl in use keeps its pets when dragged; elsewhere the drag ends their meals.
    if (isInter && GlobalParameters::CurLocation() == Location::Park) return true;
    ItemMenu::Close();
    AllEnd(false);
    isInter = false;
    return true;
}

bool Bowl::CallOnDrag(const DragGesture& gesture, Vec3) {
    isDraged = true;
    ItemBase::UpdatePosition(gesture);
    Vec3 at = GetNode().LocalPosition();
    // The bowl can't be dragged into the floor: with the floor at -200 it stays at -195 or higher.
    at.y = std::max(at.y, GlobalParameters::CurFloorPositionY() + DragClearance);
    GetNode().SetLocalPosition(at);
    ItemMenu::ShowBag(ItemMenu::IsPointerOverButton());
    return true;
}

void Bowl::CallGC(bool manual) {
    ItemBase::CallGC(manual);
    // Pets have to be released here, as RecoverItem destroys the node right afterwards.
    AllEnd(false);
}

void Bowl::OnTriggerEnter(Collider& other) {
    // Gravity goes off and the body turns kinematic before the bowl is placed, or it would go on
    // falling from the floor's height.
    SetUpright(false);
    Vec3 world = GetNode().Position();
    world.y = GlobalParameters::CurFloorPositionY();
    GetNode().SetPosition(world);
    AudioFactory::i()->PlaySound(LandSound());

    if (tarPet &&
        (tarPet->BehaviorName() == BEHAVIOR_FOLLOW_ITEM || tarPet->BehaviorName() == BEHAVIOR_FOLLOW_ITEM_AI)) {
        // A pet that was following the carried bowl goes back to its AI state. Clearing tarPet
        // also stops the bowl from counting as taken in the item manager.
        NAIUtils::SetState(tarPet, STATE_AI, BEHAVIOR_SIMPLE_ZL_AI);
        tarPet = nullptr;
    }
    // A bowl already in use is only put straight and set on the floor; no further pet is called.
    if (isInter || isTake) return;

    const Ref<Node> tempFloor = ItemScene::CurrentTempFloor();
    // In a room only the thin trigger above the floor counts. Touching anything else also stops
    // the bowl, but calls no pet.
    const bool onRoomFloor = tempFloor && &other.GetNode() == tempFloor.Get();
    const bool onParkFloor =
        !ItemScene::InHouse() && GlobalParameters::CurLocation() == Location::Park && LandsInPark(other.GetNode());
    if (onRoomFloor || onParkFloor) CallPet();
    SettleAt(world);
}

// Pets

void Bowl::AddPet(const Ref<NNPetAI>& pet) {
    // Null and repeated pets are ignored, so a pet gets one start and one end for each meal.
    if (pet && std::ranges::find(mPets, pet) == mPets.end()) mPets.push_back(pet);
}

void Bowl::RemovePet(const Ref<NNPetAI>& pet) {
    std::erase(mPets, pet);
}

void Bowl::PruneGone() {
    std::erase_if(mPets, [](const Ref<NNPetAI>& pet) { return !pet; });
}

bool Bowl::AllStart() {
    // Pets that no longer exist leave null references, which must go before the loop dereferences
    // them.
    PruneGone();
    for (auto pet = mPets.rbegin(); pet != mPets.rend(); ++pet) StartPet(**pet);
    return !mPets.empty();
}

void Bowl::AllEnd(bool force) {
    PruneGone();
    // The list is emptied first, so a RemovePet call made while a meal ends can't disturb the list
    // being walked.
    const std::vector<Ref<NNPetAI>> eating = std::exchange(mPets, {});
    for (auto pet = eating.rbegin(); pet != eating.rend(); ++pet) {
        // Checked again although pruned above, since ending one pet's meal could make another's
        // reference null.
        if (!*pet) continue;
        // A pet on the list that isn't feeding is dropped from it without having its behaviour
        // ended.
        if ((*pet)->BehaviorName() == BEHAVIOR_FEED) EndPet(**pet);
        if (force && *pet) (*pet)->ChangeFace(NAIAnimConst::ANIM_F_ANGRY);
    }
}

// The body

void Bowl::SetUpright(bool solid) {
    if (const Ref<Rigidbody> body = Body()) {
        body->SetUseGravity(solid);
        body->SetKinematic(!solid);
    }
    // The bowl is stood upright even if it has no body.
    GetNode().SetLocalRotation(NoRotation);
}

void Bowl::ReleaseRigidbody() {
    SetUpright(false);
    SetIsTrigger(false);
}

void Bowl::RevertRigidbody() {
    SetUpright(true);
    SetIsTrigger(false);
}

void Bowl::OnDrop() {
    // Must come before the push, because a kinematic body doesn't respond to forces.
    // VelocityChange ignores mass, so a heavy bowl falls no differently.
    RevertRigidbody();
    if (const Ref<Rigidbody> body = Body()) body->AddForce(Vec3(0, -100, 0), ForceMode::VelocityChange);
}

bool Bowl::IsTrigger() const {
    const Ref<BoxCollider> box = GetNode().GetComponent<BoxCollider>();
    return box && box->IsTrigger();
}

void Bowl::SetIsTrigger(bool on) {
    if (const Ref<BoxCollider> box = GetNode().GetComponent<BoxCollider>()) box->SetTrigger(on);
}

// How full it is

float Bowl::FillScale(int num, int buyAddNum, float min, float max) {
    // Avoids a division by zero; a pack without a size shows as full.
    if (buyAddNum <= 0) return max;
    // Rounds to tenths, so the level moves in visible steps. From 0.6 to 1, 3 of 10 units give 1.2
    // tenths, rounded to 1, and a scale of 0.7; more than a full pack is clamped to 1.
    const float tenths = std::nearbyint(10 * (max - min) * static_cast<float>(num) / static_cast<float>(buyAddNum));
    return std::clamp(min + tenths / 10, min, max);
}

void Bowl::UpdateItemSurplusStage() {
    const Ptr<StdItem> entry = mData ? mData->Std() : nullptr;
    const Ref<Node> mesh = contents();
    // Without an entry or a mesh the contents keep their present scale.
    if (!entry || !mesh) return;
    mesh->SetLocalScale(ContentsScale(FillScale(mData->Num(), entry->buyAddNum, minScaleY, maxScaleY)));
}

Ref<Node> Bowl::pod() {
    if (!podTf) podTf = GetNode().FindDescendant("pod");
    return podTf;
}

Ref<Node> Bowl::contents() {
    if (!contentsTf) contentsTf = GetNode().FindDescendant(ContentsName());
    // A model may carry its mesh under the other kind's name. Whichever is found is kept, so the
    // search isn't repeated while that node lives.
    if (!contentsTf) contentsTf = GetNode().FindDescendant(OtherContentsName());
    return contentsTf;
}

// FoodPot

bool FoodPot::AllStartEat() {
    DebugTool::Log("FoodPot.AllStartEat");
    return AllStart();
}

void FoodPot::AllEndEat(bool force) {
    AllEnd(force);
}

bool FoodPot::LandsInPark(const Node& other) const {
    // Stricter than the water bowl, which accepts any object it touches in the park.
    return other.Tag() == "floor";
}

void FoodPot::CallPet() {
    if (const Ref<PetAICtrl> pets = PetAICtrl::i()) pets->StartEat(this);
}

void FoodPot::StartPet(NNPetAI& pet) {
    pet.StartEat(this);
}

void FoodPot::EndPet(NNPetAI& pet) {
    pet.EndEat();
}

Vec3 FoodPot::ContentsScale(float s) const {
    // Food also gets narrower when it is not full: a height of 0.7 gives a width of 0.9, and a
    // full bowl gives 1.
    const float w = s <= 0.9f ? 0.9f : 1.f;
    return {w, s, w};
}

void FoodPot::SettleAt(Vec3 worldPosition) {
    GetNode().SetLocalPosition({worldPosition.x, GlobalParameters::CurFloorPositionY(), worldPosition.z});
}

// WaterPot

bool WaterPot::CallOnDragStart(const DragGesture& gesture) {
    // Calls ItemBase and not Bowl, so unlike the food bowl this one leaves an open menu as it is.
    ItemBase::CallOnDragStart(gesture);
    if (isInter && GlobalParameters::CurLocation() == Location::Park) return true;
    DebugTool::LogError("============================设置inter{}", isInter);
    AllEnd(false);
    isInter = false;
    return true;
}

bool WaterPot::AllStartDrink() {
    DebugTool::Log("WaterPot.AllStartDrink");
    return AllStart();
}

void WaterPot::AllEndDrink(bool force) {
    DebugTool::Log("WaterPot.AllEndDrink");
    AllEnd(force);
}

void WaterPot::CallPet() {
    if (const Ref<PetAICtrl> pets = PetAICtrl::i()) pets->StartDrink(this);
}

void WaterPot::StartPet(NNPetAI& pet) {
    pet.StartDrink(this);
}

void WaterPot::EndPet(NNPetAI& pet) {
    pet.EndDrink();
}

REGISTER_COMPONENT(FoodPot);
REGISTER_COMPONENT(WaterPot);

}  // namespace tamsel
