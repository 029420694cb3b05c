// Asks for another player's pet by the code that its owner showed.
#pragma once

#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class AdoptUI final : public TsWindow<AdoptUI> {
public:
    /// `bIsOpenSelfUI`: opened from the player's profile, which opens again when this closes.
    static void OpenUI(bool bIsOpenSelfUI);

    void Bind(Binder& bind) override;
    void FreshUI(BaseDto& dto) override;
    void GC() override;

private:
    void Start() override;
    void OnClickConfirm();
    void OnClickClose() { GC(); }

    Ref<Label> lbTitle, lbDesc, lbHint, lbConfirm;
    Ref<TextInput> iptCode;
    static inline bool m_bIsOpenSelfUI = false;
};

}  // namespace tamsel
