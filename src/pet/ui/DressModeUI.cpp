#include "pet/ui/DressModeUI.h"

#include <algorithm>

#include "engine/widgets/Canvas.h"
#include "game/GlobalParameters.h"
#include "petai/NAIConst.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "ui/WindowKit.h"
#include "world/pet/PetData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr float SwitchX = 30, SwitchY = 50;
// In the yard the button rises with the dog: 50 at the least scale, 130 at full size.
constexpr float YardSmall = 0.6f, YardRise = 80;
// Design units at the bottom kept for the buttons, and at the top for the player's card.
constexpr float ButtonsRoom = 215, CardRoom = 140;
// A stage wider than this share of its height would leave empty floor between the dog and the bag, so a wide screen
// keeps the stage's part next to the bag.
constexpr float StageAspect = 1.05f;

}  // namespace

REGISTER_COMPONENT(DressModeUI);

Rect DressModeUI::Stage() {
    const Vec2 screen = Canvas::ScreenSize();
    const float free = std::max(screen.x - BagWidth, screen.x / 3);
    const float tall = screen.y - ButtonsRoom - CardRoom, wide = std::min(free, tall * StageAspect);
    return {(free - wide) / screen.x, ButtonsRoom / screen.y, wide / screen.x, tall / screen.y};
}

void DressModeUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, leftBtn, rightBtn, switchBtn, buttons);
    BIND_HANDLERS(bind, OnBtnClick, OnLeftPress, OnRightPress);
}

void DressModeUI::Start() {
    const Ref<PetAICtrl> pets = PetAICtrl::i();
    const bool several = pets && pets->PetListInCurScene(UserMgr::i().strMyUserId()).size() > 1;
    switchBtn->GetNode().SetActive(several);
    SetSwitcnBtnPos();
    CentreButtons();
}

void DressModeUI::CentreButtons() {
    Widget::Of(*buttons).EditLayout().offset.x = Stage().Center().x * Canvas::ScreenSize().x;
}

void DressModeUI::SetSwitcnBtnPos() {
    float y = SwitchY;
    const Ref<NNPetAI> dressed = PetAICtrl::i() ? PetAICtrl::i()->DressPet() : nullptr;
    if (GlobalParameters::CurLocation() == Location::Yard && dressed) {
        const float scale = dressed->GetNode().LocalScale().x;
        y = (scale - YardSmall) * YardRise / (1 - YardSmall) + SwitchY;
    }
    switchBtn->GetNode().SetLocalPosition({SwitchX, y, 0});
}

void DressModeUI::OnBtnClick(Node& button) {
    if (&button == &switchBtn->GetNode()) SwitchDressPet();
}

void DressModeUI::OnBtnPress(Node& button) {
    const Ref<NNPetAI> dressed = PetAICtrl::i() ? PetAICtrl::i()->DressPet() : nullptr;
    tfDressPet = dressed ? &dressed->GetNode() : nullptr;
    isRotate = true;
    if (&button == &leftBtn->GetNode()) flag = -1;
    if (&button == &rightBtn->GetNode()) flag = 1;
}

void DressModeUI::Update() {
    if (!isRotate || !tfDressPet) return;
    const float degrees = Time::Delta() * static_cast<float>(flag * rotateSpeed);
    tfDressPet->SetRotation(FromEuler({0, degrees, 0}) * tfDressPet->Rotation());
}

/// The next of the player's dogs takes the dressed one's place, which goes to watch from where it stood.
void DressModeUI::SwitchDressPet() {
    const Ref<PetAICtrl> pets = PetAICtrl::i();
    if (!pets || !pets->DressPet()) return;
    const Ref<NNPetAI> former = pets->DressPet();
    const Ref<NNPetAI> dressed =
        pets->NextInList(pets->mMyPetList(), former->mPetData() ? former->mPetData()->PetKey() : std::string());
    if (!dressed || dressed == former) return;
    PetAICtrl::SwapIntoMiddle(*former, *dressed, NAIConst::KEY_DRESS);

    pets->SetDressPet(dressed);
    pets->FrameDressPet(dressed->GetNode());
    UserMgr::i().MyUserData()->SetCurSelPetData(dressed->mPetData());
    RefreshBag();  // the marks of what the other dogs wear change their look
}

}  // namespace tamsel
