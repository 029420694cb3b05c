// The system behind Navigation.h: it knows the grids, and works off updates and requests.
#pragma once

#include <vector>

#include "engine/nav/Navigation.h"
#include "engine/scene/Engine.h"

namespace engine {

class NavGrid;

class NavSystem final : public System {
public:
    static NavSystem& Get() { return Engine::Get<NavSystem>(); }

    void Run(Phase phase) override;

    struct Place {
        NavGrid* grid = nullptr;
        Vec3 point;
    };
    /// Without a grid, the point as it was given.
    Place Nearest(Vec3 point) const;
    void FindPath(Vec3 from, Vec3 to, Path& result) const;
    void ApplyUpdates();

    std::vector<NavGrid*> grids;
    std::vector<Bounds> updates;
    std::vector<Ref<PathSeeker>> queue;

private:
    void AnswerRequests();

    Path path;
};

}  // namespace engine
