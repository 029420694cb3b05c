// Asks for a legal name and an identity card's number, on the channels that demand them. It has no close button.
#pragma once

#include "account/login/SignInForm.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class AuthUI final : public SignInForm<AuthUI> {
public:
    /// Never in the editor.
    static void OpenUI();
    /// The server's two verdicts.
    static void Passed();
    static void Refused();

    void Bind(Binder& bind) override;

private:
    void OnClickBtnOK();
    void OnClickBtnQuit();

    Ref<TextInput> inputName, inputId;
};

}  // namespace tamsel
