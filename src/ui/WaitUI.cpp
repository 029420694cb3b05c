/*
 * Shows a cycling picture on top of the screen and takes it away by itself if nobody else does.
 * SetShow stamps the time and switches the node, OnEnable starts Spin, and Spin changes the
 * picture until the time since that stamp exceeds LongestWait.
 */
#include "ui/WaitUI.h"

#include "common/DebugTool.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Sprite.h"

namespace tamsel {
namespace {

constexpr char m_strPrefix[] = "loading";
constexpr int N_COUNT = 4;
constexpr float F_INTERVAL = 0.2f;
constexpr double LongestWait = 30;

}  // namespace

REGISTER_COMPONENT(WaitUI);

Ref<WaitUI> WaitUI::i() {
    const Ref<WaitUI> existing = TsWindow::i();
    return existing ? existing : AddUI();
}

void WaitUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, m_spWait);
}

void WaitUI::SetShow(bool bShow) {
    DebugTool::LogError("[WaitUI.SetShow] bShow : {}", bShow ? "True" : "False");
    // Showing it again while it is visible does not prolong the 30 seconds, since visibleTime
    // moves only on a real change.
    if (bShow == m_isShow()) return;
    visibleTime = Time::Real();
    m_nCurr = 0;
    GetNode().SetActive(bShow);
}

void WaitUI::OnEnable() {
    StartRoutine(Spin());
}

Routine WaitUI::Spin() {
    while (Time::Real() - visibleTime <= LongestWait) {
        ChangeSprite();
        co_await RealSeconds(F_INTERVAL);
    }
    SetShow(false);
}

void WaitUI::ChangeSprite() {
    // Stays within 1 to 4: 0 gives 1, 3 gives 4, and 4 gives 4 % 4 + 1 = 1.
    m_nCurr = m_nCurr % N_COUNT + 1;
    m_spWait->SetSprite(m_strPrefix + std::to_string(m_nCurr));
    m_spWait->SizeToPicture();
}

}  // namespace tamsel
