/*
 * Runs a dog's play on a yard toy, either swinging on a trapeze or swimming in a pool. Play picks
 * the kind, keeps the object in a list and starts the dog's run to the toy. From there each step
 * begins a tween, timer or routine whose end calls the next step, and many of them first ask
 * IsGone, as the dog or toy may vanish in between. Hop carries the jumps, and EndAI frees the dog
 * and retires the play. A retired play stays in memory until the next call of Play, since its own
 * call-back may still be running.
 */
#include "house/YardToyAI.h"

#include <algorithm>
#include <cmath>

#include "client/resource/EngineTools.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "house/paint/PaintItemSrc.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "ui/TSTweenTool.h"
#include "world/items/BagItem.h"

namespace tamsel {
namespace {

constexpr char Humer[] = "humer", Idle[] = "zl_idle";
constexpr char Jump[] = "yd_jump", Flip[] = "zl_houkongfan", Run[] = "yd_run";
constexpr float JumpSpeed = 1.5f, PoolJumpSpeed = 2;
/// The length of the back flip into the water.
constexpr float FlipTime = 1.5f;
/// The rim lies this much nearer the pool than the take-off point.
constexpr float RimInset = 20;
/// The splashes ride this high over the water.
constexpr float SplashHeight = 12, SplashRate = 0.2f;
/// A stroke of the swim, from one point of its path to the next.
constexpr float StrokeTime = 0.8f;
constexpr char SwingNode[] = "trapeze_swing";
constexpr float SwingAngle = 28, HalfSwingTime = 0.55f;

/// The plays that are running, and those that ended during this frame.
std::vector<std::unique_ptr<YardToyBaseAI>> plays, ended;

/// A yaw above 360 and at most 720, so that a turn never goes the long way round across 0.
float Wrapped(float yaw) {
    while (yaw >= 360) yaw -= 360;
    while (yaw <= 360) yaw += 360;
    // A yaw of 90 becomes 450, -90 becomes 630, and 0 becomes 720.
    return yaw;
}

// The kind of toy is read from its model: one with a swing node is a trapeze, and anything else is
// played as a pool.
bool IsTrapeze(const PaintItemSrc& paint) {
    return static_cast<bool>(paint.GetNode().FindDescendant(SwingNode));
}

}  // namespace

// Starting and ending

void YardToyBaseAI::Play(Ref<NNPetAI> petAI, Ref<PaintItemSrc> paint) {
    // By now the call-backs that ended these plays have returned, so they can be freed.
    ended.clear();
    std::erase_if(plays, [](const auto& play) { return play->IsGone(); });
    if (!petAI || !paint || petAI->mIsPlayInYard) return;
    const bool trapeze = IsTrapeze(*paint);
    // A trapeze in use turns the next dog away. The pool has no such test, so several dogs may
    // swim at once.
    if (trapeze && paint->IsUsed()) return;
    std::unique_ptr<YardToyBaseAI> play;
    if (trapeze)
        play = std::make_unique<YardTrapezeAI>();
    else
        play = std::make_unique<YardSwimmingAI>();
    // The list owns the play before it starts, so EndAI can find it there. It holds pointers,
    // which keeps the address in pending call-backs valid when the list grows.
    YardToyBaseAI& started = *plays.emplace_back(std::move(play));
    started.StartPlay(petAI, paint);
}

void YardToyBaseAI::StartPlay(Ref<NNPetAI> petAI, Ref<PaintItemSrc> paint) {
    if (!petAI || !paint) return;
    tarPetAI = petAI;
    tarPaint = paint;
    // Eating and drinking are ended before the dog is marked as playing and sent off.
    petAI->EndEat();
    petAI->EndDrink();
    petAI->StartPlayInYard(paint);
    NAIUtils::SetState(petAI, Humer);
    NNPetAIUtils::RunToTargetPosition(petAI, GetJumpPoint(), Callback(&YardToyBaseAI::CallBackRunToTarget));
}

void YardToyBaseAI::EndAI() {
    if (const auto pet = tarPetAI) {
        const Vec3 euler = pet->GetNode().LocalEuler();
        // Drops any tilt left over from the play but keeps the heading, so the dog stands upright.
        pet->GetNode().SetLocalEuler({0, euler.y, 0});
        pet->StopPlayInYard();
        if (const auto pets = PetAICtrl::i()) pets->GoToScreenSome(pet, false);
    }
    tarPetAI = nullptr;
    tarPaint = nullptr;
    // Freed at the next start, as this may run inside one of its own call-backs.
    const auto self = std::ranges::find_if(plays, [this](const auto& play) { return play.get() == this; });
    // Not finding itself means the play was already retired, so a second call does no harm to the
    // list.
    if (self == plays.end()) return;
    // Ownership moves to the other list before the emptied slot is erased; erasing it directly
    // would destroy this object while its method runs.
    ended.push_back(std::move(*self));
    plays.erase(self);
}

// The way to the toy

float YardToyBaseAI::FrontDepth() const {
    const auto box = tarPaint ? tarPaint->GetNode().GetComponentInChildren<BoxCollider>(Search::All) : nullptr;
    // The distance from the toy's origin to the front face of its box. A depth of 200 centred at z
    // = 10 gives 110; a toy without a box gives 0.
    return box ? box->Size().z / 2 + box->Center().z : 0;
}

Vec3 YardToyBaseAI::InFront(float depth) const {
    const Node& toy = tarPaint->GetNode();
    // The offset turns with the toy. For a toy at (0, 0, 100) with a yaw of 90 degrees, a depth of
    // 50 gives (50, 0, 100). Callers must make sure that there is a toy.
    return toy.LocalPosition() + toy.LocalRotation() * Vec3(0, 0, depth);
}

Vec3 YardToyBaseAI::GetJumpPoint() const {
    return tarPaint ? InFront(FrontDepth()) : Vec3(0);
}

float YardToyBaseAI::PaintHeight() const {
    const auto& item = tarPaint ? tarPaint->Data() : nullptr;
    return item && item->Std() ? item->Std()->paintHeight : 0;
}

void YardToyBaseAI::CallBackStartAI() {
    if (IsGone()) return;
    NAIUtils::SetState(tarPetAI, Humer, Idle);
    Node& pet = tarPetAI->GetNode();
    const Vec3 from = pet.LocalEuler();
    const Vec3 toy = tarPaint->GetNode().Euler();
    // The dog stands before the toy and must look at it, hence the half turn. With the toy at yaw
    // 0 and the dog at 30, the turn runs from 390 to 540.
    TSTweenTool::SetTweenRotation(pet, 0, DEFAULT_RORATE_TIME, {from.x, Wrapped(from.y), from.z},
                                  {toy.x, Wrapped(toy.y + 180), toy.z}, Ease::InOut,
                                  Callback(&YardToyBaseAI::JumpToToy));
}

void YardToyBaseAI::Hop(Vec3 to, bool facePath, std::string_view anim, float speed, Step next) {
    if (IsGone()) return;
    Node& pet = tarPetAI->GetNode();
    const Vec3 from = pet.LocalPosition();
    // The heading is measured from the z axis: a way along x gives 90 degrees. A purely vertical
    // hop has no heading, so the dog keeps its own.
    if (const Vec3 way = to - from; facePath && (way.x != 0 || way.z != 0))
        pet.SetLocalEuler({0, glm::degrees(std::atan2(way.x, way.z)), 0});
    NAIUtils::PlayAnim(tarPetAI, anim, speed);
    // The next step is a member pointer called on this same object, which is why the subclasses
    // can cast their own steps to the base type.
    TSTweenTool::SetTweenPosition(pet, 0, HopTime, from, to, Ease::InOut, Callback([this, next] { (this->*next)(); }));
}

void YardToyBaseAI::SetIdleState() {
    if (!tarPetAI) return;
    NAIUtils::SetState(tarPetAI, Humer, Idle);
    const Vec3 euler = tarPetAI->GetNode().LocalEuler();
    tarPetAI->GetNode().SetLocalEuler({0, euler.y, 0});
}

// The trapeze

void YardTrapezeAI::JumpToToy() {
    if (IsGone()) return;
    // The toy learns which dog it carries before the hop starts.
    tarPaint->petAI = tarPetAI;
    Hop(tarPaint->GetNode().LocalPosition() + Vec3(0, PaintHeight(), 0), true, Jump, JumpSpeed,
        static_cast<Step>(&YardTrapezeAI::Swing));
}

/// The dog sits on the swing, facing the way the trapeze faces, and swings to and fro.
void YardTrapezeAI::Swing() {
    const Ref<Node> swing = tarPaint ? tarPaint->GetNode().FindDescendant(SwingNode) : nullptr;
    // Without a swing node there is nothing to ride, so the play ends and the dog is released.
    if (IsGone() || !swing) return EndAI();
    Node& pet = tarPetAI->GetNode();
    // As a child of the swing the dog moves with it. Keeping the world pose avoids a jump at the
    // moment it is attached.
    pet.SetParent(swing, Keep::WorldPose);
    pet.SetEuler({0, tarPaint->GetNode().Euler().y, 0});
    NAIUtils::SetState(tarPetAI, Humer, Idle);
    // The toy runs the routine, as the play itself is no component.
    tarPaint->StartRoutine(SwingAndLetGo());
}

Routine YardTrapezeAI::SwingAndLetGo() {
    const Ref<Node> swing = tarPaint->GetNode().FindDescendant(SwingNode);
    // Each pass is one half swing of 0.55 seconds: first to 28 degrees, then to -28, and so on.
    // The count stored on the toy starts at 1.
    for (int half = 0; half < PaintItemSrc::maxSwingCount && swing && tarPaint; ++half) {
        tarPaint->swingCount = half + 1;
        const float angle = half % 2 ? -SwingAngle : SwingAngle;
        TSTweenTool::SetTweenRotation(*swing, 0, HalfSwingTime, swing->LocalEuler(), {angle, 0, 0});
        co_await Seconds(HalfSwingTime);
    }
    if (swing) swing->SetLocalEuler(Vec3(0));
    // The dog must leave the swing before the next hop, which tweens its local position and would
    // otherwise be measured from the swing.
    if (const auto pets = PetAICtrl::i(); pets && tarPetAI) tarPetAI->GetNode().SetParent(pets->mTfThis());
    CallToSwingComplelte();
}

void YardTrapezeAI::CallToSwingComplelte() {
    if (IsGone()) return;
    const Vec3 ground = GetJumpPoint();
    // Lands before the toy at height 0.
    Hop({ground.x, 0, ground.z}, true, Jump, JumpSpeed, static_cast<Step>(&YardTrapezeAI::OnFallComplete));
}

void YardTrapezeAI::OnFallComplete() {
    // EndAI clears tarPaint, so the toy is held here for the reset that follows.
    const auto trapeze = tarPaint;
    EndAI();
    if (trapeze) trapeze->PlayTrapezeReset();
}

// The pool

Vec3 YardSwimmingAI::GetJumpToPosition() const {
    // Twenty units in from the front face: with a front depth of 110 the dog lands on the rim at
    // 90.
    return tarPaint ? InFront(FrontDepth() - RimInset) : Vec3(0);
}

void YardSwimmingAI::JumpToToy() {
    Hop(GetJumpToPosition() + Vec3(0, PaintHeight(), 0), true, Jump, JumpSpeed,
        static_cast<Step>(&YardSwimmingAI::OnJumpToComplete));
}

void YardSwimmingAI::OnJumpToComplete() {
    SetIdleState();
    JumpInPool();
}

void YardSwimmingAI::JumpInPool() {
    if (IsGone()) return;
    const Vec3 middle = tarPaint->GetNode().LocalPosition();
    // From the rim to the pool's middle at height 0, with the animation at the faster speed of 2.
    Hop({middle.x, 0, middle.z}, true, Jump, PoolJumpSpeed, static_cast<Step>(&YardSwimmingAI::OnJumpToPoolComplete));
}

void YardSwimmingAI::OnJumpToPoolComplete() {
    if (IsGone()) return;
    SetIdleState();
    AddParticle();
    NAIUtils::PlayAnim(tarPetAI, Flip, 1);
    // Waits out the flip of 1.5 seconds before the swim begins.
    tarPaint->Invoke(FlipTime, Callback([this] { PlayInPool(); }));
}

void YardSwimmingAI::AddParticle() {
    Node& pool = tarPaint->GetNode();
    const Vec3 pet = tarPetAI->GetNode().Position();
    if (const Ref<Node> spot = EngineTools::GetResources<Node>("Template/swimmingSpot")) {
        spot->SetParent(pool, Keep::LocalPose);
        // This splash stays where the dog came down; the second one below is moved onto the dog
        // and travels with it.
        spot->SetPosition({pet.x, SplashHeight, pet.z});
        particleSpot = spot->GetComponentInChildren<ParticleSystem>();
        if (particleSpot) particleSpot->Play();
    }
    if (const Ref<Node> splash = EngineTools::GetResources<Node>("Template/swimming")) {
        splash->SetParent(pool, Keep::LocalPose);
        splash->SetLocalPosition({0, SplashHeight, 0});
        splash->SetParent(tarPetAI->GetNode(), Keep::WorldPose);
        particle = splash->GetComponentInChildren<ParticleSystem>();
        // Silent until PlayInPool raises the rate, so it does not spray during the flip.
        if (particle) particle->settings.rate = 0;
    }
}

void YardSwimmingAI::PlayInPool() {
    if (IsGone()) return;
    NAIUtils::PlayAnim(tarPetAI, Run, 1);
    if (particle) particle->settings.rate = SplashRate;
    if (particleSpot) particleSpot->settings.emitting = false;
    tarPaint->StartRoutine(Swim(GetPlayPath()));
}

std::vector<Vec3> YardSwimmingAI::GetPlayPath() const {
    std::vector<Vec3> corners;
    if (!tarPaint) return corners;
    const Node& pool = tarPaint->GetNode();
    // One point in each quarter of the pool, 50 to 100 units from the middle in x and 20 to 60 in
    // z, turned into world space.
    for (const auto& [sx, sz] : {std::pair{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}) {
        const float rx = static_cast<float>(Random::Range(50, 100)), rz = static_cast<float>(Random::Range(20, 60));
        corners.push_back(pool.TransformPoint({sx * rx, 0, sz * rz}));
    }
    std::vector<Vec3> path;
    while (!corners.empty()) {
        // Draws a corner at random and removes it, so the dog visits all four in mixed order
        // without repeating one.
        const auto pick = corners.begin() + Random::Range(0, static_cast<int>(corners.size()));
        path.push_back(*pick);
        corners.erase(pick);
    }
    // The swim ends in the middle, from where the dog hops out. The five points at 0.8 seconds
    // each make a swim of 4 seconds.
    path.push_back(pool.Position());
    return path;
}

Routine YardSwimmingAI::Swim(std::vector<Vec3> path) {
    for (const Vec3 point : path) {
        // Asked again before each stroke, as the dog or the pool may have gone while the routine
        // waited.
        if (IsGone()) co_return;
        Node& pet = tarPetAI->GetNode();
        const Vec3 from = pet.Position(), way = point - from;
        if (way.x != 0 || way.z != 0) pet.SetEuler({0, glm::degrees(std::atan2(way.x, way.z)), 0});
        TSTweenTool::SetTweenPosition(pet, 0, StrokeTime, pet.LocalPosition(), pet.LocalPosition() + way, Ease::InOut);
        co_await Seconds(StrokeTime);
    }
    PlayInPoolComplete();
}

void YardSwimmingAI::PlayInPoolComplete() {
    if (IsGone()) return;
    SetIdleState();
    if (particle) {
        // The splash returns to the pool before the dog leaves the water, or it would follow the
        // dog out. Emission stops, while the node itself stays with the pool.
        particle->GetNode().SetParent(tarPaint->GetNode(), Keep::WorldPose);
        particle->settings.emitting = false;
        particle = nullptr;
    }
    Hop(GetJumpToPosition() + Vec3(0, PaintHeight(), 0), true, Jump, JumpSpeed,
        static_cast<Step>(&YardSwimmingAI::OnJumpOutPoolComplete));
}

void YardSwimmingAI::OnJumpOutPoolComplete() {
    SetIdleState();
    const Vec3 ground = GetJumpPoint();
    // The heading is kept from the hop onto the rim. EndAI follows as the last step, once the dog
    // is on the ground.
    Hop({ground.x, 0, ground.z}, false, Jump, JumpSpeed, &YardToyBaseAI::EndAI);
}

}  // namespace tamsel
