/*
 * Keeps a flat grid of the cells where a walker fits, found by testing a cylinder against nearby
 * colliders, and answers path and nearest-point queries from it. The first query after enabling
 * does the full scan; Rescan then repairs only parts of it. For that, `sightings` remembers the
 * bounds at which each collider was last seen. Points handed back lie at the height of the ground.
 */
#include "engine/nav/NavGrid.h"

#include "engine/nav/NavSystem.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Binder.h"

namespace engine {
namespace {

// The grid's y is the world's z.
WalkGrid::Point Flat(Vec3 point) {
    return {point.x, point.z};
}

}  // namespace

REGISTER_COMPONENT(NavGrid);

void NavGrid::Bind(Binder& bind) {
    BIND_PROPERTIES(bind, size, cellSize, clearance, stepHeight, headroom, obstacles);
}

void NavGrid::OnEnable() {
    // Forces a fresh scan, as the node or the obstacles may have changed in the meantime.
    isScanned = false;
    NavSystem::Get().grids.push_back(this);
}

void NavGrid::OnDisable() {
    std::erase(NavSystem::Get().grids, this);
}

WalkGrid& NavGrid::Cells() {
    if (!isScanned) Scan();
    return cells;
}

Bounds NavGrid::Area() {
    // Called for its side effect: the scan sets `ground`.
    Cells();
    return ground;
}

void NavGrid::Scan() {
    ground = Bounds::Around(GetNode().Position(), {size.x, 0, size.y});
    cells = WalkGrid(Flat(ground.min), size, cellSize);
    isScanned = true;
    sightings.clear();
    for (const Ref<Collider>& collider : Physics::CollidersNear(WalkedSpace(ground), obstacles))
        sightings.push_back({collider, collider->WorldBounds()});
    ScanCells(ground);
}

void NavGrid::Rescan(const Bounds& area) {
    // Nothing to repair yet; the first query will scan everything as it is then.
    if (!isScanned) return;
    ScanCells(area);
    for (const Ref<Collider>& collider : Physics::CollidersNear(WalkedSpace(area), obstacles))
        if (std::ranges::find(sightings, collider, &Sighting::collider) == sightings.end())
            sightings.push_back({collider, collider->WorldBounds()});

    // Callers name where a piece is now, and would leave a trail of blocked cells behind it.
    const auto isGone = [&](const Sighting& seen) {
        return !seen.collider || !seen.collider->IsRunning() || !obstacles.Has(seen.collider->GetNode().Layer());
    };
    // Every known collider is checked, not just those in the area. For one moved from x = 2 to x =
    // 20, the cells around 2 are tested again without it and then those around 20 with it.
    for (Sighting& seen : sightings) {
        if (isGone(seen)) {
            ScanCells(seen.bounds);
        } else if (const Bounds now = seen.collider->WorldBounds();
                   now.min != seen.bounds.min || now.max != seen.bounds.max) {
            ScanCells(std::exchange(seen.bounds, now));
            ScanCells(now);
        }
    }
    // Only now, since the loop still needed their last bounds to free the cells they had blocked.
    std::erase_if(sightings, isGone);
}

/// The space taken by walkers on all the cells that ForEachCellNear visits for a box.
Bounds NavGrid::WalkedSpace(const Bounds& area) const {
    // With clearance 0.3 and cells of 0.5 the margin is 1.5. Vertically, what stays below
    // stepHeight or above headroom is no obstacle.
    const float margin = 2 * std::max(clearance, cellSize) + cellSize;
    return {{area.min.x - margin, ground.min.y + stepHeight, area.min.z - margin},
            {area.max.x + margin, ground.min.y + headroom, area.max.z + margin}};
}

/// Visits at least the cells on which a walker could touch a box.
template <class Visit>
void NavGrid::ForEachCellNear(const Bounds& bounds, Visit visit) {
    const float margin = std::max(clearance, cellSize);
    const WalkGrid::Cell first = cells.CellAt(Flat(bounds.min) - margin),
                         last = cells.CellAt(Flat(bounds.max) + margin);
    for (int y = first.y; y <= last.y; ++y)
        for (int x = first.x; x <= last.x; ++x) visit(WalkGrid::Cell(x, y));
}

void NavGrid::ScanCells(const Bounds& area) {
    if (!WalkedSpace(area).Intersects(WalkedSpace(ground))) return;
    // All cells near the area are opened first, then blocked again where something stands. The
    // colliders come from the wider WalkedSpace, so that neighbours reaching into the opened cells
    // are not missed.
    ForEachCellNear(area, [&](WalkGrid::Cell cell) { cells.SetWalkable(cell, true); });

    // No narrower than a cell, or a thin wall could slip between two centres.
    const float width = std::max(2 * clearance, cellSize * 1.01f), height = ground.min.y + (stepHeight + headroom) / 2;
    // With stepHeight 0.4 and headroom 1.8 the cylinder is 1.4 tall and centred 1.1 above the
    // ground, so it spans exactly 0.4 to 1.8.
    Physics::Probe walker({.kind = Shape::Kind::Cylinder, .size = {width, headroom - stepHeight, width}});
    for (const Ref<Collider>& collider : Physics::CollidersNear(WalkedSpace(area), obstacles))
        ForEachCellNear(collider->WorldBounds(), [&](WalkGrid::Cell cell) {
            const WalkGrid::Point center = cells.CenterOf(cell);
            // The cheap check comes first: a cell blocked by one collider needs no test against
            // the others.
            if (cells.IsWalkable(cell) && walker.Overlaps(*collider, {center.x, height, center.y}))
                cells.SetWalkable(cell, false);
        });
}

std::optional<Vec3> NavGrid::Nearest(Vec3 point) {
    const auto nearest = Cells().Nearest(Flat(point));
    return nearest ? std::optional(Vec3(nearest->x, ground.min.y, nearest->y)) : std::nullopt;
}

WalkGrid::Outcome NavGrid::FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& points) {
    const WalkGrid::Outcome outcome = Cells().FindPath(Flat(from), Flat(to), corners);
    // Earlier contents are replaced, not added to.
    points.clear();
    for (const WalkGrid::Point& corner : corners) points.emplace_back(corner.x, ground.min.y, corner.y);
    return outcome;
}

}  // namespace engine
