/*
 * Leads a new player through two panels: the carousel, whose callback brings the chosen breed,
 * then a form for name and sex, whose OK sends the choice to PetMgr. The callback is set at the
 * start and again on each return to the carousel. The reply lands in a static handler, which on
 * success removes the window, brings back the bars and the menu and enters the house. Meanwhile
 * Update turns the carousel's dog by what the arrows' press and release have left in the fields.
 */
#include "pet/ui/PetChooseUI.h"

#include <algorithm>

#include "common/CommonUtils.h"
#include "common/Text.h"
#include "common/WordFilterMgr.h"
#include "engine/widgets/Sprite.h"
#include "game/GameTool.h"
#include "game/Hud.h"
#include "game/Root.h"
#include "pet/PetMgr.h"
#include "pet/ui/PetsChooseWrapItemAttr.h"
#include "petai/NNPetAI.h"
#include "ui/Refusals.h"
#include "ui/WidgetTools.h"
#include "ui/WindowKit.h"
#include "world/pet/PetConst.h"

namespace tamsel {
namespace {

constexpr int TurnSpeed = 30;    // degrees a second
constexpr float TapTime = 0.3f;  // a press shorter than this is a tap
constexpr float TapStep = 45;    // degrees a tap turns
constexpr float TapSpeed = 120;  // degrees a second

}  // namespace

REGISTER_COMPONENT(PetChooseUI);

void PetChooseUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, wrapContent, inputPetsName, toggleBoy, toggleGirl, lblBtnBack, lblBtnOK);
    BIND_FIELDS(bind, panelChoosPets, panelInputPetsInfo, petIcon);
    BIND_HANDLERS(bind, OnClickPetsBtnOK, OnClickReturn, OnToggleBoy, OnToggleGirl, RotateRightHeld, RotateLeftHeld);
}

void PetChooseUI::Start() {
    FreshLanguage();
    panelChoosPets->SetActive(true);
    panelInputPetsInfo->SetActive(false);
    ListenToCarousel();
}

void PetChooseUI::FreshLanguage() {
    lblBtnBack->SetText(LocalLang::BACK());
    lblBtnOK->SetText(LocalLang::OKBTN());
    inputPetsName->SetHint(LocalLang::INPUT_HERE());
    // A first name may be as long as a new one given later from the dog's own window.
    inputPetsName->SetLimit(GameTool::GetLimitWordLength(PetConst::PET_NAME_LIMIT));
}

void PetChooseUI::ListenToCarousel() {
    // The carousel keeps this callback, so it holds a Ref that is tested at each call instead of a
    // bare pointer to the window.
    wrapContent->call = [self = Ref<PetChooseUI>(this)](const Ptr<PetsChooseItemData>& data) {
        if (self) self->OnClickAdopt(data);
    };
}

void PetChooseUI::OnClickAdopt(const Ptr<PetsChooseItemData>& data) {
    panelChoosPets->SetActive(false);
    panelInputPetsInfo->SetActive(true);
    petsType = data->type;
    petIcon->SetSprite(GameTool::GetPetIconSpriteName(petsType));
}

void PetChooseUI::OnClickReturn() {
    panelChoosPets->SetActive(true);
    panelInputPetsInfo->SetActive(false);
    if (const Ref<NNPetAI> ai = wrapContent->Ai()) {
        ai->ResetAI();
        ai->SetAI("select", true);
    }
    ListenToCarousel();
}

// Switching one toggle off picks the other sex, so petsSex always holds 1 or 2 and cannot show
// that nothing was chosen. That is why OnClickPetsBtnOK looks at the toggles themselves.
void PetChooseUI::OnToggleBoy(bool on) {
    petsSex = on ? 1 : 2;
}

void PetChooseUI::OnToggleGirl(bool on) {
    petsSex = on ? 2 : 1;
}

void PetChooseUI::OnClickPetsBtnOK() {
    const std::string petName = inputPetsName->Text();
    if (petName.empty()) return TipMgr::i().Alert(LocalLang::INPUT_NAME);
    if (const std::string word = WordFilterMgr::FilterWord(text::Trim(petName)); !word.empty())
        return TipMgr::i().Alert(LocalLang::EXIST_INVALID_WORD(word));
    if (!toggleBoy->IsChecked() && !toggleGirl->IsChecked()) return TipMgr::i().Alert(LocalLang::SEL_GENDER);
    // Comes after the form's checks, so a refused form never sets the flag and the player can
    // correct it and press again.
    if (isClickedOk) return;
    inputPetsName->SetText(CommonUtils::ReplaceWords(petName));
    isClickedOk = true;
    // The first pet must arrive even if the window is gone.
    PetMgr::i().ChoosePet(inputPetsName->Text(), petsType, petsSex, &PetChooseUI::OnAdoptPetsCallBack);
}

void PetChooseUI::OnAdoptPetsCallBack(BaseDto& dto) {
    // Cleared before the result is looked at, or a refused name could not be sent again.
    isClickedOk = false;
    if (!dto.IsSuccess()) return Refusals::TellUnless(dto, {Refusals::DirtyWord});
    RemoveUI();
    Root::PetsChosen();
    Hud::ShowBars(true);
    GameTool::RevealMenu();
    EnterHouse();
}

void PetChooseUI::RotatePet() {
    rotateSpeed = TurnSpeed;
    isRotatingPet = true;
}

void PetChooseUI::RotateLeft() {
    rotateSpeed = -TurnSpeed;
    isRotatingPet = true;
}

void PetChooseUI::EndRotatePet() {
    isRotatingPet = false;
}

// A release within TapTime leaves 45 degrees for Update to work off. A press of 0.2 seconds turns
// the dog about 30 * 0.2 = 6 degrees while held, and 45 more afterwards.
void PetChooseUI::TurnHeld(bool down, int direction) {
    if (down) {
        pressedAt = Time::Real();
        stepLeft = 0;
        return direction > 0 ? RotatePet() : RotateLeft();
    }
    EndRotatePet();
    if (Time::Real() - pressedAt < TapTime) stepLeft = static_cast<float>(direction) * TapStep;
}

void PetChooseUI::Update() {
    const Ref<Node> pet = wrapContent->RotatePet();
    if (!pet) return;
    if (isRotatingPet) return pet->Rotate({0, static_cast<float>(rotateSpeed) * Time::Delta(), 0});
    if (stepLeft == 0) return;
    const float most = TapSpeed * Time::Delta();
    // The clamp works in both directions and makes the last step exactly what is left, so stepLeft
    // ends at 0. With frames of 0.05 seconds `most` is 6, and 45 degrees take seven steps of 6 and
    // one of 3.
    const float step = std::clamp(stepLeft, -most, most);
    pet->Rotate({0, step, 0});
    stepLeft -= step;
}

}  // namespace tamsel
