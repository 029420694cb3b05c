// A level rectangle of ground that can be walked wherever no obstacle stands.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/WalkGrid.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

class Collider;

/// It is centred on its node and lies at the node's height, along the world's axes and at no scale:
///
///     <NavGrid position="85 0 -115" size="800 330" cellSize="10" clearance="15" obstacles="Obstacle"/>
///
/// A cell is blocked if a walker at its centre would touch a collider, trigger or not, on one of the `obstacles`
/// layers. The grid scans itself when it is first used, and after that only where Navigation::Update asks.
class NavGrid final : public Component {
public:
    void Bind(Binder& bind) override;

    /// Changes to these take effect at the next Scan.
    Vec2 size{1000, 1000};
    float cellSize = 10;
    float clearance = 10;  ///< the walker's radius
    float stepHeight = 2;  ///< what is lower is walked over
    float headroom = 40;   ///< what is higher is walked under
    LayerMask obstacles{0};

    void Scan();
    /// Scans a box again, and the places that obstacles have left or moved to since they were last seen.
    void Rescan(const Bounds& area);

    /// The walkable point closest to any point, if there is one.
    std::optional<Vec3> Nearest(Vec3 point);
    /// The box, of no height, that it covers.
    Bounds Area();
    /// Fills `points` as WalkGrid::FindPath does.
    WalkGrid::Outcome FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& points);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Sighting {
        Ref<Collider> collider;
        Bounds bounds;
    };

    WalkGrid& Cells();
    Bounds WalkedSpace(const Bounds& area) const;
    template <class Visit>
    void ForEachCellNear(const Bounds& bounds, Visit visit);
    void ScanCells(const Bounds& area);

    WalkGrid cells;
    Bounds ground;
    bool isScanned = false;
    std::vector<Sighting> sightings;
    std::vector<WalkGrid::Point> corners;
};

}  // namespace engine
