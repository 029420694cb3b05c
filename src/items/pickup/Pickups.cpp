/*
 * Moves a reward from its pop-out to its credit through the states of isUpSpring, isOnGround and
 * isMove. Start pushes the body out, the first landing bounces it, the second settles it, and
 * PickUp fixes a target and a velocity that Update follows until Arrive hands the value on and the
 * node is destroyed. The base class drives this order; the subclasses supply the push, the floors
 * that count, the target and what arrival does. Pick-ups rest on physics until they settle or are
 * picked, and from then on the body is kinematic and Update alone moves them.
 */
#include "items/pickup/Pickups.h"

#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "common/audio/AudioFactory.h"
#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "game/FreeScreen.h"
#include "game/GameHelper.h"
#include "game/GlobalParameters.h"
#include "game/Hud.h"
#include "items/ItemScene.h"
#include "pet/Pet.h"
#include "world/pet/PetCareMgr.h"
#include "world/pet/PetData.h"
#include "world/pet/PetDataMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr float BounceImpulse = 15;
constexpr float FlightPace = 3;
constexpr float ArrivalRadius = 25;
constexpr float RoomDepthMargin = 30;

// Whole numbers only: the upper bound goes in raised by one, so Draw(30, 49) asks for
// GetRandomInt(30, 50).
float Draw(int from, int to) {
    return static_cast<float>(CommonUtils::GetRandomInt(from, to + 1));
}

float RandomSign() {
    return CommonUtils::GetRandomInt(2) == 0 ? 1.f : -1.f;
}

bool InLocation(Location location) {
    return GlobalParameters::CurLocation() == location;
}

bool IsYardFloor(const Node& other) {
    return ItemScene::IsYardFloor(other);
}

/// The world point at the pick-up's own depth for a screen point.
Vec3 ScreenTarget(const Node& self, Vec2 screen) {
    const Ref<Camera> camera = GameUtils::ActiveCamera();
    // Without a camera the target is the pick-up's own position, so its speed is zero and the next
    // Update counts it as arrived instead of leaving it stuck.
    if (!camera) return self.Position();
    return camera->ScreenToWorld(Vec3(screen, camera->WorldToScreen(self.Position()).z));
}

/// Where a pick-up has to lie, along its room's depth, to show whole above the head-up display's buttons along the
/// bottom of the screen; none while it shows there already.
std::optional<float> LocalZAboveHud(Node& self) {
    const Ref<Camera> camera = GameUtils::ActiveCamera();
    const Ref<Node> parent = self.Parent();
    if (!camera || !parent) return std::nullopt;
    const Vec3 world = self.Position();
    const Vec3 screen = camera->WorldToScreen(world);
    // The buttons stand in the screen's bottom half.
    if (screen.z <= 0 || screen.y >= FreeScreen::Whole().Center().y) return std::nullopt;
    const Bounds body = RenderBounds(self);
    // Half the body's height as projected on the screen, since the line below is meant for its
    // centre. If the band's low edge and the gap come to 120 and the body shows 40 high, the
    // centre must reach 140 for its lower edge to clear 120.
    const float half = (camera->WorldToScreen({world.x, body.max.y, world.z}).y -
                        camera->WorldToScreen({world.x, body.min.y, world.z}).y) /
                       2;
    const float line = FreeScreen::OpenBand().low + FreeScreen::Gap + std::max(half, 0.f);
    if (screen.y >= line) return std::nullopt;
    // The ray through the wanted screen point is cut with the horizontal plane through the
    // pick-up, so it slides along the floor and keeps its height. The hit is then put into the
    // parent's space, because Update writes a local z.
    const std::optional<Vec3> above = camera->ScreenRay({screen.x, line}).HitPlane(world, {0, 1, 0});
    if (!above) return std::nullopt;
    return parent->InverseTransformPoint(*above).z;
}

