/*
 * Leaves fading paw prints behind a walking pet. FootPrintTrail sits on the pet, checks its paws
 * at random intervals and places a print under each one that is near the floor and not still on
 * its last print. A PetFootPrint then runs by itself: it fades in, waits, fades out and destroys
 * its node.
 */
#include "pet/look/PetFootPrint.h"

#include "common/CommonUtils.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "game/GlobalParameters.h"
#include "pet/look/PetColors.h"

namespace tamsel {
namespace {

constexpr std::array PawBones = {"Bip001_L_Finger0Nub", "Bip001_R_Finger0Nub", "Bip001_L_Toe0Nub", "Bip001_R_Toe0Nub"};
constexpr float LiftedHeight = 2, PrintHeight = 0.2f;
/// A paw within the first of its last print makes no other, until the pet has moved by the second.
constexpr float SameSpot = 0.5f, Stride = 20;

}  // namespace

void PetFootPrint::SetTimeInfo(float sumTime, int color) {
    time = sumTime;
    if (IsPetColor(color)) tint = PetColor(color);
    // Makes the print transparent before the first fade step, so it does not flash at full
    // strength.
    OnTweenUpdate(0);
    StartRoutine(ShowPrint());
}

Routine PetFootPrint::ShowPrint() {
    // Both are fractions of the lifetime. With a time of 2, show 0.25 and hide 0.2, it fades in
    // for 0.5 s, starts fading out at 1.6 s and is destroyed at 2.1 s. The ranges keep the two
    // fades from overlapping.
    const float show = Random::Range(1 / 6.0f, 1 / 3.0f), hide = Random::Range(1 / 6.0f, 0.2f);
    const float alpha = Random::Range(0.6f, 1.0f);
    SetPrintAlpha(0, alpha, show * time);
    co_await Seconds(time * (1 - hide));
    SetPrintAlpha(alpha, 0, hide * time);
    co_await Seconds(time * hide + 0.1f);
    GetNode().Destroy();
}

void PetFootPrint::SetPrintAlpha(float from, float to, float dur) {
    TweenFloat::Begin(GetNode(), dur, from, to)->onUpdate.Add(this, &PetFootPrint::OnTweenUpdate);
}

void PetFootPrint::OnTweenUpdate(float alpha) {
    tint.a = alpha;
    // Uses the renderer's own material, so that fading one print does not fade the others.
    GetNode().GetComponentInChildren<Renderer>(Search::All)->OwnMaterial()->SetColor("_MainColor", tint);
}

void FootPrintTrail::AddTo(Node& pet, std::string_view footPrintColor) {
    const int color = CommonUtils::ParseInt(footPrintColor);
    const Location location = GlobalParameters::CurLocation();
    // The place is checked just here, when the trail is added, and not again for later prints.
    if (!IsPetColor(color) || !(IsHome(location) || location == Location::Street)) return;
    const Ref<FootPrintTrail> trail = pet.AddComponent<FootPrintTrail>();
    // The paws must be set before the routine starts, since it reads their positions without a
    // check.
    for (size_t paw = 0; paw < PawBones.size(); ++paw) trail->footParents[paw] = pet.FindDescendant(PawBones[paw]);
    trail->StartRoutine(trail->CreatFootPrint(color));
}

Routine FootPrintTrail::CreatFootPrint(int color) {
    while (true) {
        co_await Seconds(Random::Range(0.5f, 0.8f));
        CreatPetFootPrint(color);
    }
}

void FootPrintTrail::CreatPetFootPrint(int color) {
    const float floor = GlobalParameters::CurFloorPositionY();
    const Vec3 petPosition = GetNode().LocalPosition();
    // The exchange stores the new position on each check, so this is the distance since the last
    // check and not since the last print. Slow steps of 8 do not add up to a Stride.
    const bool hasMoved = glm::distance(std::exchange(lastPrintPos, petPosition), petPosition) >= Stride;
    for (size_t paw = 0; paw < foots.size(); ++paw) {
        const Vec3 at = footParents[paw]->Position();
        const Vec3 spot(at.x, floor + PrintHeight, at.z);
        const bool isPrinted = foots[paw] && !hasMoved && glm::distance(foots[paw]->Position(), spot) <= SameSpot;
        // A paw 1.5 from the floor prints and one at 2.5 counts as lifted. An empty entry in foots
        // means no earlier print blocks it.
        if (std::abs(at.y - floor) < LiftedHeight && !isPrinted) foots[paw] = Print(spot, color);
    }
}

Ref<Node> FootPrintTrail::Print(Vec3 position, int color) const {
    const Ref<Node> print = Instantiate("Template/foot", GetNode());
    print->SetName("foot_print");
    const Ref<GlobalParameters> global = GlobalParameters::Instance();
    // Moved out from under the pet, so that the print stays where it is when the pet walks on. The
    // world position is set after this, so the change of parent cannot shift it.
    print->SetParent(global ? global->itemTier : nullptr);
    print->SetPosition(position);
    print->Rotate({0, Random::Range(-30.0f, 30.0f), 0});
    print->GetComponent<PetFootPrint>()->SetTimeInfo(Random::Range(1.0f, 2.0f), color);
    return print;
}

REGISTER_COMPONENT(PetFootPrint);

}  // namespace tamsel
