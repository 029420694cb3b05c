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
    void SetIsAct(bool on) { GetNode().SetActive(on); }

private:
    void OnBtnClick(Node& button);
    void Answer(VoidVoidDelegate TipParam::*callBack);

    Ptr<TipParam> m_currParam;
    Ref<Node> m_bg, ribbon;
    Ref<Button> m_BtnOK, m_BtnCancel;
    Ref<Label> m_lblTitle, m_lblText;
    Ref<ScrollView> textView;
};

}  // namespace tamsel