Vec2 ScreenSize() {
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

/// A screen point in the interface's units, from the screen's centre.
Vec2 UnitsFromCentre(Vec2 screen) {
    const Vec2 size = ScreenSize();
    // The larger of the two ratios scales both axes, which keeps proportions. With ratios of 2 and
    // 1.5, a point 100 pixels right of the centre becomes 200 units.
    const float units = std::max(Screen::DesignWidth / size.x, Screen::DesignHeight / size.y);
    return (screen - size / 2.f) * units;
}

}  // namespace

// What all pick-ups share

void Pickup::Start() {
    // Has to come before ThrowImpulse, as the coin's version uses the body to stop it and to set
    // its drag. Without a body there is no throw at all.
    body = GetNode().GetComponent<Rigidbody>();
    if (!body) return;
    body->SetFreezeRotation(true);
    body->SetUseGravity(true);
    body->SetKinematic(false);
    body->AddForce(ThrowImpulse(), ForceMode::Impulse);
}

bool Pickup::CallOnFingerDown(const FingerEvent&) {
    PickUp();
    return true;
}

bool Pickup::CallOnFingerHover() {
    PickUp();
    return true;
}

bool Pickup::LandsOn(const Node& other) const {
    if (other.Tag() == "rug" || IsYardFloor(other)) return true;
    const Ref<Node> floor = ItemScene::CurrentFloor();
    return floor && &other == floor.Get();
}

// Contacts count until the flight starts. A dog picks the reward only before it has settled; the
// first floor contact bounces it and the second lets it rest.
void Pickup::OnCollisionEnter(const Collision& collision) {
    if (isMove) return;
    const Node& other = collision.other.GetNode();
    if (other.Tag() == "dog" && !isOnGround) return PickUp();
    if (LandsOn(other)) {
        if (!isUpSpring) {
            isUpSpring = true;
            if (body) {
                // The fall's speed is dropped first, so the bounce is equally strong from whatever
                // height it came.
                body->SetVelocity(Vec3(0));
                body->AddForce({0, BounceImpulse, 0}, ForceMode::Impulse);
            }
            OnFirstLanding();
        } else if (!isOnGround) {
            Settle();
        }
    }
    // Asked in the same call that settles it, because from then on the collider is a trigger and
    // the trigger callbacks do nothing here.
    if (isOnGround && RobotPicks()) PickUp();
}

void Pickup::Settle() {
    isOnGround = true;
    if (body) {
        body->SetUseGravity(false);
        body->SetKinematic(true);
    }
    if (const Ref<Collider> collider = GetNode().GetComponent<Collider>()) collider->SetTrigger(true);
}

// Several touches, a dog and a robot can all lead here, and isMove lets the first one through
// only. OnPicked runs while the pick-up still lies where it was, before its target is worked out.
void Pickup::PickUp() {
    if (isMove) return;
    OnPicked();
    isMove = true;
    if (body) {
        body->SetUseGravity(false);
        body->SetKinematic(true);
    }
    if (const Ref<Collider> collider = GetNode().GetComponent<Collider>()) collider->SetEnabled(false);
    targetPos = TargetPoint();
    // The whole way to the target serves as the velocity, so the flight takes about a third of a
    // second at a FlightPace of 3, near or far. Both values are fixed here and don't follow a
    // camera that moves later.
    speed = targetPos - GetNode().Position();
    PlayPickSound();
}

void Pickup::PlayPickSound() const {
    AudioFactory::i()->PlaySound("Audio/Sound/coin_1");
}

// The three rooms keep 30 units off the scope's edge: with a scope[3] of -200 the limit is -230
// there and -200 elsewhere.
float Pickup::DepthLimit() const {
    const Scope& scope = ItemScene::ActScope();
    const Location here = GlobalParameters::CurLocation();
    const bool room = here == Location::Lobby || here == Location::BedRoom || here == Location::BathRoom;
    return static_cast<float>(scope[3]) - (room ? RoomDepthMargin : 0);
}

