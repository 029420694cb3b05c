/*
 * Shows two small panels: the state of the dog last selected, and a card for somebody else's dog.
 * In PetsUI a selection passes through SetDogData, which keeps the record in shown, fills and
 * wakes the panel through FreshUI, and then moves it off the dog and the display's buttons. Later
 * reports reach the bars through FreshValues without waking the panel. DogInfoUI keeps its own
 * record in mData and leaves the decision about care to HudMgr.
 */
#include "hud/PetsUI.h"

#include "common/DebugTool.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "game/FreeScreen.h"
#include "game/tool/Pictures.h"
#include "hud/HudMgr.h"
#include "pet/training/PracticeUI.h"
#include "pet/ui/PetInfoUI.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "ui/WindowKit.h"
#include "world/pet/PetData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr float ShowSeconds = 10;

/// Where the panel stands when the dog is behind it at its own place on the left: at the right, as high, clear of
/// the buttons down that side.
constexpr float RightOfButtons = -112;

// Empty when the dog has no figure in the scene or no camera is found for its layer; StandClearOf
// then weighs the display's buttons alone.
std::optional<Rect> ScreenRectOfDog(const PetData& pet) {
    const Ref<PetAICtrl> pets = PetAICtrl::i();
    const Ref<NNPetAI> dog = pets ? pets->GetPetAI(pet.PetKey()) : nullptr;
    const Ref<Camera> camera = dog ? Camera::ForLayer(dog->GetNode().Layer()) : nullptr;
    return camera ? camera->ScreenRectOf(RenderBounds(dog->GetNode())) : std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(PetsUI);
REGISTER_COMPONENT(DogInfoUI);

// The middle sprite takes both of its bounds: 0.29 is low, 0.3 and 0.6 are not full, 0.61 is full.
const char* PetsUI::BarStateSprite(float value) {
    if (value < 0.3f) return SPRITE_LOW_STATE;
    return value <= 0.6f ? SPRITE_NOT_FULL_STATE : SPRITE_FULL_STATE;
}

void PetsUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, panel, dogName, dogLvl, dogState, petIcon, sexSprite, expBar, hungerBar, thirstyBar,
                cleanlinessBar, happynessBar, spriteHungerBg, spriteThirstyBg, spriteCleanBg, spriteEmotionBg, objTrain,
                objQingChunYongZhu);
    BIND_HANDLERS(bind, OnClickTrain, OnClickDogPhoto, CloseUI);
}

void PetsUI::FreshLanguage() {}

// Null means the dog already shown: its panel is filled and woken again but stays where it stands.
// Before a first dog there is nothing to show, and null does nothing.
void PetsUI::SetDogData(const Ptr<PetData>& pet) {
    if (pet)
        shown = pet;
    else if (!shown)
        return;
    FreshUI();
    if (pet) StandClearOf(*pet);
}

// A dog tapped by the panel's side would vanish behind it. The panel moves only as a dog is tapped, not as it walks.
void PetsUI::StandClearOf(const PetData& pet) {
    if (!panel) return;
    // Taken once, before the first move. Read later, it could be the right-hand place, and the
    // panel would lose its way back.
    if (!home) home = panel->Layout();
    std::vector<Rect> spared = FreeScreen::HudCovered();
    if (const std::optional<Rect> dog = ScreenRectOfDog(pet)) spared.push_back(*dog);
    const auto hiddenAt = [&](Align anchor, float x) {
        LayoutStyle& layout = panel->EditLayout();
        layout.anchor = anchor;
        layout.offset.x = x;
        panel->UpdateLayout();
        return FreeScreen::HiddenArea(panel->VisibleRect(), spared);
    };
    const Align own = home->anchor.value_or(Align::Left);
    // Each try moves the panel, so they go one after the other: the right side last, where it stays if it does better.
    const float atHome = hiddenAt(own, home->offset.x);
    // The smaller hidden area wins, and a tie goes to the panel's own place: 500 at home against
    // 200 at the right stays right, 200 against 200 falls through and moves back.
    if (hiddenAt(Align::Right, RightOfButtons) < atHome) return;
    hiddenAt(own, home->offset.x);
}

