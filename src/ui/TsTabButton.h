// Makes a toggle a tab, which tells its window when it is chosen:
//
//     <Toggle style="tab" text="@SHOP"><With.TsTabButton tabValue="1" onChange="OnClickTab"/></Toggle>
#pragma once

#include <string>

#include "common/Engine.h"
#include "engine/scene/Component.h"

namespace tamsel {

struct TabParam {
    Ref<Node> tabObj;
    std::string tabParam;
};

/// Without sprite names it leaves the look to its toggle.
class TsTabButton : public Component {
public:
    void Bind(Binder& bind) override;

    std::string tabValue, defSprName, pressSprName;
    /// The tab has been turned on; the one that is on at the start tells so too.
    Event<const TabParam&> onChange;
    Event<> onClickDown, onClickUp;

protected:
    void Awake() override;
    /// The tab has been turned off, or on.
    virtual void ClickUp();
    virtual void ClickDown();

private:
    void CallBackOnChange(bool isOn);
};

/// The chosen one is drawn over its neighbours. It raises only `onChange`.
class TsCustomTabButton final : public TsTabButton {
public:
    TsCustomTabButton();

private:
    void ClickUp() override { Show(defSprName, -1); }
    void ClickDown() override { Show(pressSprName, 1); }
    void Show(const std::string& spriteName, int depth);
};

class TsTabButtonUseDftTab final : public TsTabButton {
public:
    TsTabButtonUseDftTab();
};

}  // namespace tamsel
