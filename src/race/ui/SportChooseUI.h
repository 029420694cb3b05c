// The sport choice over the street: the broad jump or the races.
#pragma once

#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class SportChooseUI final : public TsWindow<SportChooseUI> {
public:
    static void OpenUI() { AddUI(); }
    static void CloseUI() { RemoveUI(); }

    void Bind(Binder& bind) override;
    void OnBtnClick(Node& control);

    Ref<Button> btnRace, btnJump, btnClose;

private:
    /// The selected dog may race: level 15 or more.
    static bool CanRace();
};

}  // namespace tamsel
