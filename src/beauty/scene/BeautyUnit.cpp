/*
 * Fills a platform's places with entries and picks the entry whose card is shown. Each place looks
 * up the data of its number, writes its labels and has BeautyScene put the old dog to sleep and
 * wake the new one. The card opens either when a place stands in the middle band of the screen or
 * by a tap through SetDataAndShow.
 */
#include "beauty/scene/BeautyUnit.h"

#include "beauty/BeautyMgr.h"
#include "beauty/scene/BeautyFG.h"
#include "beauty/scene/BeautyScene.h"
#include "beauty/ui/BeautyUI.h"
#include "common/Constants.h"
#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Label.h"
#include "game/GlobalParameters.h"

namespace tamsel {
namespace {

/// The width that the card's offsets are measured in.
constexpr float DesignWidth = 1024;
/// Tries again when the window is not there yet.
constexpr float RetrySeconds = 1;

Ref<Camera> SceneCamera() {
    const Ref<BeautyScene> scene = BeautyScene::i();
    return scene && scene->mainCamera ? scene->mainCamera->GetNode().GetComponent<Camera>() : nullptr;
}

}  // namespace

REGISTER_COMPONENT(BeautyItem);

void BeautyItem::Bind(Binder& bind) {
    BIND_FIELDS(bind, m_txtNo, m_txtVote);
}

void BeautyItem::SetZoneInfo(int no, bool) {
    const Ref<BeautyScene> scene = BeautyScene::i();
    // Must run before m_nNo is overwritten, as the old number finds the dog to put to sleep.
    if (scene) scene->SetPetInactive(m_nNo);
    m_nNo = no;
    // A number below 1 marks an empty place, shown as "--" without votes. A number with no data
    // still shows itself, but gets no dog.
    m_data = no < 1 ? nullptr : BeautyMgr::i().GetDataByNo(no);
    m_txtNo->SetText(no < 1 ? "--" : std::to_string(no));
    m_txtVote->SetText(m_data ? std::to_string(m_data->m_nVote) : "");
    if (!m_data || !scene) return;
    scene->CreatBeautyPet(no, m_data);
    scene->SetPetActive(no);
}

void BeautyItem::OnPoint(float offset) {
    if (const Ref<BeautyUI> window = BeautyUI::i()) return window->ShowBeautyInfo(m_nNo, m_data, offset);
    StartRoutine(RetryPoint(offset));
}

// Tries once more and then gives up. The number and data are read after the wait, so the card
// shows what the place holds by then, at the offset from before.
Routine BeautyItem::RetryPoint(float offset) {
    co_await Seconds(RetrySeconds);
    if (const Ref<BeautyUI> window = BeautyUI::i()) window->ShowBeautyInfo(m_nNo, m_data, offset);
}

void BeautyItem::SetDataAndShow(Vec3 position) {
    const Ref<BeautyUI> window = BeautyUI::i();
    const auto parameters = GlobalParameters::Instance();
    const Ref<Camera> camera =
        parameters && parameters->ActCamera() ? parameters->ActCamera()->GetComponent<Camera>() : SceneCamera();
    if (!window || !camera) return;
    const float x = camera->WorldToScreen(position).x;
    const float hPer = Constants::screenWidth() / DesignWidth;
    // Measured from the screen's middle in design units: on a screen 2048 wide hPer is 2, so a
    // place at pixel 1536 gives (1536 - 1024) / 2 = 256.
    window->ShowBeautyInfo(m_nNo, m_data, Vec3((x - Constants::screenWidth() * 0.5f) / hPer, 60, 0));
}

REGISTER_COMPONENT(NBeautyUnit);

void NBeautyUnit::Bind(Binder& bind) {
    BIND_FIELDS(bind, pets);
}

void NBeautyUnit::SetBeautyData(const ContestWalk::Numbers& numbers) {
    for (int i = 0; i < UNIT_PET_CNT && i < static_cast<int>(pets.size()); ++i) pets[i]->SetZoneInfo(numbers[i], false);
}

void NBeautyUnit::CheckShowHomeInfo() {
    const Ref<Camera> camera = SceneCamera();
    if (!camera) return;
    for (const Ref<BeautyItem>& place : pets) {
        const float x = camera->WorldToViewport(place->GetNode().Position()).x;
        // The first place in the band wins and ends the search; at x 0.5 it passes on 512. With no
        // place in the band, the card is hidden below.
        if (x >= BeautyFG::F_SCR_LEFT && x <= BeautyFG::F_SCR_RIGHT) return place->OnPoint(x * DesignWidth);
    }
    if (const Ref<BeautyUI> window = BeautyUI::i()) window->HideBeautyInfo();
}

void NBeautyUnit::SetPetsActive() {
    if (const Ref<BeautyScene> scene = BeautyScene::i())
        for (const Ref<BeautyItem>& place : pets) scene->SetPetActive(place->m_nNo);
}

void NBeautyUnit::SetPetsInactive() {
    if (const Ref<BeautyScene> scene = BeautyScene::i())
        for (const Ref<BeautyItem>& place : pets) scene->SetPetInactive(place->m_nNo);
}

}  // namespace tamsel
