// The spinner that covers the screen while something loads: `WaitUI::i()->SetShow(true)`.
#pragma once

#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class WaitUI final : public TsWindow<WaitUI, UILayerDef::TopLayer> {
public:
    /// Made, hidden, on first use. Null only while there is no interface root.
    static Ref<WaitUI> i();

    void Bind(Binder& bind) override;

    /// It hides itself after 30 seconds at the latest.
    void SetShow(bool bShow);
    bool m_isShow() const { return GetNode().ActiveSelf(); }

private:
    void OnEnable() override;
    Routine Spin();
    void ChangeSprite();

    int m_nCurr = 0;
    double visibleTime = 0;
    Ref<Sprite> m_spWait;
};

}  // namespace tamsel
