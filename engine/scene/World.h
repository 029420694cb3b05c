// The scene's own bookkeeping: the tree, who is due to start, tick or die, and the routines. Internal to the scene.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

namespace engine {

class World {
public:
    World();
    ~World();

    /// Throws if no Engine exists.
    static World& Current();
    static bool Exists();

    /// Calls Start where it is due, and enters the running components in the lists of ticks.
    void StartComponents();
    void Tick(Component::Tick tick);
    void DestroyDoomed();
    /// Frees what has been destroyed. No call-back may be running.
    void FreeDead();
    void DestroyAll();

    std::unique_ptr<Node> root;
    Scheduler scheduler;
    std::vector<Ref<Component>> starting, doomedComponents;
    std::vector<Ref<Node>> doomedNodes;
    std::vector<std::unique_ptr<Node>> deadNodes;
    std::vector<std::unique_ptr<Component>> deadComponents;

private:
    std::vector<Ref<Component>> ticking[Component::TickCount];
};

}  // namespace engine
