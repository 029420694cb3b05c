// Finding places and ways on the scene's NavGrids.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// A way over walkable ground: its two ends and the corners between them.
struct Path {
    std::vector<Vec3> points;  ///< at least two; none if there is no grid, or the ends lie on different ones
    bool isPartial = false;    ///< the target is cut off, and the way ends as near to it as one can get

    bool IsError() const { return points.empty(); }
};

namespace Navigation {

/// The walkable point closest to a point, its height counted too; the point itself if nothing is walkable.
Vec3 NearestWalkable(Vec3 point);
/// Whether the ground under a point is walkable, on the grid that is closest to it.
bool IsWalkable(Vec3 point);

/// Searches at once. Walkers use a PathSeeker, which spreads the searches of a crowd over several frames.
Path FindPath(Vec3 from, Vec3 to);

/// Has the grids look at a box again where an obstacle has come, moved or gone. That happens at the frame's end, after
/// nodes have been destroyed, or on Flush.
void Update(const Bounds& area);
void Flush();
/// Scans all grids afresh, at once.
void Rescan();

}  // namespace Navigation

/// Asks for one path at a time, and answers in a later frame.
class PathSeeker final : public Component {
public:
    using Answer = std::function<void(const Path&)>;

    /// Replaces a request that is still open, which is then never answered.
    void Request(Vec3 from, Vec3 to, Answer answer);
    void Cancel() { pending = nullptr; }
    bool IsBusy() const { return pending != nullptr; }

private:
    friend class NavSystem;

    Vec3 start{0}, target{0};
    Answer pending;
    bool isQueued = false;
};

}  // namespace engine
