// A named value in a profile, which its owner can edit through the input dialog. Its layout is the partial InputPair.
#pragma once

#include <string>

#include "ui/TsBaseUI.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

/// What stands before the value.
enum class InputPairType { None, Lable, Icon };

/// The window around it decides when to edit, sends the edited value, and then calls SaveSucc or CancelModify.
class CommonInputAblePair final : public TsBaseUI {
public:
    void Bind(Binder& bind) override;

    void Init(const std::string& value, int limit, const std::string& name);
    void ShowModify() { ShowEditing(true); }
    void CancelModify() { ShowEditing(false); }
    void SaveSucc();

    bool HasModify() const { return GetInputValue() != GetValue(); }
    const std::string& GetInputValue() const;
    const std::string& GetValue() const;

private:
    void ShowEditing(bool on);
    void OnClickInput();
    void CallBackInput(const std::string& text);

    InputPairType type = InputPairType::Lable;
    int limitWord = 0;
    Ref<Label> lbValue, lbInputValue, lbName;
    Ref<Node> sprIcon, btnInput;
};

}  // namespace tamsel
