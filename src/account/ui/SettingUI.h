// The switches for music and sound, and the ways to the account's other windows.
#pragma once

#include <functional>

#include "common/Hook.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class SettingUI final : public TsWindow<SettingUI> {
public:
    static void OpenUI() { AddUI(); }
    void Bind(Binder& bind) override;

    /// The first-purchase packages, on the sign-in's award panel.
    static inline Hook<void()> OpenFirstCharge;

private:
    void Start() override;
    /// Hides the settings' window for a form that stands in its place; the returned call shows it again.
    std::function<void()> StandAside();
    void InitUI();
    void ShowSwitches();

    void OnClickMusicBtn();
    void OnClickEffectBtn();
    void OnClickChgEmail();
    void OnClickAboutUs();
    void OnClickFirstCharge();

    void OnClickSwitchAccount();
    void SwitchAccount();
    void SwitchOwnAccount();
    void PlatLogout();

    Ref<Button> switchAccountBtn;
    Ref<Node> aboutBtn, goChgEmail;
    Ref<Sprite> musicSprite, effectSprite;
};

}  // namespace tamsel
