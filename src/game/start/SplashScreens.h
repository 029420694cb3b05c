// Two screens that an edition's scene may put ahead of the loading window.
#pragma once

#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

/// Shows the health notice for three seconds, and then opens the loading window.
class HealthTipUI final : public TsBaseUI {
public:
    void Bind(Binder& bind) override;

private:
    void Awake() override;
    Routine Close();

    Ref<Picture> ttTip;
};

class LogoUI final : public TsWindow<LogoUI, UILayerDef::TopLayer> {
public:
    void GC() override { GetNode().Destroy(); }
};

}  // namespace tamsel
