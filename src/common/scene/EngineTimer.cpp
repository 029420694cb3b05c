/*
 * Raises Elapsed at a fixed interval from a routine that runs on a helper node. The first Start
 * builds that node; Stop keeps it, so a restart only begins a new routine with a full interval.
 */
#include "common/scene/EngineTimer.h"

#include "common/DebugTool.h"
#include "engine/scene/Node.h"

namespace tamsel {

void EngineTimer::Start() {
    if (m_state == TimerState::Started || disposed) return;
    m_state = TimerState::Started;
    if (!m_timerObj) {
        m_timerObj = Node::Create("_Timer");
        m_behaviour = m_timerObj->AddComponent<EngineTimerHost>();
    }
    ticking = m_behaviour->StartRoutine(UpdatePerFrame());
}

void EngineTimer::Stop() {
    if (m_state != TimerState::Started) return;
    m_state = TimerState::Stoped;
    if (m_behaviour) ticking.Stop();
}

void EngineTimer::Dispose() {
    // The flag is set first, so a repeated call ends here.
    if (std::exchange(disposed, true)) return;
    Stop();
    Destroy(m_timerObj);
    DebugTool::Log("释放托管资源");
}

Routine EngineTimer::UpdatePerFrame() {
    for (const float interval = m_fDelta;;) {  // a copy, since a listener may destroy the timer
        co_await Seconds(interval);
        Elapsed(interval);
    }
}

}  // namespace tamsel
