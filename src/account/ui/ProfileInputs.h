// The lines of the player's profile, which turn into text boxes while it is being edited.
#pragma once

#include <optional>
#include <string>

#include "ui/TsBaseUI.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class ChangeAbleInput : public TsBaseUI {
public:
    void Bind(Binder& bind) override;

    void Init(const std::string& value);
    void ShowModify() { ShowEditing(true); }
    void CancelModify() { ShowEditing(false); }
    void SaveSucc() { Init(GetNewValue()); }

    std::string GetNewValue() const;
    bool HasModify() const;
    /// The new value, if it differs.
    std::optional<std::string> Change() const;
    void RemoveDirtyWords();

private:
    void ShowEditing(bool on);

    Ref<Label> lbValue;
    Ref<TextInput> input;
};

/// The same after a caption.
class InputAblePair final : public ChangeAbleInput {
public:
    void Bind(Binder& bind) override;
    void Init(const std::string& name, const std::string& value);

private:
    Ref<Label> lbName;
};

}  // namespace tamsel
