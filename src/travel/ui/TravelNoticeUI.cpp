/*
 * Plays queued messages one after another, each sliding in, waiting and sliding out. The Note
 * calls append to a queue that the travel manager holds, and Update takes the front entry once
 * isFinish is set. PopUI then shows it and starts a timer; the timer or the close button leads to
 * PlayReverse, and OnFinish sets isFinish again for the next entry.
 */
#include "travel/ui/TravelNoticeUI.h"

#include "client/resource/EngineTools.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "ui/WindowKit.h"

namespace tamsel {
namespace {

/// Kept by the travel manager for the whole run, across boards.
std::deque<TravelNoticeParam>& Queue() {
    return TravelMgr::i().notices;
}

}  // namespace

REGISTER_COMPONENT(TravelNoticeUI);

void TravelNoticeUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, m_lblTitle, m_lblContent, m_lblonlyTxtContent, m_ttIcon, m_tween, m_objIconBox);
    BIND_HANDLERS(bind, OnCloseBtn, OnFinish);
}

void TravelNoticeUI::CacheUI() {
    if (!i()) AddUI();
}

void TravelNoticeUI::Note(const std::string& content) {
    if (content.empty()) return;
    Queue().push_back({{}, content, {}});
}

void TravelNoticeUI::Note(const std::string& content, const std::string& iconPath) {
    Queue().push_back({{}, content, iconPath});
}

void TravelNoticeUI::Note(const std::string& title, const std::string& content, const std::string& iconPath) {
    Queue().push_back({title, content, iconPath});
}

void TravelNoticeUI::ClearQueue() {
    // The manager's existence is tested first, because Queue() goes through its instance.
    if (TravelMgr::Exists()) Queue().clear();
}

bool TravelNoticeUI::IsAllDone() {
    const Ref<TravelNoticeUI> ui = i();
    // Both tests are needed: the queue is already empty while its last entry is still on screen.
    return !ui || (Queue().empty() && ui->isFinish);
}

void TravelNoticeUI::Start() {
    // The panel waits out of view.
    m_tween->ResetToBeginning();
    m_tween->GetNode().SetActive(false);
}

void TravelNoticeUI::Update() {
    if (!isFinish || Queue().empty()) return;
    // Cleared before the entry is shown, so that the next frame's Update leaves the queue alone
    // until OnFinish.
    isFinish = false;
    isReverse = false;
    // Moved into a local value, since pop_front destroys the element that a reference would point
    // to.
    const TravelNoticeParam param = std::move(Queue().front());
    Queue().pop_front();
    PopUI(param);
}

void TravelNoticeUI::PopUI(const TravelNoticeParam& param) {
    m_lblTitle->SetText(param.title);
    SetActive(m_lblTitle, !param.title.empty());
    const bool withIcon = !param.iconPath.empty();
    SetActive(m_objIconBox, withIcon);
    SetActive(m_lblContent, withIcon);
    SetActive(m_lblonlyTxtContent, !withIcon);
    (withIcon ? m_lblContent : m_lblonlyTxtContent)->SetText(param.content);
    if (withIcon) EngineTools::GetRes<Texture>(param.iconPath, "1", EngineTools::TextureCallBack(m_ttIcon));
    m_tween->GetNode().SetActive(true);
    m_tween->ResetToBeginning();
    m_tween->PlayForward();
    AudioFactory::i()->PlaySound("Audio/Sound/notice");
    // The time runs from the start of the slide in, not from its end, so the slide is part of it.
    Invoke(ShowSeconds, &TravelNoticeUI::PlayReverse);
}

void TravelNoticeUI::PlayReverse() {
    // An entry closed early takes its timer with it, or the timer would cut the next entry short.
    CancelInvokes();
    isReverse = true;
    m_tween->PlayReverse();
}

void TravelNoticeUI::OnCloseBtn() {
    // Closing works only while the panel rests in view: not during a slide, nor with no entry on
    // show.
    if (!m_tween->IsPlaying() && !isReverse && !isFinish) PlayReverse();
}

void TravelNoticeUI::OnFinish() {
    // Only the slide out ends an entry. A call with isReverse unset, as at the end of the slide
    // in, leaves it on screen.
    if (!isReverse) return;
    isFinish = true;
    m_tween->GetNode().SetActive(false);
}

}  // namespace tamsel
