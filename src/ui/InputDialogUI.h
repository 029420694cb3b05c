// The dialog that asks for a short text: a message, a name, an amount.
#pragma once

#include <string>

#include "engine/text/TextEditor.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class InputDialogUI final : public TsWindow<InputDialogUI, UILayerDef::TopLayer> {
public:
    /// Gets the text without its dirty words, after the dialog has closed. Closing it otherwise calls nothing.
    using TextCall = std::function<void(const std::string&)>;
    using Text = const std::string&;

    static constexpr int INPUT_LIMIT_DEF = 0;

    /// `limit` counts double in English; 0 is none.
    static void OpenUI(TextCall callback, Text strBtn, int limit, Text hintWord, Text initWord, Validation validation,
                       bool canEmpty);
    static void OpenUI(TextCall callback, Text strBtn, int limit, Text hintWord, Text initWord, bool canEmpty);
    static void OpenUI(TextCall callback, Text strBtn, int limit, Text hintWord,
                       Validation validation = Validation::None);
    /// Without a limit. The button reads as it did the last time.
    static void OpenUI(TextCall callback, Text hintWord, Text initWord, Validation validation);

    void Bind(Binder& bind) override;

private:
    void OnChangeValue();
    void OnClear();
    void OnPublish();

    static inline std::string lastButtonText;

    TextCall callback;
    int inputLimit = INPUT_LIMIT_DEF;
    bool canInputEmpty = false;
    Ref<TextInput> input;
    Ref<Button> btnPublish;
    Ref<Label> lbLimit;
};

}  // namespace tamsel
