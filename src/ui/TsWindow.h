// The habits that all windows share: one instance, one layer, opening and closing. See docs/windows.md.
#pragma once

#include "ui/UIParent.h"
#include "ui/UISound.h"

namespace tamsel {

/// `class BuyUI final : public TsWindow<BuyUI>` is made from Template/UI/BuyUI.
template <class Self, UILayerDef Layer = UILayerDef::MiddleLayer>
class TsWindow : public TsBaseUI {
public:
    /// The window, shown or hidden. It is null from the moment it is closed.
    static Ref<Self> i() {
        return instance && !instance->GetNode().IsDoomed() ? static_cast<Self*>(instance.Get()) : nullptr;
    }

    /// Opens it, or shows it again. Its Start has not run yet, so the opener can still hand it its arguments.
    static Ref<Self> AddUI() { return UIParent::AddUIToLayer<Self>(Layer); }
    /// The same, and `closed` runs as it closes, whichever way (see WhenClosed). Nothing replaces an earlier call's
    /// while `closed` is empty.
    static Ref<Self> AddUI(std::function<void()> closed) {
        const Ref<Self> window = AddUI();
        if (window && closed) window->WhenClosed(std::move(closed));
        return window;
    }
    /// Closes it, if it is open, without a sound and without calling GC.
    static void RemoveUI() { UIParent::RemoveUI<Self>(); }

    /// Closes it with the closing sound. An override cleans up and then calls this.
    void GC() override {
        if (GetNode().IsDoomed()) return;
        RemoveUI();
        UISound::PlayClose();
    }

protected:
    TsWindow() { instance = this; }

private:
    static inline Ref<TsBaseUI> instance;
};

}  // namespace tamsel
