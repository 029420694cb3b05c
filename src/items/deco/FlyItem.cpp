/*
 * Lets a decoration drift on the level: Start places it near the camera's x and frees its body
 * from gravity, then Update checks it once a second and pushes it when due. Both take the z range
 * from the item's entry; without one, Start uses z 0 and Update gives no push.
 */
#include "items/deco/FlyItem.h"

#include <cmath>

#include "common/CommonUtils.h"
#include "engine/physics/Rigidbody.h"
#include "items/ItemScene.h"

namespace tamsel {
namespace {

constexpr float CheckPeriod = 1, PushPeriod = 20;
constexpr float FlyHeight = 40;

float Now() {
    return static_cast<float>(Time::Now());
}

/// -1 above the range, +1 below it.
int BackInto(float value, float min, float max) {
    return value > max ? -1 : value < min ? 1 : 0;
}

}  // namespace

void FlyItem::Awake() {
    preFreshTime = Now();
}

void FlyItem::Start() {
    const Ptr<StdItem> entry = item ? item->Std() : nullptr;
    const int z = entry ? CommonUtils::GetRandomInt(entry->minZPosition, entry->maxZPosition) : 0;
    const Ref<Node> camera = ItemScene::RoomCamera();
    float x = camera ? camera->LocalPosition().x : 0;
    if (!focus) x += static_cast<float>(CommonUtils::GetRandomInt(-600, 600));
    GetNode().SetLocalPosition({x, FlyHeight, static_cast<float>(z)});
    if (const Ref<Rigidbody> body = GetNode().GetComponent<Rigidbody>()) {
        body->SetUseGravity(false);
        body->SetKinematic(false);
        body->SetMass(1);
    }
}

void FlyItem::Update() {
    const float now = Now();
    if (now - preFreshTime < CheckPeriod) return;
    preFreshTime = now;

    const Ptr<StdItem> entry = item ? item->Std() : nullptr;
    const Ref<Rigidbody> body = GetNode().GetComponent<Rigidbody>();
    if (!entry || !body) return;
    const Vec3 at = GetNode().LocalPosition();
    const Scope& yard = ItemScene::ActScopeOf(Location::Yard);
    const int dz = BackInto(at.z, static_cast<float>(entry->minZPosition), static_cast<float>(entry->maxZPosition));
    const int dx = BackInto(at.x, static_cast<float>(yard[0]), static_cast<float>(yard[1]));
    // A preAddForceTime of 0 means no push yet, so the first check gives one; later a piece within
    // its range waits over 20 seconds.
    const bool due = dx != 0 || dz != 0 || preAddForceTime == 0 || now - preAddForceTime > PushPeriod;
    if (!due) return;

    // Old speed is dropped first, or an outward drift could outweigh the push back.
    body->SetVelocity(Vec3(0));
    preAddForceTime = now;
    const float r = CommonUtils::GetRandom(-6, 7);
    const float theta = glm::radians(static_cast<float>(CommonUtils::GetRandomInt(0, 360)));
    const float px = r * std::sin(theta), pz = r * std::cos(theta);
    // Outside the range BackInto gives the sign and the draw only the size: with dz at -1, a pz of
    // 3 or -3 becomes -3.
    body->AddForce(
        {dx != 0 ? static_cast<float>(dx) * std::abs(px) : px, 0, dz != 0 ? static_cast<float>(dz) * std::abs(pz) : pz},
        ForceMode::Impulse);
}

REGISTER_COMPONENT(FlyItem);

}  // namespace tamsel
