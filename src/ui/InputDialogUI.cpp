/*
 * Opens one text dialog for several kinds of question: the overloads all end in the first OpenUI,
 * which sets the limit, caption and starting text on the window. OnPublish then checks the text,
 * replaces words in it, closes the window and hands the result to the callback.
 */
#include "ui/InputDialogUI.h"

#include "common/CommonUtils.h"
#include "ui/WidgetTools.h"
#include "ui/WindowKit.h"

namespace tamsel {

REGISTER_COMPONENT(InputDialogUI);

void InputDialogUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, input, btnPublish, lbLimit);
    BIND_HANDLERS(bind, OnChangeValue, OnClear, OnPublish, GC);
}

void InputDialogUI::OpenUI(TextCall callback, Text strBtn, int limit, Text hintWord, Text initWord,
                           Validation validation, bool canEmpty) {
    const Ref<InputDialogUI> ui = AddUI();
    if (!ui) return;
    ui->callback = std::move(callback);
    ui->inputLimit = std::max(0, GameTool::GetLimitWordLength(limit));
    ui->canInputEmpty = canEmpty;

    // An empty caption becomes CONFIRM. The overload without a caption passes lastButtonText
    // itself, which is empty until a dialog has opened.
    lastButtonText = strBtn.empty() ? LocalLang::CONFIRM() : strBtn;
    ui->btnPublish->SetText(lastButtonText);
    SetActive(ui->lbLimit, ui->inputLimit > 0);

    TextInput& input = *ui->input;
    input.SetHint(hintWord);
    input.SetValidation(validation);
    input.SetLimit(ui->inputLimit);
    input.SetText(initWord);
    input.SetFocus(true);
    // Writes the counter for the starting text: 3 characters under a limit of 10 read 3/10.
    ui->OnChangeValue();
}

void InputDialogUI::OpenUI(TextCall callback, Text strBtn, int limit, Text hintWord, Text initWord, bool canEmpty) {
    OpenUI(std::move(callback), strBtn, limit, hintWord, initWord, Validation::None, canEmpty);
}

void InputDialogUI::OpenUI(TextCall callback, Text strBtn, int limit, Text hintWord, Validation validation) {
    OpenUI(std::move(callback), strBtn, limit, hintWord, "", validation, false);
}

void InputDialogUI::OpenUI(TextCall callback, Text hintWord, Text initWord, Validation validation) {
    OpenUI(std::move(callback), lastButtonText, INPUT_LIMIT_DEF, hintWord, initWord, validation, false);
}

void InputDialogUI::OnChangeValue() {
    lbLimit->SetText(fmt::format("{}/{}", input->Length(), inputLimit));
}

void InputDialogUI::OnClear() {
    input->SetText("");
    input->SetFocus(true);
    OnChangeValue();
}

void InputDialogUI::OnPublish() {
    // A press that comes once the node is doomed must not run the callback again.
    if (GetNode().IsDoomed()) return;
    input->SetFocus(false);
    // The typed text is measured before any replacement; when it is too long, the dialog stays
    // open with it.
    if (inputLimit > 0 && input->Length() > inputLimit)
        return TipMgr::i().Alert(LocalLang::INPUT_LIMIT_HINT(inputLimit));

    const std::string clean = CommonUtils::ReplaceWords(input->Text());
    input->SetText(clean);
    OnChangeValue();
    // Tested after the replacement, on the very text that the callback would get.
    if (clean.empty() && !canInputEmpty) return TipMgr::i().Alert(LocalLang::LACK_INPUT_HINT);

    RemoveUI();
    // The argument is a local copy, so it does not depend on the input once the window is removed.
    if (callback) callback(clean);
}

}  // namespace tamsel
