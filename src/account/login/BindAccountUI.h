// Gives an account that only a device stands for a name, a password and an address for recovery.
#pragma once

#include <functional>

#include "client/BaseDto.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class BindAccountUI final : public TsWindow<BindAccountUI> {
public:
    /// `callFunc` runs once the account is bound, `closed` as the form closes, whichever way.
    static void OpenUI(ParamDtoDelegate callFunc = {}, std::function<void()> closed = {});

    void Bind(Binder& bind) override;
    void FreshUI(BaseDto& dto) override;

private:
    bool CheckForm();
    std::string Summary() const;
    void OnClickBtnBindOk();
    void Send();

    ParamDtoDelegate bindCallFunc;
    bool bIsHaveSend = false;
    Ref<TextInput> inputBindAccount, inputBindPsw, inputBindPswRepeat, inputBindEmail;
};

}  // namespace tamsel
