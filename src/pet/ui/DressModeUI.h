// While a pet is dressed: buttons that turn it while held, and one that brings the next of the player's pets.
#pragma once

#include <optional>

#include "engine/widgets/Button.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class DressModeUI final : public TsWindow<DressModeUI, UILayerDef::BottomLayer> {
public:
    static void OpenUI() { AddUI(); }

    void Bind(Binder& bind) override;
    void SwitchDressPet();
    /// Where across the screen, in pixels, the dressed dog is best seen: over the middle of the arrows, which keep
    /// clear of the bag. None while they are not shown.
    std::optional<float> StandX();

private:
    void Start() override;
    void Update() override;
    void SetSwitcnBtnPos();
    void OnBtnClick(Node& button);
    void OnBtnPress(Node& button);
    void OnBtnRelease() { isRotate = false; }
    void OnLeftPress(bool down) { down ? OnBtnPress(leftBtn->GetNode()) : OnBtnRelease(); }
    void OnRightPress(bool down) { down ? OnBtnPress(rightBtn->GetNode()) : OnBtnRelease(); }

    Ref<Button> leftBtn, rightBtn, switchBtn;
    int rotateSpeed = 100;
    bool isRotate = false;
    Ref<Node> tfDressPet;
    int flag = 1;  ///< -1 turns it left.
};

}  // namespace tamsel
