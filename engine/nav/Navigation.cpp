/*
 * Passes calls on to the one NavSystem: lookups, searches and Flush act at once, while Update and
 * Request only add to its lists.
 */
#include "engine/nav/Navigation.h"

#include "engine/nav/NavGrid.h"
#include "engine/nav/NavSystem.h"

namespace engine {

Vec3 Navigation::NearestWalkable(Vec3 point) {
    return NavSystem::Get().Nearest(point).point;
}

bool Navigation::IsWalkable(Vec3 point) {
    const NavSystem::Place place = NavSystem::Get().Nearest(point);
    // Height is left out, since the grid has its own. Exact comparison works because
    // WalkGrid::Nearest returns a walkable point unchanged.
    return place.grid && place.point.x == point.x && place.point.z == point.z;
}

Path Navigation::FindPath(Vec3 from, Vec3 to) {
    Path path;
    NavSystem::Get().FindPath(from, to, path);
    return path;
}

void Navigation::Update(const Bounds& area) {
    NavSystem::Get().updates.push_back(area);
}

void Navigation::Flush() {
    NavSystem::Get().ApplyUpdates();
}

void Navigation::Rescan() {
    for (NavGrid* grid : NavSystem::Get().grids) grid->Scan();
}

REGISTER_COMPONENT(PathSeeker);

void PathSeeker::Request(Vec3 from, Vec3 to, Answer answer) {
    start = from;
    target = to;
    pending = std::move(answer);
    // A seeker stands in the queue once at most; asking again swaps the request but keeps its
    // turn.
    if (!std::exchange(isQueued, true)) NavSystem::Get().queue.push_back(this);
}

}  // namespace engine
