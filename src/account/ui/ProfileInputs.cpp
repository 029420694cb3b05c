/*
 * Keeps a saved value in a label and its draft in a text box, with one of the two shown at a time.
 * Whichever is shown also decides what counts as the new value, so a line that is not being edited
 * reports no change.
 */
#include "account/ui/ProfileInputs.h"

#include "common/CommonUtils.h"
#include "ui/WindowKit.h"

namespace tamsel {

REGISTER_COMPONENT(ChangeAbleInput);
REGISTER_COMPONENT(InputAblePair);

void ChangeAbleInput::Bind(Binder& bind) {
    BIND_FIELDS(bind, lbValue, input);
}

void ChangeAbleInput::Init(const std::string& value) {
    lbValue->SetText(value);
    CancelModify();
}

// The draft restarts from the label in both directions, so cancelling throws away what was typed.
void ChangeAbleInput::ShowEditing(bool on) {
    input->SetText(lbValue->Text());
    SetActive(input, on);
    SetActive(lbValue, !on);
}

std::string ChangeAbleInput::GetNewValue() const {
    return input->GetNode().ActiveSelf() ? input->Text() : lbValue->Text();
}

bool ChangeAbleInput::HasModify() const {
    return GetNewValue() != lbValue->Text();
}

std::optional<std::string> ChangeAbleInput::Change() const {
    return HasModify() ? std::optional(GetNewValue()) : std::nullopt;
}

void ChangeAbleInput::RemoveDirtyWords() {
    input->SetText(CommonUtils::ReplaceWords(input->Text()));
}

void InputAblePair::Bind(Binder& bind) {
    ChangeAbleInput::Bind(bind);
    BIND_FIELDS(bind, lbName);
}

void InputAblePair::Init(const std::string& name, const std::string& value) {
    lbName->SetText(name);
    ChangeAbleInput::Init(value);
}

}  // namespace tamsel
