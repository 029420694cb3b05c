/*
 * Runs routines as tasks, each with one current wait and a handle to its innermost coroutine. An
 * awaited routine becomes the innermost one and hands control back to its caller when it finishes.
 * ResumeDue picks the tasks whose wait is over, and Resume reports a failure of the outermost
 * routine through the host's guard. Stopping only sets `ended`, since a routine may stop itself
 * while it runs; Sweep frees the task later.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// Lets 0.1f, which is a little more than a tenth, end after five frames rather than six.
constexpr double Slack = 1e-5;

// Raised before use, so ids start at 1 and the 0 of an empty RoutineHandle matches no task.
uint64_t lastTaskId = 0;

bool OwnersAlive(const RoutineTask& task) {
    // Each routine in the chain of awaits may belong to a different object; an empty Life means
    // that it belongs to none.
    for (Routine::Handle routine = task.innermost; routine; routine = routine.promise().caller)
        if (const Life self = routine.promise().self; self != Life{} && !self.IsAlive()) return false;
    return static_cast<bool>(task.host);
}

bool IsDue(const RoutineTask& task, bool frameEnd) {
    using Kind = Wait::Kind;
    if (frameEnd != (task.wait.kind == Kind::FrameEnd)) return false;
    if (frameEnd) return true;
    // NextFrame waits for 0 seconds and would be due at once; this holds it back until the frame
    // number changes.
    if (task.waitFrame == Time::Frame()) return false;
    if (task.wait.kind == Kind::RealTime) return Time::Real() + Slack >= task.wait.until;
    return Time::Now() + Slack >= task.wait.until;
}

}  // namespace

std::coroutine_handle<> Routine::Return::await_suspend(Handle finished) noexcept {
    const promise_type& promise = finished.promise();
    if (!promise.caller) return std::noop_coroutine();
    // The finished routine leaves the chain first, so its own object no longer counts, only those
    // of its callers and the host.
    promise.task->innermost = promise.caller;
    if (promise.task->ended || !OwnersAlive(*promise.task)) {
        promise.task->ended = true;
        return std::noop_coroutine();
    }
    return promise.caller;
}

Routine::Handle Routine::await_suspend(Handle caller) {
    handle.promise().caller = caller;
    handle.promise().task = caller.promise().task;
    // Returning the handle starts the awaited routine right away.
    return handle.promise().task->innermost = handle;
}

void Routine::await_resume() const {
    if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
}

void Wait::await_suspend(Routine::Handle routine) const {
    routine.promise().task->wait = *this;
    routine.promise().task->waitFrame = Time::Frame();
}

Wait Seconds(float seconds) {
    return {Wait::Kind::GameTime, Time::Now() + seconds};
}

Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, Time::Real() + seconds};
}

Wait NextFrame() {
    return RealSeconds(0);
}

Wait EndOfFrame() {
    return {Wait::Kind::FrameEnd};
}

Routine Until(std::function<bool()> condition) {
    while (!condition()) co_await NextFrame();
}

bool RoutineHandle::IsRunning() const {
    return World::Exists() && World::Current().scheduler.FindRunning(id);
}

void RoutineHandle::Stop() const {
    if (IsRunning()) World::Current().scheduler.FindRunning(id)->ended = true;
}

RoutineHandle Scheduler::Start(Component& host, Routine routine, TaskKind kind) {
    const Routine::Handle handle = routine.handle;
    tasks.emplace_back(new RoutineTask{std::move(routine), handle, host, kind, ++lastTaskId});
    RoutineTask& task = *tasks.back();
    // Must be set before the first resume, since an await reaches the task through the promise.
    handle.promise().task = &task;
    if (OwnersAlive(task)) Resume(task);
    return RoutineHandle(task.id);
}

void Scheduler::Stop(const Component& host, TaskKind kind) {
    for (const auto& task : tasks)
        if (task->kind == kind && task->host.GetLife() == host.GetLife()) task->ended = true;
}

RoutineTask* Scheduler::FindRunning(uint64_t id) const {
    // Start appends rising ids and Sweep keeps the order, so the list can be searched by halves.
    const auto found = std::ranges::lower_bound(tasks, id, {}, [](const auto& task) { return task->id; });
    if (found == tasks.end() || (*found)->id != id || (*found)->ended || !OwnersAlive(**found)) return nullptr;
    return found->get();
}

void Scheduler::ResumeDue(bool frameEnd) {
    // The count is fixed first: a routine started during the pass has already run to its first
    // wait. An index stays valid when the list grows.
    for (size_t i = 0, count = tasks.size(); i < count; ++i) {
        RoutineTask& task = *tasks[i];
        task.ended = task.ended || !OwnersAlive(task);
        if (!task.ended && IsDue(task, frameEnd)) Resume(task);
    }
}

void Scheduler::Resume(RoutineTask& task) {
    Component& host = *task.host;  // its memory outlasts the frame even if the routine destroys it
    task.innermost.resume();
    if (!task.routine.handle.done()) return;
    task.ended = true;
    host.Guard([&] { task.routine.await_resume(); });
}

void Scheduler::Sweep() {
    // The locals of an unfinished routine are destroyed with it and may call back in here, so the list settles first.
    std::vector<std::unique_ptr<RoutineTask>> ended;
    for (auto& task : tasks)
        if (task->ended || !task->host) ended.push_back(std::move(task));
    // Moving out left null entries. The tasks themselves are destroyed with `ended` on return.
    std::erase(tasks, nullptr);
}

}  // namespace engine
