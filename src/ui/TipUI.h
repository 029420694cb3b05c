// The one window in which TipMgr shows its dialogs.
#pragma once

#include "ui/TipMgr.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class TipUI final : public TsWindow<TipUI, UILayerDef::TopLayer> {
public:
    void Bind(Binder& bind) override;

    void ShowTip(Ptr<TipParam> param);
    void OnCancel() { Answer(&TipParam::m_CancelCallFunc); }

    bool IsAct() const { return GetNode().ActiveSelf(); }
    /// Whether the dialog on show is the question of that window.
    bool AskedBy(const Node& window) const { return m_currParam && m_currParam->m_owner.Get() == &window; }
    void SetIsAct(bool on);

private:
    void OnBtnClick(Node& button);
    void Answer(VoidVoidDelegate TipParam::*callBack);
    /// A box that had the caret as a dialog came gets it back as the last dialog goes, although a tap on the dialog
    /// took it away, so that a line being typed goes on where it was.
    void HoldCaret();
    void GiveCaretBack();

    Ptr<TipParam> m_currParam;
    Ref<Node> m_bg, ribbon;
    Ref<Button> m_BtnOK, m_BtnCancel;
    Ref<Label> m_lblTitle, m_lblText;
    Ref<ScrollView> textView;
    Ref<TextInput> heldCaret;
};

}  // namespace tamsel
