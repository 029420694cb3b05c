// A repeating timer on game time, for objects that are no components.
#pragma once

#include "common/Engine.h"
#include "engine/scene/Component.h"

namespace tamsel {

enum class TimerState { Idle, Started, Stoped };

class EngineTimerHost final : public Component {};

/// A listener may stop, dispose of or destroy the timer.
class EngineTimer final : public Tracked {
public:
    explicit EngineTimer(float delta) : m_fDelta(delta) {}
    ~EngineTimer() override { Dispose(); }

    TimerState State() const { return m_state; }
    /// Does nothing while it runs, or once it is disposed of.
    void Start();
    void Stop();
    void Dispose();
    bool IsDisposed() const { return disposed; }

    /// Raised with the interval, after each.
    Event<float> Elapsed;

private:
    Routine UpdatePerFrame();

    float m_fDelta;
    TimerState m_state = TimerState::Idle;
    Ref<Node> m_timerObj;
    Ref<EngineTimerHost> m_behaviour;
    RoutineHandle ticking;
    bool disposed = false;
};

}  // namespace tamsel
