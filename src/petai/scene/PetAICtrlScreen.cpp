// Bringing the pets to where the player looks: the point at the centre of the view and a wedge of slots around it.
#include <algorithm>
#include <array>
#include <limits>

#include "common/DebugTool.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "game/FreeScreen.h"
#include "game/GlobalParameters.h"
#include "petai/NAICmdMgr.h"
#include "petai/NAIConst.h"
#include "petai/NAIUtils.h"
#include "petai/NNPetAI.h"
#include "petai/scene/NAICmdGotoScreen.h"
#include "petai/scene/PetAICtrl.h"
#include "world/pet/PetData.h"

#include "world/tasks/UserGuideMgr.h"

namespace tamsel {
namespace {

using namespace NAIBehaviorConst;
using namespace NAIStateConst;

constexpr float AboveTheFloor = 5;
/// On its hind legs a dog stands this much taller than on four, and facing the view it is about this share of its
/// height wide on either side of its middle.
constexpr float Rising = 1.45f, HalfWidth = 0.3f;
/// Seconds between two looks at who still stands called, while the view follows them.
constexpr float Reframe = 0.5f;
/// How near an edge of the view, in widths of the view, a dog that the buttons down that side hide counts as gone.
constexpr float OutOfViewEdge = 0.2f;

/// The camera that shows the scene, and the depth at which the pets gather before it; none outside a scene with one.
std::optional<std::pair<Ref<Node>, std::optional<float>>> ViewCamera() {
    return PetAICtrl::Stage().Ground().GatheringCamera();
}

}  // namespace

// A shallow wedge of five rows from the middle of the view, each row wider than the one before, the last three with
// room for fifteen dogs.
const std::array<int, PetAICtrl::ScreenSlots> PetAICtrl::screenPosXArr = {
    0, 15, -15, 30,  -30, 45,  -45,                                             //
    5, -5, 20,  -20, 35,  -35, 50,  -50, 65,  -65,                              //
    0, 20, -20, 40,  -40, 60,  -60, 80,  -80, 100, -100, 120, -120, 140, -140,  //
    0, 20, -20, 40,  -40, 60,  -60, 80,  -80, 100, -100, 120, -120, 140, -140,  //
    0, 20, -20, 40,  -40, 60,  -60, 80,  -80, 100, -100, 120, -120, 140, -140,  //
};
const std::array<int, PetAICtrl::ScreenSlots> PetAICtrl::screenPosZArr = {
    0,  0,  0,  0,  0,  0,  0,                                   //
    15, 15, 15, 15, 15, 15, 15, 15, 15, 15,                      //
    30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30,  //
    45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45,  //
    60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60,  //
};

Vec3 PetAICtrl::GetSceenCenterPos() const {
    const auto view = ViewCamera();
    if (!view) return Vec3(0);
    const Vec3 camera = view->first->LocalPosition();
    const float z = view->second ? *view->second : std::clamp<float>(camera.z, _zmin, _zmax);
    const float x = std::clamp<float>(camera.x, _xmin, _xmax);
    return {x, GlobalParameters::CurFloorPositionY() + AboveTheFloor, z};
}

Vec3 PetAICtrl::GetScreenPos(int /*total*/, int index, Vec3 centre) const {
    if (index < 0 || index >= ScreenSlots) return GetNodePos(centre);
    return GetNodePos(centre + Vec3(screenPosXArr[index], 0, screenPosZArr[index]));
}

Vec3 PetAICtrl::GetScenePos(Vec3 pos) {
    const float width = static_cast<float>(Screen::Width());
    return {pos.x * width, AboveTheFloor, pos.z * width};
}

void PetAICtrl::AllPetGotoScreen(bool bFirst) {
    if (!Modes::Allows(Act::GatherDogs)) return;
    const Vec3 centre = GetSceenCenterPos();
    DebugTool::Log("===================== {} {} {}", centre.x, centre.y, centre.z);
    if (bFirst && UserGuideMgr::i().bIsFirstEnter()) return;

    const Keys keys = petList;
    for (int index = 0; index < std::ssize(keys); ++index) {
        const Ref<NNPetAI> pet = GetBind(keys[index]);
        if (pet && !pet->mIsPlayInYard) GoToScreen(pet, static_cast<int>(keys.size()), index, centre, bFirst);
    }
}

void PetAICtrl::Whistle() {
    whistling = true;
    AllPetGotoScreen(false);
    whistling = false;
}

void PetAICtrl::GoToScreen(Ref<NNPetAI> pet, int total, int index, Vec3 centre, bool bFirst) {
    if (!pet) return;
    StopCurAction(pet);
    const Vec3 slot = GetScreenPos(total, index, centre);
    const Ptr<PetData> data = pet->mPetData();
    DebugTool::Log("=====================GoToScreen: index:{}, name:{},{} {} {}", index, data ? data->m_NickName : "",
                   slot.x, slot.y, slot.z);

    const std::string& behavior = pet->BehaviorName();
    if (behavior == BEHAVIOR_GOTO_SCREEN) return;
    NAICmdMgr& commands = NAICmdMgr::i();
    // A dog on a piece of furniture jumps down first and comes afterwards: a whistle still counts once it arrives.
    commands.GetAICmd(pet, BEHAVIOR_GOTO_SCREEN).target = ScreenTarget{total, pet->petsModIdx(), bFirst, whistling};
    if (behavior == BEHAVIOR_ON_BED || behavior == BEHAVIOR_STAY_FURN || behavior == BEHAVIOR_SLEEP) {
        commands.GetAICmd(pet, BEHAVIOR_OFF_FURN).targetTf = commands.GetAICmd(pet, behavior).targetTf;
        NAIUtils::PlayBehavior(pet, BEHAVIOR_OFF_FURN);
        return;
    }
    NAIUtils::SetState(pet, STATE_HUMER, BEHAVIOR_GOTO_SCREEN);
}

void PetAICtrl::Called(Ref<NNPetAI> pet, float tall, int total, int slot) {
    if (!pet) return;
    std::erase_if(called, [&](const CalledPet& standing) { return standing.pet == pet; });
    const bool first = called.empty();
    called.push_back({pet, tall, total, slot});
    ShowCalled();
    if (first) StartRoutine(KeepCalledInView());
}

Routine PetAICtrl::KeepCalledInView() {
    // A pet called stands where it was sent for as long as it is left to itself; a messenger until it has gone.
    const auto gone = [](const CalledPet& standing) {
        const Ref<NNPetAI>& pet = standing.pet;
        return !pet || !pet->GetNode().IsActive() || (!pet->GiftDog && Time::Real() >= pet->freshAITime);
    };
    while (!called.empty()) {
        co_await Seconds(Reframe);
        std::erase_if(called, gone);
        ShowCalled();
    }
}

void PetAICtrl::ShowCalled() const {
    const Vec3 centre = GetSceenCenterPos();
    std::vector<Bounds> standing;
    for (const CalledPet& pet : called) {
        const Vec3 feet = GetScreenPos(pet.total, pet.slot, centre);
        const float half = pet.tall * HalfWidth;
        standing.push_back({feet - Vec3(half, 0, half), feet + Vec3(half, pet.tall * Rising, half)});
    }
    Stage().Ground().FrameCalled(standing);
}

void PetAICtrl::GoToScreenSome(Ref<NNPetAI> pet, bool isPapingmu) {
    if (pet) GoToScreen(pet, 1, 0, GetSceenCenterPos(), isPapingmu);
}

Ref<NNPetAI> PetAICtrl::PetOutOfView(const Camera& camera, bool toTheLeft) const {
    const std::vector<Rect> covered = FreeScreen::HudCovered();
    // How far past that edge of the view the dog stands, in widths of the view; none when it shows. A dog whose root
    // is still on the screen but that lies mostly off it or under the buttons down that side counts as just past it.
    const auto beyond = [&](const Ref<NNPetAI>& pet) -> std::optional<float> {
        if (!pet || !pet->GetNode().IsActive()) return std::nullopt;
        const float x = camera.WorldToViewport(pet->GetNode().Position()).x;
        const float past = toTheLeft ? -x : x - 1;
        if (past > 0) return past;
        if (-past > OutOfViewEdge) return std::nullopt;
        const std::optional<Rect> shown = camera.ScreenRectOf(RenderBounds(pet->GetNode()));
        const bool hidden = shown && FreeScreen::HiddenAreaOnce(shown, covered) > FreeScreen::Area(*shown) / 2;
        return hidden ? std::optional(0.0f) : std::nullopt;
    };
    if (beyond(_currPetAI)) return _currPetAI;
    Ref<NNPetAI> nearest;
    float least = std::numeric_limits<float>::max();
    for (const std::string& key : myPetList) {
        const Ref<NNPetAI> pet = GetBind(key);
        if (!pet || pet->GiftDog) continue;
        if (const std::optional<float> past = beyond(pet); past && *past < least) {
            least = *past;
            nearest = pet;
        }
    }
    return nearest;
}

}  // namespace tamsel
