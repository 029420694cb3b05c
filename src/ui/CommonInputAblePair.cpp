/*
 * Keeps two labels for one value, the saved text and the edited text, and shows either the saved
 * one or the input button. The dialog's answer goes into the edited label alone, so HasModify can
 * compare the two until SaveSucc copies the edit over.
 */
#include "ui/CommonInputAblePair.h"

#include "ui/InputDialogUI.h"
#include "ui/WindowKit.h"

namespace tamsel {

REGISTER_COMPONENT(CommonInputAblePair);

void CommonInputAblePair::Bind(Binder& bind) {
    bind.Enum("type", type,
              {{"none", InputPairType::None}, {"label", InputPairType::Lable}, {"icon", InputPairType::Icon}});
    BIND_FIELDS(bind, lbValue, lbInputValue, lbName, sprIcon, btnInput);
    BIND_HANDLERS(bind, OnClickInput);
}

void CommonInputAblePair::Init(const std::string& value, int limit, const std::string& name) {
    lbName->SetText(name);
    lbValue->SetText(value);
    // Both labels start equal, so HasModify is false until the dialog returns a different text.
    lbInputValue->SetText(value);
    limitWord = limit;
    SetActive(lbName, type == InputPairType::Lable);
    SetActive(sprIcon, type == InputPairType::Icon);
    CancelModify();
}

void CommonInputAblePair::ShowEditing(bool on) {
    SetActive(btnInput, on);
    SetActive(lbValue, !on);
}

void CommonInputAblePair::SaveSucc() {
    lbValue->SetText(GetInputValue());
    CancelModify();
}

const std::string& CommonInputAblePair::GetInputValue() const {
    return lbInputValue->Text();
}

const std::string& CommonInputAblePair::GetValue() const {
    return lbValue->Text();
}

void CommonInputAblePair::OnClickInput() {
    // The dialog starts from the pending edit, not the saved value; the final false makes it
    // refuse an empty text.
    InputDialogUI::OpenUI(Callback(&CommonInputAblePair::CallBackInput), LocalLang::SAVE, limitWord, "",
                          GetInputValue(), false);
}

void CommonInputAblePair::CallBackInput(const std::string& text) {
    lbInputValue->SetText(text);
}

}  // namespace tamsel
