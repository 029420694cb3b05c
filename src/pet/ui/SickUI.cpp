/*
 * Shows how far a sick pet has got through its sleep and heals it at the end. Open builds the bar,
 * gives it its pet and hangs it on the pet under the name from GetName, by which a later Open
 * finds the old one. Start places the bar and sets off EveryMinute, which refills it from the
 * pet's own sleep count. Once the hour is reached, that routine heals the pet, raises Healed and
 * closes the bar.
 */
#include "pet/ui/SickUI.h"

#include <algorithm>

#include "common/DebugTool.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Template.h"
#include "engine/widgets/ProgressBar.h"
#include "game/GlobalParameters.h"
#include "game/UIFollowTarget.h"
#include "pet/PetMgr.h"
#include "petai/NNPetAI.h"
#include "ui/UIConst.h"
#include "world/pet/PetData.h"

namespace tamsel {
namespace {

constexpr int SleepMinutes = 60;
constexpr float HeadOffset = 70;
constexpr float SmallestScale = 0.6f;

bool IsWithinSleep(const PetData& pet) {
    const int minutes = pet.sickSleepMinute();
    return pet.m_IsSick() && minutes >= 0 && minutes < SleepMinutes;
}

}  // namespace

REGISTER_COMPONENT(SickUI);

std::string SickUI::GetName(const PetData& petData) {
    return "sick_" + petData.PetKey();
}

bool SickUI::Open(Ref<NNPetAI> tarNai) {
    if (!tarNai) return false;
    const Ptr<PetData> pet = tarNai->mPetData();
    if (!pet) return false;
    DebugTool::Log("[SickUI.Open] {} minutes since {}", pet->sickSleepMinute(), pet->sickSleepTime);
    // The old bar goes before the sleep is checked, so a pet that is well, or has slept its hour,
    // loses its bar even though no new one is made.
    if (const Ref<Node> old = tarNai->GetFollowItem(GetName(*pet)))
        if (const auto bar = old->GetComponent<SickUI>()) bar->OnClose();
    if (!IsWithinSleep(*pet)) return false;
    const Ref<Node> node = Instantiate(UIConst::GetUIPath("SickUI"), GlobalParameters::Instance()->itemToFollow);
    node->SetName(GetName(*pet));
    const auto bar = node->GetComponent<SickUI>();
    bar->tarNai = tarNai;
    bar->petData = pet;
    tarNai->AddFollowItem(node);
    return true;
}

void SickUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, progressBar, parent, goFollow);
}

void SickUI::Start() {
    UIFollowTarget::AddToPetHead(tarNai, goFollow, 0, HeadOffset);
    if (tarNai) {
        const Vec3 scale = tarNai->GetNode().LocalScale();
        parent->SetLocalScale(scale.x < SmallestScale ? Vec3(SmallestScale) : scale);
    }
    FreshBar();
    progressBar->GetNode().SetActive(true);
    minutes = StartRoutine(EveryMinute());
}

void SickUI::FreshBar() {
    if (!petData || !progressBar) return;
    const int slept = petData->sickSleepMinute();
    // The cast keeps the fraction: 30 minutes give 0.5, where whole numbers would give 0. The
    // clamp shows a negative count as an empty bar.
    const float value = std::clamp(static_cast<float>(slept) / SleepMinutes, 0.f, 1.f);
    progressBar->SetValue(value);
    DebugTool::Log("[SickUI.FreshBar] {} minutes since {}: {}", slept, petData->sickSleepTime, value);
}

Routine SickUI::EveryMinute() {
    co_await Seconds(60);
    // The pet may have gone or got well during the wait, so both are checked again before the
    // sleep is counted.
    if (!petData) co_return OnClose();
    if (!petData->m_IsSick()) co_return OnClose();
    if (petData->sickSleepMinute() < SleepMinutes) {
        FreshBar();
        minutes = StartRoutine(EveryMinute());
        co_return;
    }
    PetMgr::i().HealAfterSleep(*petData);
    Healed(tarNai);
    OnClose();
}

void SickUI::Fresh() {
    minutes.Stop();
    if (!petData || !petData->m_IsSick()) OnClose();
}

void SickUI::OnClose() {
    if (tarNai) tarNai->RemoveFollowItem(GetNode());
    GetNode().SetActive(false);
    GetNode().Destroy();
}

}  // namespace tamsel
