// The tree that widgets form among the nodes, and the walks through it: to draw, and to find what a ray meets.
#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

class WidgetTree {
public:
    /// The node's widget, or nullptr.
    static Widget* On(const Node& node);

    /// Changes whenever links may have gone out of date.
    static uint64_t Version();
    static void OrderChanged();
    /// Brings the links of the widget's whole tree up to date. All that follows relies on them.
    static void Link(Widget& widget);

    static void Paint(Widget& top, DrawList& list);
    /// For a model or particles inside the widget: after the widget itself, before its children.
    static Placement PlaceInside(Widget& widget, int sortDepth);

    /// Where the ray meets the widget's plane, in the widget's space.
    static std::optional<Vec2> Pierce(const Widget& widget, const Ray& ray);
    /// The frontmost touchable widget on the ray, or nullptr.
    static Widget* Hit(Widget& widget, const Ray& ray);
    static Rect VisibleRect(Widget& widget);

private:
    static Widget& FindTop(Widget& widget);
    static Widget* LinkNode(Node& node, Widget& top);
    static void Adopt(Widget& parent, std::span<Widget* const> children);
    static void Number(Widget& widget, int& next);
    static void PaintBranch(Widget& widget, Brush& brush, Shading shading, std::optional<Bounds> clip);
    static Bounds ClipWithin(const Widget& widget, const std::optional<Bounds>& outer);
};

}  // namespace engine
