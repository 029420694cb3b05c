// Which cells of a flat rectangle can be walked, and the ways across them. It knows nothing of the scene.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

namespace engine {

/// Points are in the ground plane: their `y` is the world's z.
class WalkGrid {
public:
    using Point = glm::vec2;
    using Cell = glm::ivec2;

    WalkGrid() = default;
    /// Covers the rectangle exactly, with walkable cells no larger than `maxCellSize`.
    WalkGrid(Point corner, Point size, float maxCellSize);

    Cell Count() const { return count; }
    Point CellSize() const { return cellSize; }
    Point CenterOf(Cell cell) const { return corner + (Point(cell) + 0.5f) * cellSize; }
    /// The cell under a point, or the nearest one if the point lies outside.
    Cell CellAt(Point point) const;

    bool IsWalkable(Cell cell) const;
    void SetWalkable(Cell cell, bool value);

    /// The point itself if it is walkable, else the closest that is. Nothing if all cells are blocked.
    std::optional<Point> Nearest(Point point) const;

    /// Whether the straight line between two points crosses walkable cells only.
    bool IsClear(Point from, Point to) const;

    enum class Outcome { None, Partial, Whole };

    /// Fills `corners` with the ends and the turning points of a short way; there are at least two. An end that is not
    /// walkable moves to the nearest point that is. If `to` is cut off, the way is Partial and ends as near as it can.
    Outcome FindPath(Point from, Point to, std::vector<Point>& corners);

private:
    /// Eight bytes, so that a search over a crowded room reads as few cache lines as it can.
    struct Visit {
        uint32_t search : 31 = 0;  ///< the rest is valid only during the search with this number
        uint32_t closed : 1 = 0;
        float cost = 0;
    };
    struct Candidate {
        float estimate;
        int index;
        auto operator<=>(const Candidate&) const = default;
    };

    int IndexOf(Cell cell) const { return cell.y * count.x + cell.x; }
    Cell CellOf(int index) const { return {index % count.x, index / count.x}; }
    Point ClampInto(Cell cell, Point point) const;
    template <class Accept>
    std::optional<Point> NearestWhere(Point point, Accept accept) const;
    void LabelRegions();
    void FindSteps();
    Cell Search(Cell start, Cell goal);
    Cell ClosestVisited(Cell goal) const;
    void Expand(int index, Cell goal);
    void Straighten(std::vector<Point>& points) const;

    Point corner{}, cellSize{1};
    Cell count{};
    std::vector<uint8_t> walkable;
    std::vector<int> regions;  ///< equal for cells that are connected, 0 for blocked ones; empty when out of date
    /// For each cell, a bit for each of the Neighbours that can be stepped to from it; out of date with `regions`.
    std::vector<uint8_t> steps;

    std::vector<Visit> visits;
    std::vector<uint8_t> cameFrom;  ///< the step by which a visited cell was reached
    std::vector<Candidate> open;
    uint32_t search = 0;
};

}  // namespace engine