void PetsUI::FreshUI() {
    if (!shown) return;
    SetAwake(true);
    // The earlier countdown has to go first, or it would close the panel early: a dog tapped at 0
    // and again at 8 seconds keeps it open until 18, not 10.
    closing.Stop();
    closing = Invoke(ShowSeconds, &PetsUI::CloseUI);
    const PetData& pet = *shown;
    ShowValues(pet);
    FreshLanguage();
    SetActive(objTrain, pet.ShowPractice());
    petIcon->SetSprite(GameTool::GetPetIconSpriteName(shown));
    sexSprite->SetSprite(pet.m_Gender() == "1" ? "nan" : "nv");
    dogName->SetText(pet.m_NickName);
    SetActive(objQingChunYongZhu, !pet.m_bGrow);
}

void PetsUI::FreshValues(const PetData& petsData) {
    // The record reported may be a newer copy of the one shown.
    if (shown && shown->m_nPetId == petsData.m_nPetId) ShowValues(petsData);
}

void PetsUI::ShowValues(const PetData& pet) {
    dogState->SetSprite(pet.m_emotion.GetStageName());
    const std::array<std::pair<Ref<ProgressBar>, Ref<Sprite>>, 4> bars = {{{hungerBar, spriteHungerBg},
                                                                           {thirstyBar, spriteThirstyBg},
                                                                           {cleanlinessBar, spriteCleanBg},
                                                                           {happynessBar, spriteEmotionBg}}};
    // Paired with bars by index, so both lists must keep the same order: eat, drink, clean,
    // emotion.
    const std::array values = {pet.m_eat.GetPercent(), pet.m_drink.GetPercent(), pet.m_clean.GetPercent(),
                               pet.m_emotion.GetPercent()};
    for (std::size_t i = 0; i < bars.size(); ++i) {
        bars[i].first->SetValue(values[i]);
        bars[i].second->SetSprite(BarStateSprite(values[i]));
    }
    dogLvl->SetText(std::to_string(pet.level()));
    expBar->SetValue(pet.lvlExpPercent());
}

void PetsUI::SetAwake(bool awake) {
    GetNode().SetActive(awake);
}

void PetsUI::OnSelectDogChanged(const Ref<NNPetAI>& petAI) {
    if (petAI) SetDogData(petAI->mPetData());
}

void PetsUI::OnClickTrain() {
    SetAwake(false);
    if (!PracticeUI::i()) PracticeUI::OpenUI();
    // Asked for again, since the window may have been opened just above, and skipped if there is
    // still none.
    if (const auto practice = PracticeUI::i()) practice->OpenSelectUI(shown);
}

void PetsUI::OnClickDogPhoto() {
    SetAwake(false);
    PetInfoUI::Open(shown);
}

// Somebody else's dog.

void DogInfoUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, lblName, lblLevel, petIcon);
    BIND_HANDLERS(bind, OnClickClose, OnClickCare);
}

void DogInfoUI::SetDogData(const Ptr<PetData>& data) {
    if (!data || (mData && mData->PetKey() == data->PetKey())) return;
    mData = data;
    lblName->SetText(data->m_NickName);
    lblLevel->SetText(fmt::format("LV{}", data->level()));
    petIcon->SetSprite(GameTool::GetPetIconSpriteName(data));
    FreshUI();
}

void DogInfoUI::FreshUI() {
    SetAwake(true);
}

void DogInfoUI::SetAwake(bool show) {
    GetNode().SetActive(show);
}

// Care both decides and acts on the request, so Go leaves nothing to do here. The two refusals
// tell the player why, while the player's own dog is merely logged.
void DogInfoUI::OnClickCare() {
    if (!mData) return;
    switch (HudMgr::i().Care(*mData, IsFriend(mData->userId))) {
        case CareVerdict::OwnDog: return DebugTool::Log("[DogInfoUI] the player's own dog");
        case CareVerdict::FriendsOnly: return TipMgr::i().Alert(LocalLang::LIMIT_FRD);
        case CareVerdict::NoOne: return TipMgr::i().Alert(LocalLang::FORBID_CARE);
        case CareVerdict::Go: return;
    }
}

}  // namespace tamsel
