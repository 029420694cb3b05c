// The desktop's answer to "pay": a checkout that charges nothing, since the desktop has no store to take money.
#pragma once

#include "account/native/DesktopLayer.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class PlayMoneyUI final : public TsWindow<PlayMoneyUI, UILayerDef::TopLayer> {
public:
    /// Answers with the store's signed note of the purchase, or with nothing when the player cancels.
    static void Open(const NativeCall& call);

    void Bind(Binder& bind) override;

private:
    void Show();
    void OnClickPay();
    void OnClickCancel();

    NativeCall call;
    bool answered = false;

    Ref<Picture> icon;
    Ref<Label> lblName, lblPrice;
    Ref<Node> order, paid;
};

}  // namespace tamsel