void Pickup::Update() {
    if (ItemScene::InHouse()) {
        Vec3 at = GetNode().LocalPosition();
        at.z = std::min(at.z, DepthLimit());
        // On a wide screen the room's near edge lies low, where the display's buttons would hide what waits there.
        // The bath's panel stands there instead, and what lies in front of the dog would catch the scrubbing finger.
        if (!isMove && !BatheUI::i())
            if (const std::optional<float> z = LocalZAboveHud(GetNode())) at.z = *z;
        if (at != GetNode().LocalPosition()) GetNode().SetLocalPosition(at);
    }
    if (!isMove) return;
    const Vec3 here = GetNode().Position();
    const Vec3 step = speed * Time::Delta() * FlightPace;
    // A long frame must not carry it past its corner, where it would never arrive.
    const bool reaches =
        glm::distance(here + step, targetPos) <= ArrivalRadius || glm::length(step) >= glm::distance(here, targetPos);
    if (!reaches) return GetNode().SetPosition(here + step);
    GetNode().SetPosition(targetPos);
    // The value is handed on before the node goes, since Arrive still reads the pick-up's own
    // fields.
    Arrive();
    GetNode().Destroy();
}

// Coins

Vec3 PickedCoin::ThrowImpulse() {
    if (body) body->SetVelocity(Vec3(0));
    if (InLocation(Location::Travel)) {
        bIsInTravel = true;
        if (body) body->SetDrag(35);
        return {RandomSign() * Draw(1, 19), 15, 0};
    }
    // Gives -70 to -51, a push downwards, so the coin soon meets the floor and gets its height
    // from the bounce. At the Beauty location it is five times as strong and has no depth part.
    const float up = Draw(-60, -41) - 10;
    const bool beauty = InLocation(Location::Beauty);
    return {RandomSign() * Draw(30, 49), beauty ? 5 * up : up, beauty ? 0 : Draw(5, 19) + 60};
}

bool PickedCoin::LandsOn(const Node& other) const {
    return LandsOnStage(other) || Pickup::LandsOn(other);
}

bool PickedCoin::RobotPicks() const {
    return RobotPicksCoins();
}

void PickedCoin::OnPicked() {
    Picked();
}

Vec3 PickedCoin::TargetPoint() const {
    if (const std::optional<Vec3> corner = SceneCorner()) return *corner;
    return ScreenTarget(GetNode(), {10, ScreenSize().y - 10});
}

void PickedCoin::PlayPickSound() const {
    const char* sound = coinValue == COIN_VAL_1    ? "Audio/Sound/coin_1"
                        : coinValue == COIN_VAL_3  ? "Audio/Sound/coin_2"
                        : coinValue == COIN_VAL_10 ? "Audio/Sound/coin_3"
                                                   : nullptr;
    if (sound) AudioFactory::i()->PlaySound(sound);
}

void PickedCoin::Arrive() {
    ShowStars();
    // A coin on the Travel location shows its stars but adds nothing to the picked coins here.
    if (!InLocation(Location::Travel)) PetCareMgr::i().AddPickedCoin(mcoinSource, coinValue);
}

void PickedCoin::FixedUpdate() {
    if (!bIsInTravel || !petTrans) return;
    // Waits until the coin has sunk to within 10 above petTrans. SpawnAside hangs the coin under
    // its source's parent, so the two local heights can be compared.
    if (GetNode().LocalPosition().y > petTrans->LocalPosition().y + 10) return;
    if (body) {
        body->SetUseGravity(false);
        body->SetKinematic(true);
    }
    bIsInTravel = false;
    isMove = true;
}

// Experience

Vec3 PickedExp::ThrowImpulse() {
    return {Draw(-50, 49), Draw(-60, -41) - 10, Draw(5, 19) + 80};
}

void PickedExp::OnFirstLanding() {
    y = GetNode().LocalPosition().y;
}

bool PickedExp::CallOnTap() {
    PickUp();
    return true;
}

bool PickedExp::RobotPicks() const {
    return RobotPicksExp();
}

void PickedExp::OnPicked() {
    Picked();
    const Ptr<PetData> pet = PetDataMgr::i().GetPetData(petId);
    // Experience for a pet that has no data or belongs to another user goes to the player's
    // selected pet. It is settled at the pick, before Arrive reads petId; with no pet selected the
    // id stays as it was.
    if (isPetExp && (!pet || pet->m_UserId() != UserMgr::i().strMyUserId()))
        if (const Ptr<PetData> mine = GlobalParameters::CurSelectedMyPetData()) petId = mine->m_nPetId;
    DebugTool::Log("picked exp tap.");
}

