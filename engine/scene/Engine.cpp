#include "engine/scene/Engine.h"

#include <malloc.h>

#include <cmath>

#include "engine/core/Background.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// After a long frame the fixed steps catch up this far and drop the rest, or slow frames would breed slower ones.
constexpr int MaxFixedSteps = 5;

Engine* current = nullptr;

/// Blocks from this size up are mapped apart, and go back to the system once freed. The pixels and meshes let go
/// after loading would otherwise leave holes in the heap that nothing of their size fills again; left to itself,
/// the allocator also raises this size to that of the largest block freed so far. It lies above the blocks of
/// 64 KB and a little that a software driver takes for each frame's triangles, over a hundred a frame: mapped apart,
/// each was mapped, filled by the kernel page by page and unmapped again in every frame.
constexpr int SeparateBlocks = 256 * 1024;
/// Free memory at the top of the heap goes back to the system only from this size up, so that what one frame lets
/// go serves the next. What loading lets go is given back all the same, when the drawing trims the heap after it.
constexpr int KeptOnTop = 64 * 1024 * 1024;

void ReturnLargeBlocks() {
    [[maybe_unused]] static const bool once =
        mallopt(M_MMAP_THRESHOLD, SeparateBlocks) && mallopt(M_TRIM_THRESHOLD, KeptOnTop);
}

template <class Call>
void TellRunning(Call call) {
    for (const auto& component : Node::SceneRoot().GetComponentsInChildren<Component>())
        if (component && component->IsRunning()) component->Guard([&] { call(*component); });
}

}  // namespace

Engine::Engine() : world(std::make_unique<World>()) {
    ReturnLargeBlocks();
    current = this;
    Time::Reset();
}

Engine::~Engine() {
    world->DestroyAll();
    while (!systems.empty()) {
        const auto last = std::move(systems.back().second);
        systems.pop_back();
    }
    Background::Abandon();
    world.reset();
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw Error("no engine is running");
    return *current;
}

bool Engine::Exists() {
    return current != nullptr;
}

void Engine::Step(double realSeconds) {
    Time::Advance(realSeconds);
    Background::Deliver();
    world->StartComponents();
    RunSystems(Phase::Input);
    RunFixedSteps();
    world->Tick(Component::UpdateTick);
    world->scheduler.ResumeWaiting();
    RunSystems(Phase::Tween);
    RunSystems(Phase::Animation);
    world->Tick(Component::LateTick);
    RunSystems(Phase::Simulation);
    world->DestroyDoomed();
    world->StartComponents();
    RunSystems(Phase::Layout);
    world->scheduler.ResumeAtFrameEnd();
    world->DestroyDoomed();
    world->FreeDead();
}

void Engine::StepFor(double realSeconds) {
    for (long frames = std::lround(realSeconds / Time::Step); frames > 0; --frames) Step();
}

void Engine::RunFixedSteps() {
    fixedTime = std::max(fixedTime, Time::Now() - MaxFixedSteps * Time::Step);
    // Half a step of tolerance gives a frame of about the usual length exactly one step.
    for (; fixedTime + Time::Step / 2 < Time::Now(); fixedTime += Time::Step) {
        world->Tick(Component::FixedTick);
        RunSystems(Phase::Physics);
    }
}

void Engine::RunSystems(Phase phase) {
    for (size_t i = 0; i < systems.size(); ++i) Guarded("engine", [&] { systems[i].second->Run(phase); });
}

void Engine::SetFocus(bool focus) {
    if (std::exchange(focused, focus) != focus) TellRunning([&](Component& c) { c.OnApplicationFocus(focus); });
}

void Engine::SetPaused(bool pause) {
    if (std::exchange(paused, pause) != pause) TellRunning([&](Component& c) { c.OnApplicationPause(pause); });
}

void Engine::Quit() {
    if (!std::exchange(quit, true)) TellRunning([](Component& c) { c.OnApplicationQuit(); });
}

void Engine::SetFrameRate(int rate) {
    frameRate = Clamp(rate, 1, 50);
}

System* Engine::FindSystem(const std::type_info& type) const {
    for (const auto& [known, system] : systems)
        if (known == &type) return system.get();
    for (const auto& [known, system] : systems)  // the slow comparison, for a type known to two libraries
        if (*known == type) return system.get();
    return nullptr;
}

System& Engine::Add(const std::type_info& type, std::unique_ptr<System> system) {
    return *systems.emplace_back(&type, std::move(system)).second;
}

}  // namespace engine
