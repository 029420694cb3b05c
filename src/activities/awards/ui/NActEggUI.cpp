#include "activities/awards/ui/NActEggUI.h"

#include <cmath>

#include "bag/BagUse.h"
#include "common/DebugTool.h"
#include "engine/core/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/WindowKit.h"
#include "world/items/BagItem.h"

namespace tamsel {
namespace {

constexpr int Swings = 10;
/// Degrees a second of a swing: the widest, five degrees, takes a twelfth of a second, so that ten swings settle in
/// under a second and each of a quick run of taps shows. Much slower, a tap would restart the swings before the egg
/// had visibly moved.
constexpr float SwingSpeed = 60;

}  // namespace

REGISTER_COMPONENT(NActEggUI);

void NActEggUI::OpenUI(const Ptr<BagItem>& item) {
    bagItem = item;
    AddUI();
}

void NActEggUI::Fresh() {
    clickCnt = 0;
    if (const Ref<NActEggUI> window = i()) window->setEggSkin();
}

void NActEggUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, tfEgg, uiSpriteEgg, lblTitle, lblClickMe, lblEggHave);
    BIND_HANDLERS(bind, OnPressEgg, OnClickClose);
}

void NActEggUI::Start() {
    uiSpriteEgg->SetSprite("Egg/1");
    lblTitle->SetText(LocalLang::EGG_TITLE);
    lblClickMe->SetText(LocalLang::EGG_CLICK_ME);
    setEggSkin();
}

void NActEggUI::setEggSkin() {
    uiSpriteEgg->SetSprite(clickCnt < 6 ? "Egg/1" : clickCnt < 11 ? "Egg/2" : "Egg/3");
    lblEggHave->SetText(LocalLang::EGG_HAVE(bagItem ? bagItem->Num() : 0));
}

void NActEggUI::OnClickEgg() {
    if (clickCnt == 0 && (!bagItem || bagItem->Num() < 1)) {
        if (startTime >= 0 && engine::Time::Real() - startTime < 1) return;
        return TipMgr::i().Alert(LocalLang::EGG_NO_ENOUGH);
    }
    startTime = engine::Time::Real();
    angle = SwingSpeed;
    cnt = Swings;
    flag = 1;
    ++clickCnt;
    setEggSkin();
    // Only the tap itself opens the egg, so that a window opened anew never spends one untapped. The bag takes the
    // egg from the stack, and gives it back if the server refuses.
    if (clickCnt == TapsToOpen) {
        DebugTool::Log("[NActEggUI.OnClickEgg] opens {}", bagItem->sId);
        BagUse::i().UseDisposableBagItem(bagItem);
        setEggSkin();
    }
}

void NActEggUI::Update() {
    if (cnt > 0) Wobble();
}

void NActEggUI::Wobble() {
    const float width = static_cast<float>(cnt * 5 / 10);
    float z = std::fmod(tfEgg->LocalEuler().z + 360.0f, 360.0f);
    const bool endsOneWay = flag > 0 && z < 180 && z >= width;
    const bool endsOtherWay = flag < 0 && z > 180 && z < 360 - width;
    if (endsOneWay) z = width - 0.01f;
    if (endsOtherWay) z = 360 - width + 0.01f;
    if (endsOneWay || endsOtherWay) {
        angle = -angle;
        --cnt;
        flag = -flag;
        if (cnt <= 0) {
            tfEgg->SetLocalEuler(Vec3(0));
            angle = 0;
            return;
        }
    }
    tfEgg->SetLocalEuler(Vec3(0, 0, z));
    tfEgg->Rotate(Vec3(0, 0, engine::Time::Delta() * angle));
}

}  // namespace tamsel
