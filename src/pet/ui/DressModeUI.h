// While a pet is dressed: buttons that turn it while held, and one that brings the next of the player's pets.
#pragma once

#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class DressModeUI final : public TsWindow<DressModeUI, UILayerDef::BottomLayer> {
public:
    static void OpenUI() { AddUI(); }

    void Bind(Binder& bind) override;
    void SwitchDressPet();

private:
    void Start() override;
    void Update() override;
    void SetSwitcnBtnPos();
    void OnBtnClick(Node& button);
    void OnBtnPress(Node& button, bool down);

    Ref<Button> leftBtn, rightBtn, switchBtn;
    int rotateSpeed = 100;
    bool isRotate = false;
    Ref<Node> tfDressPet;
    int flag = 1;  ///< -1 turns it left.
};

}  // namespace tamsel
