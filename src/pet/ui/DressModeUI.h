// While a pet is dressed: buttons that turn it while held, and one that brings the next of the player's pets.
#pragma once

#include "common/Hook.h"
#include "engine/widgets/Button.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class DressModeUI final : public TsWindow<DressModeUI, UILayerDef::BottomLayer> {
public:
    static void OpenUI() { AddUI(); }

    /// The design units at the right of the screen that the bag covers while a pet is dressed: its window's width.
    static constexpr float BagWidth = 632;
    /// Shows the bag's marks again, which follow what the dressed pet wears; the bag answers.
    static inline Hook<void()> RefreshBag;
    /// Where the dressed pet is shown: the part of the screen that the bag, the player's card and this window's
    /// buttons leave free, in viewport fractions from the bottom left.
    static Rect Stage();

    void Bind(Binder& bind) override;
    void SwitchDressPet();

private:
    void Start() override;
    void Update() override;
    void SetSwitcnBtnPos();
    /// Puts the buttons under the middle of the stage.
    void CentreButtons();
    void OnBtnClick(Node& button);
    void OnBtnPress(Node& button);
    void OnBtnRelease() { isRotate = false; }
    void OnLeftPress(bool down) { down ? OnBtnPress(leftBtn->GetNode()) : OnBtnRelease(); }
    void OnRightPress(bool down) { down ? OnBtnPress(rightBtn->GetNode()) : OnBtnRelease(); }

    Ref<Button> leftBtn, rightBtn, switchBtn;
    Ref<Node> buttons;
    int rotateSpeed = 100;
    bool isRotate = false;
    Ref<Node> tfDressPet;
    int flag = 1;  ///< -1 turns it left.
};

}  // namespace tamsel
