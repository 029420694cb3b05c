/*
 * Stops the wash item on the current temporary floor and tosses the cookie at a mouth. PallToDog
 * without an argument looks up the pet and hands the mouth's position to the other overload, which
 * gives the body one push and leaves the flight to physics. The cookie destroys itself on hitting
 * a node tagged dog.
 */
#include "items/toys/SmallItems.h"

#include <cmath>

#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "items/ItemScene.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"

namespace tamsel {
namespace {

constexpr float TossSpeed = 100;

}  // namespace

void WashItem::OnTriggerEnter(Collider& other) {
    const Ref<Node> tempFloor = ItemScene::CurrentTempFloor();
    if (!tempFloor || &other.GetNode() != tempFloor.Get()) return;
    if (const Ref<Rigidbody> body = GetNode().GetComponent<Rigidbody>()) {
        body->SetUseGravity(false);
        body->SetKinematic(true);
    }
    GetNode().SetLocalRotation(NoRotation);
    const Vec3 world = GetNode().Position();
    GetNode().SetPosition({world.x, 0, world.z});
}

void Cooky::PallToDog() {
    const Ref<PetAICtrl> pets = PetAICtrl::i();
    const Ref<NNPetAI> pet = pets ? pets->MyPetAI() : nullptr;
    if (pet && pet->petModeCtrl && pet->petModeCtrl->mTfMouth) PallToDog(pet->petModeCtrl->mTfMouth->Position());
}

void Cooky::PallToDog(Vec3 target) {
    const Ref<Rigidbody> body = GetNode().GetComponent<Rigidbody>();
    if (!body) return;
    const Vec3 from = GetNode().Position();
    DebugTool::LogError("===============================================PallToDog:{}, {}, {}, position:{}, {}, {}",
                        target.x, target.y, target.z, from.x, from.y, from.z);
    // A target at the cookie's own depth is reached by a short hop.
    const float t = std::max(std::abs(target.z - from.z) / TossSpeed, 0.1f);
    const float g = Physics::Gravity().y;
    // Solves y = up * t + g * t * t / 2 for the starting speed. With t 1, g -50 and a target 10
    // lower, up is 25 - 10 = 15, and after 1 s the cookie is at 15 - 25 = -10 from its start.
    const float up = (-0.5f * g * t * t - std::abs(target.y - from.y)) / t;
    DebugTool::LogError(
        "===============================================PallToDog forceY:{}, forceZ:{}, Physics.gravity.y:{}, time:{}",
        up, -TossSpeed, g, t);
    // The push below adds to the present velocity, so old motion has to be cleared first.
    body->SetVelocity(Vec3(0));
    body->SetUseGravity(true);
    const auto spin = [] { return static_cast<float>(CommonUtils::GetRandomInt(-5, 5)); };
    body->SetAngularVelocity({spin(), spin(), spin()});
    body->AddForce({0, up, -TossSpeed}, ForceMode::VelocityChange);
}

void Cooky::OnCollisionEnter(const Collision& collision) {
    if (collision.other.GetNode().Tag() == "dog") GetNode().Destroy();
}

REGISTER_COMPONENT(WashItem);
REGISTER_COMPONENT(Cooky);

}  // namespace tamsel
