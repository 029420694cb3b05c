// Two small parts of the windows that describe a player or a dog. Each has a partial: SexSwitch and NameValue.
#pragma once

#include <string>

#include "ui/TsBaseUI.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

/// Shows a sex, "1" for a boy and "2" for a girl, and flips it at a tap while it is being edited.
class SexChange final : public Component {
public:
    void Bind(Binder& bind) override;

    /// Any other text leaves the sex as it is.
    void Init(std::string_view strSex);
    void ShowModify() { ShowEditing(true); }
    void CancelModify();
    void SaveSucc();
    bool HasModify() const { return isBoy != savedIsBoy; }
    std::string GetNewSex() const { return isBoy ? "1" : "2"; }

private:
    void Change() { Show(!isBoy); }
    void Show(bool boy);
    void ShowEditing(bool on);

    bool isBoy = false, savedIsBoy = false;
    Ref<Button> sprBg;
    Ref<Sprite> sprSex;
};

class SingleNameValue final : public TsBaseUI {
public:
    void Bind(Binder& bind) override;
    void Init(const std::string& name, const std::string& value);

private:
    Ref<Label> lbName, lbValue;
};

}  // namespace tamsel
