#include "engine/nav/WalkGrid.h"

#include <algorithm>
#include <glm/glm.hpp>
#include <limits>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

using Cell = WalkGrid::Cell;
using Point = WalkGrid::Point;

constexpr float MaxCells = 4e6f;
constexpr float Never = std::numeric_limits<float>::infinity();
/// Keeps a clamped point off its cell's edge, so that rounding cannot put it into the neighbour. In cells.
constexpr float Inset = 0.01f;

constexpr Cell Sides[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr Cell Neighbours[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

float SquaredDistance(Point a, Point b) {
    return glm::dot(a - b, a - b);
}

/// The length of the best way by straight and diagonal steps over open ground, in cells.
constexpr float StepsBetween(Cell a, Cell b) {
    const Cell span = glm::abs(a - b);
    return float(std::max(span.x, span.y)) + 0.41421356f * float(std::min(span.x, span.y));
}

constexpr float StepLength[] = {1,
                                1,
                                1,
                                1,
                                StepsBetween({0, 0}, {1, 1}),
                                StepsBetween({0, 0}, {1, 1}),
                                StepsBetween({0, 0}, {1, 1}),
                                StepsBetween({0, 0}, {1, 1})};

}  // namespace

WalkGrid::WalkGrid(Point corner, Point size, float maxCellSize) : corner(corner) {
    const Point cells = glm::ceil(size / maxCellSize);
    if (!(maxCellSize > 0 && cells.x >= 1 && cells.y >= 1 && cells.x * cells.y <= MaxCells))
        throw Error("a walkable area of {} by {} cannot have cells of {}", size.x, size.y, maxCellSize);
    count = cells;
    cellSize = size / cells;
    walkable.assign(count.x * count.y, true);
    visits.resize(walkable.size());
    cameFrom.resize(walkable.size());
}

Cell WalkGrid::CellAt(Point point) const {
    // Written so that a coordinate that is not a number gives cell 0.
    const auto along = [](float cells, int limit) { return cells > 0 ? int(std::min(cells, float(limit - 1))) : 0; };
    const Point cells = (point - corner) / cellSize;
    return {along(cells.x, count.x), along(cells.y, count.y)};
}

bool WalkGrid::IsWalkable(Cell cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.x < count.x && cell.y < count.y && walkable[IndexOf(cell)];
}

void WalkGrid::SetWalkable(Cell cell, bool value) {
    if (std::exchange(walkable[IndexOf(cell)], value) != value) regions.clear();
}

Point WalkGrid::ClampInto(Cell cell, Point point) const {
    const Point center = CenterOf(cell), reach = cellSize * (0.5f - Inset);
    return glm::clamp(point, center - reach, center + reach);
}

/// Looks through ever wider square rings of cells, until no further ring can hold anything closer.
template <class Accept>
std::optional<Point> WalkGrid::NearestWhere(Point point, Accept accept) const {
    const Cell middle = CellAt(point);
    const float outside = SquaredDistance(point, glm::clamp(point, corner, corner + Point(count) * cellSize));
    std::optional<Point> best;
    float bestDistance = Never;
    const auto consider = [&](Cell cell) {
        if (!IsWalkable(cell) || !accept(cell)) return;
        const Point candidate = cell == middle && outside == 0 ? point : ClampInto(cell, point);
        if (const float distance = SquaredDistance(point, candidate); distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    };
    consider(middle);
    for (int ring = 1; ring < std::max(count.x, count.y); ++ring) {
        const float gap = float(ring - 1) * std::min(cellSize.x, cellSize.y);
        if (outside + gap * gap >= bestDistance) break;
        for (int i = -ring; i < ring; ++i)
            for (Cell offset : {Cell(i, -ring), Cell(ring, i), Cell(-i, ring), Cell(-ring, -i)})
                consider(middle + offset);
    }
    return best;
}

std::optional<Point> WalkGrid::Nearest(Point point) const {
    return NearestWhere(point, [](Cell) { return true; });
}

bool WalkGrid::IsClear(Point from, Point to) const {
    const Point start = (from - corner) / cellSize, span = (to - from) / cellSize;
    const Cell last = CellAt(to), step(span.x > 0 ? 1 : -1, span.y > 0 ? 1 : -1);
    Cell cell = CellAt(from);
    // The share of the line after which it leaves the current cell along an axis.
    const auto exitAlong = [&](int axis) {
        return cell[axis] == last[axis] ? Never : (float(cell[axis] + (step[axis] > 0)) - start[axis]) / span[axis];
    };
    while (IsWalkable(cell)) {
        if (cell == last) return true;
        const int axis = exitAlong(0) < exitAlong(1) ? 0 : 1;
        cell[axis] += step[axis];
    }
    return false;
}

WalkGrid::Outcome WalkGrid::FindPath(Point from, Point to, std::vector<Point>& corners) {
    corners.clear();
    const auto start = Nearest(from), wanted = Nearest(to);
    if (!start || !wanted) return Outcome::None;

    if (regions.empty()) {
        LabelRegions();
        FindSteps();
    }
    const Cell startCell = CellAt(*start);
    const auto isReachable = [&](Cell cell) { return regions[IndexOf(cell)] == regions[IndexOf(startCell)]; };
    bool isWhole = isReachable(CellAt(*wanted));
    const Point goal = isWhole ? *wanted : NearestWhere(to, isReachable).value_or(*start);

    corners.push_back(goal);
    if (!IsClear(*start, goal)) {
        const Cell reached = Search(startCell, CellAt(goal));
        if (reached != CellAt(goal)) {  // rounding put the goal's point into a cell that the search cannot reach
            corners.back() = CenterOf(reached);
            isWhole = false;
        }
        for (Cell cell = reached; cell != startCell; cell -= Neighbours[cameFrom[IndexOf(cell)]])
            corners.push_back(CenterOf(cell));
        corners.push_back(CenterOf(startCell));
    }
    corners.push_back(*start);
    std::ranges::reverse(corners);
    Straighten(corners);
    return isWhole ? Outcome::Whole : Outcome::Partial;
}

void WalkGrid::LabelRegions() {
    regions.assign(walkable.size(), 0);
    std::vector<Cell> pending;
    int label = 0;
    const auto claim = [&](Cell cell) {
        if (!IsWalkable(cell) || regions[IndexOf(cell)] != 0) return;
        regions[IndexOf(cell)] = label;
        pending.push_back(cell);
    };
    for (int index = 0; index < std::ssize(walkable); ++index) {
        label = index + 1;
        claim(CellOf(index));
        while (!pending.empty()) {
            const Cell cell = pending.back();
            pending.pop_back();
            for (Cell side : Sides) claim(cell + side);
        }
    }
}

/// A diagonal step needs both cells beside it free, or a walker would cut the corner between two blocked ones.
void WalkGrid::FindSteps() {
    steps.assign(walkable.size(), 0);
    for (int index = 0; index < std::ssize(walkable); ++index) {
        const Cell cell = CellOf(index);
        if (!walkable[index]) continue;
        for (size_t i = 0; i < std::size(Neighbours); ++i) {
            const Cell next = cell + Neighbours[i];
            if (IsWalkable(next) && IsWalkable({next.x, cell.y}) && IsWalkable({cell.x, next.y}))
                steps[index] |= 1 << i;
        }
    }
}

/// A* from a cell to another. It leaves the way in `cameFrom`, to be read backwards from the cell it returns: the
/// goal, or the visited cell closest to it if the goal cannot be reached. Each cell on that way was visited by this
/// search and was reached from one of lower cost, so the reading ends at the start.
Cell WalkGrid::Search(Cell start, Cell goal) {
    // Numbers run out after two billion searches: then every visit is forgotten.
    if (++search == 1u << 31) {
        std::ranges::fill(visits, Visit{});
        search = 1;
    }
    visits[IndexOf(start)] = {.search = search};
    open.assign(1, {0, IndexOf(start)});
    while (!open.empty()) {
        std::ranges::pop_heap(open, std::greater{});
        const int index = open.back().index;
        open.pop_back();
        if (index == IndexOf(goal)) return goal;
        if (!visits[index].closed) {
            visits[index].closed = true;
            Expand(index, goal);
        }
    }
    return ClosestVisited(goal);
}

Cell WalkGrid::ClosestVisited(Cell goal) const {
    int closest = 0;
    float best = Never;
    for (int index = 0; index < std::ssize(visits); ++index)
        if (const float distance = StepsBetween(CellOf(index), goal);
            visits[index].search == search && distance < best) {
            closest = index;
            best = distance;
        }
    return CellOf(closest);
}

void WalkGrid::Expand(int index, Cell goal) {
    // Overrating the rest a little settles ties towards the goal, which spares most of an open floor.
    constexpr float Eagerness = 1.01f;
    const Cell cell = CellOf(index);
    const float here = visits[index].cost;
    for (uint8_t i = 0, ways = steps[index]; ways != 0; ++i, ways >>= 1) {
        if (!(ways & 1)) continue;
        const Cell next = cell + Neighbours[i];
        const int nextIndex = IndexOf(next);
        const float cost = here + StepLength[i];
        Visit& visit = visits[nextIndex];
        if (visit.search == search && (visit.closed || visit.cost <= cost)) continue;
        visit = {.search = search, .cost = cost};
        cameFrom[nextIndex] = i;
        open.push_back({cost + StepsBetween(next, goal) * Eagerness, nextIndex});
        std::ranges::push_heap(open, std::greater{});
    }
}

/// Drops every point that a straight line can pass by, until the way is taut.
void WalkGrid::Straighten(std::vector<Point>& points) const {
    for (size_t before = 0; before != points.size();) {
        before = points.size();
        size_t kept = 0;
        for (size_t i = 1; i + 1 < points.size(); ++i)
            if (!IsClear(points[kept], points[i + 1])) points[++kept] = points[i];
        points[++kept] = points.back();
        points.resize(kept + 1);
    }
}

}  // namespace engine
