/*
 * Works off two lists at fixed points of the frame: path requests in Input, changed boxes in
 * Layout. A request is thus searched on the grids as the last applied updates left them.
 */
#include "engine/nav/NavSystem.h"

#include <limits>

#include "engine/nav/NavGrid.h"

namespace engine {
namespace {

/// A count and not a time, so that a run can be replayed.
constexpr size_t SearchesPerFrame = 4;

}  // namespace

void NavSystem::Run(Phase phase) {
    if (phase == Phase::Input) AnswerRequests();
    if (phase == Phase::Layout) ApplyUpdates();
}

NavSystem::Place NavSystem::Nearest(Vec3 point) const {
    Place best{nullptr, point};
    float bestDistance = std::numeric_limits<float>::infinity();
    for (NavGrid* grid : grids) {
        const Bounds area = grid->Area();
        // A grid's points lie within its box, so with a point found 5 away, a box 8 away needs no
        // search. On a tie the earlier grid stays.
        if (Distance(point, glm::clamp(point, area.min, area.max)) >= bestDistance) continue;
        if (const auto nearest = grid->Nearest(point); nearest && Distance(point, *nearest) < bestDistance) {
            best = {grid, *nearest};
            bestDistance = Distance(point, *nearest);
        }
    }
    return best;
}

void NavSystem::FindPath(Vec3 from, Vec3 to, Path& result) const {
    result.points.clear();
    NavGrid* grid = Nearest(from).grid;
    // Ends on different grids skip the search, which leaves the points empty and isPartial false.
    const bool isOneGrid = grid && grid == Nearest(to).grid;
    result.isPartial = isOneGrid && grid->FindPath(from, to, result.points) == WalkGrid::Outcome::Partial;
}

void NavSystem::ApplyUpdates() {
    for (const Bounds& area : updates)
        for (NavGrid* grid : grids) grid->Rescan(area);
    updates.clear();
}

void NavSystem::AnswerRequests() {
    // Answers may ask again; those requests wait for a later frame.
    const size_t count = std::min(queue.size(), SearchesPerFrame);
    for (size_t i = 0; i < count; ++i) {
        // Copied, because an answer may push to the queue and so move its storage.
        const Ref<PathSeeker> seeker = queue[i];
        if (!seeker) continue;
        // Cleared before the answer runs, so that a Request made there queues the seeker again.
        seeker->isQueued = false;
        if (const PathSeeker::Answer answer = std::exchange(seeker->pending, nullptr))
            seeker->Guard([&] {
                FindPath(seeker->start, seeker->target, path);
                answer(path);
            });
    }
    queue.erase(queue.begin(), queue.begin() + std::ptrdiff_t(count));
}

}  // namespace engine
