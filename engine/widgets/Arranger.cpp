#include "engine/widgets/Arranger.h"

#include <cmath>

#include "engine/widgets/Canvas.h"

namespace engine {
namespace {

constexpr int X = 0, Y = 1;
/// Forgives the rounding in a width that was added up from the very things that must now fit into it.
constexpr float Slack = 0.01f;

}  // namespace

// One widget

void Arranger::Update(Widget& widget) {
    Widget& top = *widget.links.top;
    if (top.box.isStale || top.box.screen != Canvas::ScreenSize()) Arrange(top, Measure(top, {}));

    // Hidden branches take no room, but code may ask for their sizes all the same.
    for (Widget* at = &widget; at && at != &top; at = at->links.parent.Get()) {
        Widget* above = at->links.parent.Get();
        if (!above || at->GetNode().ActiveSelf()) continue;
        Update(*above);
        const Rect inner = above->ContentArea();
        Plan(*at, {inner.width, true});
        StretchHeight(*at, inner.height);
        Arrange(*at, at->seeThrough && above->layout.flow == Flow::Stack ? inner.Size() : at->box.planned);
        break;
    }
}

void Arranger::Forget(Widget& widget) {
    const Vec2 screen = Canvas::ScreenSize();
    if (std::exchange(widget.box.screen, screen) == screen) return;
    widget.box.measures = {};
    widget.box.isStale = true;
}

Vec2 Arranger::Measure(Widget& widget, Room room) {
    Forget(widget);
    Widget::Box& box = widget.box;
    for (const auto& known : box.measures)
        if (known && known->first == room) return known->second;
    const Vec2 size = MeasureAfresh(widget, room);
    box.measures[box.nextMeasure++ % box.measures.size()] = {room, size};
    return size;
}

Vec2 Arranger::MeasureAfresh(Widget& widget, Room room) {
    const LayoutStyle& style = widget.layout;
    const auto given = [&](int axis) -> std::optional<float> {
        const Length length = style.size[axis];
        if (length.kind == Length::OfScreen) return Canvas::ScreenSize()[axis] * length.value;
        return length.kind == Length::Units ? std::optional(length.value) : std::nullopt;
    };
    if (given(X) && !room.isExact) room = {*given(X), true};
    room.width = Limited(widget, X, room.width);

    Vec2 size = style.padding.Sum();
    if (!room.isExact || !given(Y)) size += widget.MeasureContent({std::max(0.f, room.width - size.x), room.isExact});
    return {room.isExact ? room.width : Limited(widget, X, size.x), Limited(widget, Y, given(Y).value_or(size.y))};
}

void Arranger::Arrange(Widget& widget, Vec2 size) {
    Forget(widget);
    if (!widget.box.isStale && widget.box.size == size) return;
    widget.box.size = size;
    widget.box.isStale = false;
    if (!widget.links.children.empty() || widget.ScrollAxis()) Arranger(widget).PlaceChildren();
}

// One child

Length Arranger::Wanted(const Widget& widget, int axis) {
    const Length own = widget.layout.size[axis];
    if (!widget.seeThrough || own.kind != Length::Auto) return own;
    const auto fills = [&](const Widget* child) { return Wanted(*child, axis).kind == Length::OfParent; };
    return std::ranges::any_of(widget.links.children, fills) ? Length::Fill() : own;
}

float Arranger::Limited(const Widget& widget, int axis, float length) {
    return std::max({0.f, widget.layout.minSize[axis], std::min(length, widget.layout.maxSize[axis])});
}

Vec2 Arranger::Outer(const Widget& widget) {
    return widget.box.planned + widget.layout.margin.Sum();
}

void Arranger::Plan(Widget& child, Room room) {
    const Length width = Wanted(child, X);
    const bool isShare = width.kind == Length::OfParent;
    const float available = std::max(0.f, room.width - child.layout.margin.Sum().x);
    child.box.planned =
        Measure(child, {isShare && room.isExact ? available * width.value : available, isShare && room.isExact});
}

void Arranger::StretchHeight(Widget& child, float available) {
    if (const Length height = Wanted(child, Y); height.kind == Length::OfParent)
        child.box.planned.y = Limited(child, Y, (available - child.layout.margin.Sum().y) * height.value);
}

void Arranger::Put(Widget& child, const Rect& space, Align align, glm::bvec2 along) {
    const LayoutStyle& style = child.layout;
    const Vec2 size = child.box.planned;
    const Vec2 slot =
        align.Within(style.margin.Inset(space), size).Min() + size * style.pivot.Fraction() + style.offset;

    // A place that has not changed is not enforced, which leaves code and tweens free to move the node.
    Node& node = child.GetNode();
    Vec3 position = node.LocalPosition();
    for (const int axis : {X, Y})
        if (along[axis] && std::exchange(child.box.slot[axis], slot[axis]) != slot[axis]) position[axis] = slot[axis];
    if (position != node.LocalPosition()) node.SetLocalPosition(position);
    Arrange(child, size);
}

// Rows and columns

float Arranger::Growth(const Widget& child, int axis) const {
    if (parent.ScrollAxis() == axis) return 0;
    return child.layout.grow > 0 ? child.layout.grow : Wanted(child, axis).IsFill();
}

float Arranger::LineLength(int axis) const {
    float length = 0, gap = 0;
    for (const Widget* child : Flowing()) length += std::exchange(gap, style.gap[axis]) + Outer(*child)[axis];
    return length;
}

/// The length at which every growing child's share is enough for it.
float Arranger::GrownLength(int axis) const {
    float length = LineLength(axis), shares = 0, perShare = 0;
    for (const Widget* child : Flowing()) {
        const float growth = Growth(*child, axis);
        if (growth == 0) continue;
        length -= child->box.planned[axis];
        shares += growth;
        perShare = std::max(perShare, child->box.planned[axis] / growth);
    }
    return length + shares * perShare;
}

void Arranger::Distribute(int axis, float length) {
    float shares = 0;
    for (Widget* child : Flowing()) {
        const float growth = Growth(*child, axis);
        shares += growth;
        if (growth > 0) child->box.planned[axis] = 0;
    }
    const float free = length - LineLength(axis);
    for (Widget* child : Flowing()) {
        const float growth = Growth(*child, axis);
        if (growth == 0) continue;
        const float share = Limited(*child, axis, free * growth / shares);
        child->box.planned = axis == X ? Measure(*child, {share, true}) : Vec2(child->box.planned.x, share);
    }
}

void Arranger::PlanRow(Room room) {
    const bool scrolls = parent.ScrollAxis() == X;
    Widget* widest = nullptr;
    for (Widget* child : Flowing()) {
        const bool isAuto = Wanted(*child, X).kind == Length::Auto, grows = Growth(*child, X) > 0;
        Plan(*child, isAuto && scrolls ? Room{} : Room{room.width, room.isExact && !grows});
        if (isAuto && !grows && (!widest || child->box.planned.x > widest->box.planned.x)) widest = child;
    }
    if (scrolls) return;
    Distribute(X, room.isExact ? room.width : std::min(room.width, GrownLength(X)));

    // In a row that is too full the widest child gives way, which is usually a text that can wrap or shrink.
    const float excess = LineLength(X) - room.width;
    if (widest && excess > Slack && excess < widest->box.planned.x) Plan(*widest, {Outer(*widest).x - excess});
}

// Grids

Arranger::Cells Arranger::PlanGrid(Room room) {
    Cells cells{0, style.cell.x};
    size_t count = 0;
    bool sharesWidth = false;
    for (Widget* child : Flowing()) {
        ++count;
        if (style.cell.x > 0) continue;
        Plan(*child, {room.width});
        cells.width = std::max(cells.width, Outer(*child).x);
        sharesWidth |= Wanted(*child, X).IsFill();
    }
    const float fitting = (room.width + style.gap.x + Slack) / std::max(1.f, cells.width + style.gap.x);
    cells.columns = style.columns > 0 ? style.columns : std::max(1.f, std::min(fitting, static_cast<float>(count)));
    if (sharesWidth && room.isExact) cells.width = (room.width + style.gap.x) / cells.columns - style.gap.x;
    for (Widget* child : Flowing()) Plan(*child, {cells.width, true});
    return cells;
}

/// Calls `visit(children, height)` from the top down.
template <class Visit>
void Arranger::ForEachGridRow(size_t columns, Visit visit) const {
    auto children = Flowing();
    for (auto begin = children.begin(); begin != children.end();) {
        const std::ranges::subrange row(begin, std::ranges::next(begin, columns, children.end()));
        float height = 0;
        for (const Widget* child : row) height = std::max(height, Outer(*child).y);
        visit(row, style.cell.y > 0 ? style.cell.y : height);
        begin = row.end();
    }
}

Vec2 Arranger::GridExtent(Cells cells) const {
    float height = 0, gap = 0;
    ForEachGridRow(cells.columns,
                   [&](auto, float rowHeight) { height += std::exchange(gap, style.gap.y) + rowHeight; });
    return {cells.columns * (cells.width + style.gap.x) - style.gap.x, height};
}

// All children

Vec2 Arranger::MeasureChildren(Room room) {
    if (style.flow == Flow::Grid) return GridExtent(PlanGrid(room));
    if (style.flow == Flow::Row)
        PlanRow(room);
    else
        for (Widget* child : Flowing()) Plan(*child, room);

    Vec2 extent(0);
    for (const Widget* child : Flowing()) extent = glm::max(extent, Outer(*child));
    if (style.flow == Flow::Row) extent.x = LineLength(X);
    if (style.flow == Flow::Column) extent.y = GrownLength(Y);
    return extent;
}

void Arranger::PlaceChildren() {
    const Rect inner = parent.ContentArea();
    switch (style.flow) {
        case Flow::Stack: PlaceStack(inner); break;
        case Flow::Row: PlaceLine(X, inner); break;
        case Flow::Column: PlaceLine(Y, inner); break;
        case Flow::Grid: PlaceGrid(inner); break;
    }
    for (Widget* child : parent.links.children)
        if (child->layout.anchor) PlaceAnchored(*child);
}

Rect Arranger::Position(Vec2 extent, const Rect& inner) {
    // What is too long for a scrolling widget starts at its left or top, however it is aligned.
    Align align = style.align;
    if (parent.ScrollAxis() == X && extent.x > inner.width) align.x = 0;
    if (parent.ScrollAxis() == Y && extent.y > inner.height) align.y = 1;
    const Vec2 min = align.Within(inner, extent).Min() + parent.ShiftContent(extent);
    return Rect::Between(min, min + extent);
}

void Arranger::PlaceStack(const Rect& inner) {
    for (Widget* child : Flowing()) {
        if (child->seeThrough && child->layout.size == decltype(style.size){}) {
            Arrange(*child, inner.Size());
            continue;
        }
        Plan(*child, {inner.width, true});
        StretchHeight(*child, inner.height);
        const auto isShare = [&](int axis) { return child->layout.size[axis].kind == Length::OfParent; };
        Put(*child, inner, child->layout.alignSelf.value_or(style.align), {isShare(X), isShare(Y)});
    }
}

void Arranger::PlaceLine(int axis, const Rect& inner) {
    MeasureChildren({inner.width, true});
    for (Widget* child : Flowing()) StretchHeight(*child, inner.height);
    if (axis == Y) Distribute(Y, inner.height);

    Vec2 extent = inner.Size();
    extent[axis] = LineLength(axis);
    const Rect line = Position(extent, inner);
    float along = 0;
    for (Widget* child : Flowing()) {
        const float length = Outer(*child)[axis];
        const Rect space = axis == X ? Rect{line.x + along, line.y, length, line.height}
                                     : Rect{line.x, line.Max().y - along - length, line.width, length};
        Put(*child, space, child->layout.alignSelf.value_or(style.align));
        along += length + style.gap[axis];
    }
}

void Arranger::PlaceGrid(const Rect& inner) {
    const Cells cells = PlanGrid({inner.width, true});
    const Rect block = Position(GridExtent(cells), inner);
    float top = block.Max().y;
    ForEachGridRow(cells.columns, [&](auto row, float height) {
        Rect cell{block.x, top - height, cells.width, height};
        for (Widget* child : row) {
            StretchHeight(*child, height);
            Put(*child, cell, child->layout.alignSelf.value_or(Align::Center));
            cell.x += cells.width + style.gap.x;
        }
        top -= height + style.gap.y;
    });
}

void Arranger::PlaceAnchored(Widget& child) {
    const Rect area = parent.Area();
    // A badge or a caption may well be wider than what it hangs on.
    Plan(child, Wanted(child, X).kind == Length::OfParent ? Room{area.width, true} : Room{});
    StretchHeight(child, area.height);
    Put(child, area, *child.layout.anchor);
}

}  // namespace engine
