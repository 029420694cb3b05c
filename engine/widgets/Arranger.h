// Measures and places the children of one widget. Widths are settled first, since heights depend on them.
#pragma once

#include <ranges>

#include "engine/widgets/Widget.h"

namespace engine {

class Arranger {
public:
    /// Lays out whatever has changed in the widget's tree, whose links must be up to date.
    static void Update(Widget& widget);

    explicit Arranger(Widget& parent) : parent(parent), style(parent.layout) {}

    /// The extent of the children that are not anchored.
    Vec2 MeasureChildren(Room room);

private:
    struct Cells {
        size_t columns = 1;
        float width = 0;
    };

    static Vec2 Measure(Widget& widget, Room room);
    static Vec2 MeasureAfresh(Widget& widget, Room room);
    static void Arrange(Widget& widget, Vec2 size);
    static void Forget(Widget& widget);

    static Length Wanted(const Widget& widget, int axis);
    static float Limited(const Widget& widget, int axis, float length);
    /// The planned size with the margins around it.
    static Vec2 Outer(const Widget& widget);
    /// Plans a child for a width that includes its margins.
    static void Plan(Widget& child, Room room);
    static void StretchHeight(Widget& child, float available);
    static void Put(Widget& child, const Rect& space, Align align, glm::bvec2 along = glm::bvec2(true));

    auto Flowing() const {
        return parent.links.children | std::views::filter([](const Widget* child) { return !child->layout.anchor; });
    }
    float Growth(const Widget& child, int axis) const;
    float LineLength(int axis) const;
    float GrownLength(int axis) const;
    void Distribute(int axis, float length);

    void PlanRow(Room room);
    Cells PlanGrid(Room room);
    template <class Visit>
    void ForEachGridRow(size_t columns, Visit visit) const;
    Vec2 GridExtent(Cells cells) const;

    void PlaceChildren();
    /// Where content of that extent goes.
    Rect Position(Vec2 extent, const Rect& inner);
    void PlaceStack(const Rect& inner);
    void PlaceLine(int axis, const Rect& inner);
    void PlaceGrid(const Rect& inner);
    void PlaceAnchored(Widget& child);

    Widget& parent;
    const LayoutStyle& style;
};

}  // namespace engine
