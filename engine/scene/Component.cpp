/*
 * Keeps the registry that makes components by name, and takes each component through its life.
 * Changes of state end in Refresh, which compares what should be running with what is and calls
 * handlers only for the difference; Finish goes through it too, so OnDisable comes before
 * OnDestroy. Routines and timed calls share the world's scheduler but have separate kinds, so
 * stopping one leaves the other.
 */
#include "engine/scene/Component.h"

#include <map>

#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

auto& Makers() {
    // Created on first use, because registrations run while statics are being initialized, in no
    // fixed order between files.
    static std::map<std::string, ComponentMaker, std::less<>> makers;
    return makers;
}

}  // namespace

bool RegisterComponent(std::string_view name, ComponentMaker maker) {
    if (!Makers().emplace(name, maker).second) throw Error("two components are registered as {}", name);
    return true;
}

ComponentMaker FindComponentMaker(std::string_view name) {
    const auto found = Makers().find(name);
    return found == Makers().end() ? nullptr : found->second;
}

void Component::SetEnabled(bool on) {
    enabled = on;
    Refresh();
}

void Component::Remove() {
    if (IsAlive()) World::Current().doomedComponents.push_back(this);
}

void Component::RemoveNow() {
    if (finishing) return;
    Finish();
    EndLife();
    node->ComponentRemoved();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (finishing || !node->IsActive()) return {};
    hostsRoutines = true;
    return World::Current().scheduler.Start(*this, std::move(routine), TaskKind::Routine);
}

void Component::StopAllRoutines() {
    if (std::exchange(hostsRoutines, false)) World::Current().scheduler.Stop(*this, TaskKind::Routine);
}

RoutineHandle Component::Schedule(float delay, float period, std::function<void()> call) {
    if (finishing) return {};
    return World::Current().scheduler.Start(*this, Repeat(delay, period, std::move(call)), TaskKind::Call);
}

Routine Component::Repeat(float delay, float period, std::function<void()> call) {
    Wait wait = Seconds(delay);
    const double step = std::round(period * 1e6) / 1e6;  // 0.1f is not a tenth, and the difference would add up
    do {
        co_await wait;
        Guard(call);
        // Keeps to the planned times, but a late call drops the missed ones: due at 1.0 with a
        // period of 0.1 and resumed at 1.35, it is next due at 1.35, not 1.1.
        wait.until = std::max(wait.until + step, Time::Now());
    } while (period > 0);
}

void Component::CancelInvokes() {
    World::Current().scheduler.Stop(*this, TaskKind::Call);
}

std::string Component::Describe() const {
    return fmt::format("{} ({})", node->Path(), TypeName(typeid(*this)));
}

void Component::Refresh() {
    if (!awake && !finishing && node->IsActive()) {
        awake = true;
        Guard([&] { Awake(); });
    }
    // Worked out after Awake, so a component that disables itself there gets no OnEnable.
    const bool run = awake && enabled && !finishing && node->IsActive();
    if (run == running) return;
    running = run;
    if (run) QueueStart();
    Guard([&] { run ? OnEnable() : OnDisable(); });
}

void Component::QueueStart() {
    if (!std::exchange(startQueued, true)) World::Current().starting.push_back(this);
}

void Component::Finish() {
    if (std::exchange(finishing, true)) return;
    Refresh();
    if (awake) Guard([&] { OnDestroy(); });
}

}  // namespace engine
