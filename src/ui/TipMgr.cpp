/*
 * Queues dialogs and keeps the front one on show in TipUI. The Alert and Confirm overloads fill in
 * default texts and end in AddTip, which notes the asking window and leaves the showing to the
 * next Update. An answered dialog comes back through RemoveTip, which brings up the next or hides
 * the window.
 */
#include "ui/TipMgr.h"

#include "engine/widgets/WidgetSystem.h"
#include "lang/LocalLang.h"
#include "ui/TipUI.h"

namespace tamsel {

void TipMgr::Alert(Text text, Call callBack) {
    Alert(LocalLang::HINT, text, LocalLang::CONFIRM, std::move(callBack));
}

void TipMgr::Alert(Text title, Text text, Text ok, Call callBack, TipLevel lv) {
    AddTip(New<TipParam>(TipParam{lv, TipLayout::OK, title, text, ok, "", std::move(callBack), {}}));
}

void TipMgr::ConfirWithNoCancel(Text text, Call callBack) {
    Alert(LocalLang::HINT, text, LocalLang::OKBTN, std::move(callBack));
}

void TipMgr::Confirm(Text text, Call okCallBack) {
    Confirm(text, LocalLang::CONFIRM, std::move(okCallBack));
}

void TipMgr::Confirm(Text text, Text ok, Call okCallBack) {
    Confirm(LocalLang::HINT, text, ok, std::move(okCallBack), LocalLang::CANCEL, {});
}

void TipMgr::ConfirmWithNoTitle(Text text, Call okCallBack) {
    // TipUI hides the ribbon when the title is empty.
    ConfirmWithTitle("", text, std::move(okCallBack));
}

void TipMgr::ConfirmWithCancel(Text text, Call okCallBack, Call cancelCallBack) {
    Confirm("", text, LocalLang::CONFIRM, std::move(okCallBack), LocalLang::CANCEL, std::move(cancelCallBack));
}

void TipMgr::ConfirmWithTitle(Text title, Text text, Call okCallBack) {
    Confirm(title, text, LocalLang::CONFIRM, std::move(okCallBack), LocalLang::CANCEL, {});
}

void TipMgr::Confirm(Text title, Text text, Text ok, Call okCallBack, Text cancel, Call cancelCallBack, TipLevel lv) {
    AddTip(New<TipParam>(
        TipParam{lv, TipLayout::OKCANCEL, title, text, ok, cancel, std::move(okCallBack), std::move(cancelCallBack)}));
}

void TipMgr::AddTip(Ptr<TipParam> param) {
    if (!param) return;
    if (!param->m_owner) param->m_owner = Asker();
    // Needed only for an empty queue: behind another dialog, this one comes up through RemoveTip.
    if (m_tipList.empty()) updateExecute = true;
    m_tipList.push_back(std::move(param));
}

void TipMgr::RemoveTip(const Ptr<TipParam>& param) {
    std::erase(m_tipList, param);
    if (!m_tipList.empty())
        ShowHead();
    else if (m_tipUI)
        m_tipUI->SetIsAct(false);
}

void TipMgr::Update() {
    // A dialog whose window has been destroyed comes back, or it would hold up the queue for good.
    if (!m_tipList.empty() && (updateExecute || !m_tipUI)) ShowHead();
}

void TipMgr::ShowHead() {
    m_tipUI = TipUI::AddUI();
    // Cleared even if no window came of it: m_tipUI is null then, which makes Update try again in
    // the next frame.
    updateExecute = false;
    if (m_tipUI) m_tipUI->ShowTip(m_tipList.front());
}

Ref<Node> TipMgr::Asker() const {
    const Ref<Widget> tapped = Engine::Exists() ? Engine::Get<WidgetSystem>().Clicking() : nullptr;
    if (!tapped) return nullptr;
    const Ref<Node> window = UIParent::WindowOf(tapped->GetNode());
    // A tap on the dialog itself would name the dialog as the asker. The answered one is still at
    // the front while its callback runs, so a second question asked from there gets the same owner
    // as the first.
    if (m_tipUI && window == Ref<Node>(m_tipUI->GetNode())) return Current() ? Current()->m_owner : nullptr;
    return window;
}

void TipMgr::GC() {
    TipUI::RemoveUI();
    Drop();
}

}  // namespace tamsel
