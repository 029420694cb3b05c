/*
 * Shows one TipParam at a time and carries the player's answer back. ShowTip fills the window, and
 * a button leads to Answer, which hides it, runs the callback and has TipMgr remove the dialog;
 * that may lead straight into ShowTip for the next. m_currParam is the dialog that still awaits an
 * answer.
 */
#include "ui/TipUI.h"

#include "engine/tween/Tweener.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetSystem.h"
#include "ui/WindowKit.h"

namespace tamsel {
namespace {

constexpr char RibbonSprite[] = "title";

/// Whether a window that shows under the dialog already wears a title ribbon.
bool RibbonShowsBelow(const Node& dialog) {
    for (const UILayerDef layer : {UILayerDef::MiddleLayer, UILayerDef::TopLayer, UILayerDef::FullScreenLayer}) {
        const Ref<Node> root = UIParent::LayerRoot(layer);
        if (!root) continue;
        // The dialog lies in the top layer itself, so its own sprites are passed over, or its
        // ribbon would count.
        for (const Ref<Sprite>& sprite : root->GetComponentsInChildren<Sprite>())
            if (sprite->GetSprite() == RibbonSprite && !sprite->GetNode().IsUnder(dialog) && sprite->IsShown())
                return true;
    }
    return false;
}

}  // namespace

REGISTER_COMPONENT(TipUI);

void TipUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, m_bg, ribbon, m_BtnOK, m_BtnCancel, m_lblTitle, m_lblText, textView);
    BIND_HANDLERS(bind, OnBtnClick);
}

void TipUI::SetIsAct(bool on) {
    GetNode().SetActive(on);
    if (on)
        HoldCaret();
    else
        GiveCaretBack();
}

void TipUI::HoldCaret() {
    const Ref<TextInput> focused = Engine::Get<WidgetSystem>().Focused();
    // With no box focused, the one held earlier stays held, so a second dialog does not lose it.
    if (focused && !focused->GetNode().IsUnder(GetNode())) heldCaret = focused;
}

void TipUI::GiveCaretBack() {
    const Ref<TextInput> box = std::exchange(heldCaret, nullptr);
    if (box && box->IsRunning()) box->SetFocus(true);
}

void TipUI::ShowTip(Ptr<TipParam> param) {
    SetIsAct(true);
    // Removing a dialog from further back shows the front one again; it then keeps its scroll
    // position and does not pop up anew.
    if (std::exchange(m_currParam, param) == param) return;

    // A notice over a window says no more than "Notice": a second ribbon over the window's own would only stack.
    const bool plain = param->m_strTitle == LocalLang::HINT();
    ribbon->SetActive(!param->m_strTitle.empty() && !(plain && RibbonShowsBelow(GetNode())));
    m_lblTitle->SetText(param->m_strTitle);
    // One label serves all dialogs, so this is set each time, or the last one's markup would carry
    // over.
    m_lblText->EditStyle().markup = param->m_markup;
    m_lblText->SetText(param->m_strText);
    textView->SetOffset(0);
    m_BtnOK->SetText(param->m_strOk.empty() ? LocalLang::CONFIRM() : param->m_strOk);
    m_BtnCancel->SetText(param->m_strCancel.empty() ? LocalLang::CANCEL() : param->m_strCancel);
    SetActive(m_BtnCancel, param->m_lay == TipLayout::OKCANCEL);

    if (const Ref<Tweener> popUp = m_bg->GetComponent<Tweener>()) {
        popUp->ResetToBeginning();
        popUp->PlayForward();
    }
}

void TipUI::OnBtnClick(Node& button) {
    if (&button == &m_BtnOK->GetNode())
        Answer(&TipParam::m_OkCallFunc);
    else if (&button == &m_BtnCancel->GetNode())
        OnCancel();
}

void TipUI::Answer(VoidVoidDelegate TipParam::*callBack) {
    // Emptied before anything else runs, so that a second answer to the same dialog finds null and
    // does nothing.
    const Ptr<TipParam> answered = std::exchange(m_currParam, nullptr);
    if (!answered) return;
    SetIsAct(false);
    // The dialog leaves the queue only after its callback, so one that the callback adds to an
    // otherwise empty queue is shown by RemoveTip at once.
    if (const VoidVoidDelegate& call = *answered.*callBack) Guard(call);
    TipMgr::i().RemoveTip(answered);
    UISound::Play(AudioConst::click_ok);
}

}  // namespace tamsel
