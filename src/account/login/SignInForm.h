// What the forms that stand over the loading window share: they say when they open and close, so that its bar can
// stand still behind them.
#pragma once

#include "engine/core/Event.h"
#include "ui/TsWindow.h"

namespace tamsel {

struct SignInForms {
    /// A sign-in or sign-up form has opened or closed.
    static inline Event<> Changed;
};

template <class Self>
class SignInForm : public TsWindow<Self, UILayerDef::TopLayer> {
private:
    void Awake() override { SignInForms::Changed(); }
    void OnDestroy() override { SignInForms::Changed(); }
};

}  // namespace tamsel
