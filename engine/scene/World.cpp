/*
 * Holds the scene of the one running engine and takes its components from start through ticks to
 * their end. A Tick first lets StartComponents call what is due and fill the ticking lists, then
 * calls the components still running. Destruction has two stages: DestroyDoomed works through the
 * doomed lists, and FreeDead later releases the objects held in the dead lists.
 */
#include "engine/scene/World.h"

namespace engine {
namespace {

World* current = nullptr;

/// Empties a list to which `visit` may append.
template <class T, class Visit>
void Drain(std::vector<Ref<T>>& list, Visit visit) {
    // Goes by index and rereads the size, since an append may move the storage; appended entries
    // are visited in the same pass.
    for (size_t i = 0; i < list.size(); ++i)
        if (T* entry = list[i].Get()) visit(*entry);
    list.clear();
}

}  // namespace

World::World() : root(new Node("")) {
    if (current) throw Error("only one engine can run at a time");
    current = this;
    root->active = true;
}

World::~World() {
    DestroyAll();
    current = nullptr;
}

World& World::Current() {
    if (!current) throw Error("the scene is used while no engine is running");
    return *current;
}

bool World::Exists() {
    return current != nullptr;
}

void World::StartComponents() {
    Drain(starting, [&](Component& component) {
        component.startQueued = false;
        if (!component.running) return;
        // `started` outlasts a pause, so a component that runs again is listed for ticks without a
        // second Start.
        if (!std::exchange(component.started, true)) component.Guard([&] { component.Start(); });
        for (int tick = 0; tick < Component::TickCount; ++tick)
            if (component.ticks[tick].wanted && !std::exchange(component.ticks[tick].listed, true))
                ticking[tick].emplace_back(component);
    });
}

void World::Tick(Component::Tick tick) {
    static constexpr void (Component::*calls[])() = {&Component::FixedUpdate, &Component::Update,
                                                     &Component::LateUpdate};
    StartComponents();
    for (const Ref<Component>& entry : ticking[tick])
        if (Component* component = entry.Get(); component && component->running)
            component->Guard([&] { (component->*calls[tick])(); });
    // The assignment clears `listed` on the entries it removes, so that StartComponents can list
    // them again.
    std::erase_if(ticking[tick], [&](const Ref<Component>& entry) {
        return !entry || !(entry->ticks[tick].listed = entry->running && entry->ticks[tick].wanted);
    });
}

void World::DestroyDoomed() {
    while (!doomedComponents.empty() || !doomedNodes.empty()) {
        Drain(doomedComponents, [](Component& component) { component.RemoveNow(); });
        Drain(doomedNodes, [](Node& node) { node.DestroyNow(); });
    }
}

void World::FreeDead() {
    scheduler.Sweep();
    // Destructors may destroy further nodes.
    while (!deadComponents.empty() || !deadNodes.empty()) {
        // Destructors append to the emptied members, not to these locals. Components, declared
        // last, are freed before the nodes.
        const auto nodes = std::exchange(deadNodes, {});
        const auto components = std::exchange(deadComponents, {});
    }
}

void World::DestroyAll() {
    while (root->ChildCount() > 0) root->Child(root->ChildCount() - 1)->DestroyNow();
    FreeDead();
}

}  // namespace engine