Vec3 PickedExp::TargetPoint() const {
    return ScreenTarget(GetNode(), {10, ScreenSize().y - 10});
}

void PickedExp::PlayPickSound() const {
    // Other amounts make no sound: PropManager also makes bubbles of 20, and smaller ones such as
    // 3.
    const char* sound = expValue == EXP_VAL_1    ? "Audio/Sound/exp_1"
                        : expValue == EXP_VAL_5  ? "Audio/Sound/exp_2"
                        : expValue == EXP_VAL_10 ? "Audio/Sound/exp_3"
                                                 : nullptr;
    if (sound) AudioFactory::i()->PlaySound(sound);
}

void PickedExp::Arrive() {
    ShowStars();
    if (isPetExp)
        PetCareMgr::i().AddPickedExp(petId, expValue);
    else
        PetCareMgr::i().AddUserExp(userId, expValue);
}

void Pickup::ShowStars() {
    // Just right of and below the player's bar in the top left corner.
    const Vec2 corner = Hud::PlayerBarCorner();
    // The burst lands 90 to 149 right of the corner and 111 to 130 below it.
    Hud::ShowStars(corner.x + 120 + Draw(-30, 29), corner.y - 120 + Draw(-10, 9));
}

// Care hearts

Vec3 PickedCare::ThrowImpulse() {
    return {RandomSign() * Draw(30, 49), Draw(-60, -41) - 10, Draw(5, 19) + 40};
}

// Narrower than the base rule: neither a rug nor the current floor counts, only the yard's.
bool PickedCare::LandsOn(const Node& other) const {
    return IsYardFloor(other);
}

void PickedCare::Settle() {
    Pickup::Settle();
    const Vec3 world = GetNode().Position();
    // Put on height 0 after the base has made the body kinematic and switched gravity off, so that
    // physics doesn't move it away again.
    GetNode().SetPosition({world.x, 0, world.z});
}

Vec3 PickedCare::TargetPoint() const {
    return ScreenTarget(GetNode(), {10, 0.8f * ScreenSize().y});
}

void PickedCare::Arrive() {
    PetCareMgr::i().SendUserCareMsg(1);
}

// Same rule as the base, with Lobby2 among the places that keep the margin.
float PickedCare::DepthLimit() const {
    const Scope& scope = ItemScene::ActScope();
    const Location here = GlobalParameters::CurLocation();
    const bool margin =
        here == Location::Lobby || here == Location::Lobby2 || here == Location::BedRoom || here == Location::BathRoom;
    return static_cast<float>(scope[3]) - (margin ? RoomDepthMargin : 0);
}

// Item tokens

Vec3 PickedItem::ThrowImpulse() {
    return {RandomSign() * Draw(30, 49), Draw(-60, -41) - 10, Draw(5, 19) + 40};
}

bool PickedItem::LandsOn(const Node& other) const {
    return IsYardFloor(other);
}

void PickedItem::Settle() {
    Pickup::Settle();
    const Vec3 world = GetNode().Position();
    GetNode().SetPosition({world.x, 0, world.z});
}

Vec3 PickedItem::TargetPoint() const {
    return ScreenTarget(GetNode(), targetScreenPos);
}

void PickedItem::Arrive() {
    // The target is kept in screen pixels, while the stars are placed in interface units from the
    // centre. targetScreenPos is read at the pick and again here, so a change during the flight
    // moves the stars but not the path.
    const Vec2 at = UnitsFromCentre(targetScreenPos);
    Hud::ShowStars(std::floor(at.x), std::floor(at.y));
}

REGISTER_COMPONENT(PickedCoin);
REGISTER_COMPONENT(PickedExp);
REGISTER_COMPONENT(PickedCare);
REGISTER_COMPONENT(PickedItem);

}  // namespace tamsel
