// Changes the address to which a password recovery is sent.
#pragma once

#include <functional>
#include <optional>

#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class ChgEmailUI final : public TsWindow<ChgEmailUI, UILayerDef::TopLayer> {
public:
    /// `closed` runs as the form closes, whichever way.
    static void OpenUI(std::function<void()> closed = {});
    void Bind(Binder& bind) override;

private:
    void OnClickBtnOk();
    void ChgEmailCallback(BaseDto& reply);

    std::optional<double> preTime;  ///< When the request that is under way was sent.
    Ref<TextInput> inputEmail, inputEmailConfirm;
};

}  // namespace tamsel
