/*
 * Sleeps until the pacer's next frame is due, handles events, then steps the engine as often as
 * the clock asks and draws at most one picture for all those steps.
 */
#include "engine/platform/MainLoop.h"

#include <chrono>
#include <thread>

#include "engine/platform/EventPump.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"

namespace engine {

void RunMainLoop(Engine& engine, Window& window, const FrameDrawn& drawn) {
    using Clock = std::chrono::steady_clock;
    using Duration = std::chrono::duration<double>;

    EventPump events(engine, window);
    FramePacer pacer;
    ProcessorBudget budget;
    PictureCost cost;
    const Clock::time_point start = Clock::now();
    while (!engine.HasQuit()) {
        std::this_thread::sleep_until(start + Duration(pacer.Next()));
        events.Pump();
        const double length = 1.0 / engine.FrameRate();
        const double now = Duration(Clock::now() - start).count();
        const int frames = pacer.FramesDue(now, length);
        // A quit from an event or a step also ends the catching up.
        for (int i = 0; i < frames && !engine.HasQuit(); ++i) engine.Step(length);
        // The budget is asked last, and only for a picture that is otherwise due. It counts from
        // its previous call, so the time between is still taken in.
        if (frames == 0 || events.IsMinimised() || !cost.IsDue(now) || !budget.Allows(now, ProcessorSeconds()))
            continue;
        if (!window.DrawIfChanged()) {
            cost.Unchanged();
            continue;
        }
        Graphics::SetSceneScale(cost.Drawn(now, ProcessorSeconds(), Graphics::SceneScale()));
        if (drawn) drawn();
    }
}

}  // namespace engine
