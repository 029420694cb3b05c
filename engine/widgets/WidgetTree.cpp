/*
 * Derives the tree of widgets from the tree of nodes, and walks it to paint, to clip and to find
 * what a ray hits. Link rebuilds the tree around a widget's top when the version has moved on:
 * LinkNode gathers the children, Adopt compares them with the former ones, and Number gives out
 * the drawing order. Painting and hit testing read these links without refreshing them, so callers
 * must link first; hit testing goes through children in the reverse of the painting order.
 */
#include "engine/widgets/WidgetTree.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Brush.h"

namespace engine {
namespace {

/// The orders between two widgets are left to the models and particles inside the first.
constexpr int64_t OrderStep = 1 << 16;
/// Outlines and shadows reach a little beyond a widget's rectangle.
constexpr float Overhang = 16;

uint64_t orderChanges = 0;

Bounds WorldBounds(const Node& node, const Rect& area) {
    return Bounds{Vec3(area.Min(), 0), Vec3(area.Max(), 0)}.Transformed(node.WorldMatrix());
}

bool OverlapInPlane(const Bounds& a, const Bounds& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

Rect OnScreen(const Camera& camera, const Node& node, const Rect& area) {
    Vec2 min(Unlimited), max(-Unlimited);
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec3 point = camera.WorldToScreen(node.TransformPoint({area.Min() + area.Size() * corner, 0}));
        if (point.z < camera.nearClip) return {};
        min = glm::min(min, Vec2(point));
        max = glm::max(max, Vec2(point));
    }
    return Rect::Between(min, max);
}

}  // namespace

Widget* WidgetTree::On(const Node& node) {
    // The last one counts, so that a widget added by code replaces a see-through one.
    const auto components = node.ComponentSpan();
    for (auto each = components.rbegin(); each != components.rend(); ++each)
        if (auto* widget = dynamic_cast<Widget*>(each->get()); widget && widget->IsAlive()) return widget;
    return nullptr;
}

uint64_t WidgetTree::Version() {
    return Node::TreeVersion() + orderChanges;
}

void WidgetTree::OrderChanged() {
    ++orderChanges;
}

Widget& WidgetTree::FindTop(Widget& widget) {
    Widget* top = &widget;
    // Nodes without a widget are passed over, so the climb goes to the root unless it meets a
    // canvas. A canvas inside another is therefore a top of its own.
    for (Ref<Node> at = widget.GetNode(); at && !top->IsCanvas(); at = at->Parent())
        if (Widget* found = On(*at)) top = found;
    return *top;
}

void WidgetTree::Link(Widget& widget) {
    // Linking may add see-through widgets and set layers, which changes the version once more.
    while (widget.links.version != Version()) {
        Widget& top = FindTop(widget);
        // Noted here as well as in LinkNode, because the walk does not reach a widget that another
        // on its node stands in for; without this the loop would not end.
        widget.links.version = Version();
        widget.links.top = &top;
        if (!widget.IsAlive() || On(widget.GetNode()) != &widget) widget.links.children = widget.links.byDepth = {};
        if (!top.IsAlive()) return;
        if (std::exchange(top.links.parent, nullptr)) top.InvalidateLayout();
        LinkNode(top.GetNode(), top);
        int next = 0;
        Number(top, next);
    }
}

Widget* WidgetTree::LinkNode(Node& node, Widget& top) {
    Widget* widget = On(node);
    if (widget && widget != &top && widget->IsCanvas()) return nullptr;
    if (top.IsCanvas() && node.Layer() != top.GetNode().Layer()) node.SetLayer(top.GetNode().Layer());

    static std::vector<Widget*> found;  // a stack that the recursion shares, so that linking allocates nothing
    // Entries before this index belong to callers still at work. If they have left 2, this node's
    // children start at index 2, and the resize to 2 below restores the stack.
    const size_t first = found.size();
    for (const auto& child : node.ChildSpan())
        if (Widget* below = LinkNode(*child, top)) found.push_back(below);
    // A gap between widgets is filled, so that the parent links run unbroken up to the top.
    if (!widget && found.size() > first) widget = &Widget::Of(node);
    if (!widget) return nullptr;

    Adopt(*widget, std::span(found).subspan(first));
    found.resize(first);
    widget->links.top = &top;
    widget->links.version = Version();
    return widget;
}

void WidgetTree::Adopt(Widget& parent, std::span<Widget* const> children) {
    std::vector<Widget*>& active = parent.links.children;
    bool changed = false;
    size_t count = 0;
    for (Widget* child : children) {
        if (child->links.parent.Get() != &parent) {
            child->links.parent = parent;
            child->box.slot = {};
            changed = true;
        }
        if (!child->GetNode().ActiveSelf()) continue;
        if (count == active.size()) active.push_back(nullptr);
        // The old list is overwritten in place to detect changes: if B leaves A, B, C, then C
        // replaces B and the count is 2 against 3.
        changed |= std::exchange(active[count++], child) != child;
    }
    if (changed || count != active.size()) parent.InvalidateLayout();
    active.resize(count);

    std::vector<Widget*>& byDepth = parent.links.byDepth;
    byDepth.clear();
    // Going in after its equals, a child keeps tree order within one depth: A, B, C with depths 0,
    // 1, 0 become A, C, B.
    for (Widget* child : active)
        byDepth.insert(std::ranges::upper_bound(byDepth, child->depth, {}, &Widget::depth), child);
}

void WidgetTree::Number(Widget& widget, int& next) {
    widget.links.order = next++;
    for (Widget* child : widget.links.byDepth) Number(*child, next);
}

Bounds WidgetTree::ClipWithin(const Widget& widget, const std::optional<Bounds>& outer) {
    Bounds clip = WorldBounds(widget.GetNode(), widget.ClipArea());
    if (!outer) return clip;
    for (const int axis : {0, 1}) {
        clip.min[axis] = std::max(clip.min[axis], outer->min[axis]);
        // Areas that do not meet give an empty clip instead of a reversed one: own 20 to 30 within
        // outer 0 to 10 becomes 20 to 20.
        clip.max[axis] = Clamp(outer->max[axis], clip.min[axis], std::max(clip.min[axis], clip.max[axis]));
    }
    return clip;
}

void WidgetTree::Paint(Widget& top, DrawList& list) {
    Brush brush(list, top.GetNode().Position());
    PaintBranch(top, brush, {}, {});
}

void WidgetTree::PaintBranch(Widget& widget, Brush& brush, Shading shading, std::optional<Bounds> clip) {
    shading.alpha *= widget.alpha;
    shading.grey |= widget.grey;
    widget.Shade(shading);
    if (shading.alpha <= 0) return;

    const Node& node = widget.GetNode();
    // This skips the widget's own picture but not its children, which may lie outside its
    // rectangle.
    const bool isClippedAway = clip && !widget.CoversScreen() &&
                               !OverlapInPlane(*clip, WorldBounds(node, Edges::All(-Overhang).Inset(widget.Area())));
    if (widget.Enabled() && !isClippedAway) {
        brush.Begin(node.WorldMatrix(), shading, {widget.links.order * OrderStep, clip});
        widget.Guard([&] { widget.Paint(brush); });
    }
    if (widget.clips) clip = ClipWithin(widget, clip);
    for (Widget* child : widget.links.byDepth) PaintBranch(*child, brush, shading, clip);
}

Placement WidgetTree::PlaceInside(Widget& widget, int sortDepth) {
    widget.UpdateLayout();
    // The middle of the widget's range: order 3 gives 196608 + 32768 + sortDepth, so a sortDepth
    // from -32768 to 32767 stays below the next widget's 262144.
    Placement placement{widget.links.order * OrderStep + OrderStep / 2 + sortDepth};
    for (const Widget* at = &widget; at; at = at->links.parent.Get())
        if (at->clips) placement.clip = ClipWithin(*at, placement.clip);
    return placement;
}

std::optional<Vec2> WidgetTree::Pierce(const Widget& widget, const Ray& ray) {
    const Mat4& toWorld = widget.GetNode().WorldMatrix();
    // Finds x and y along the widget's axes, and the way along the ray, at which plane and ray
    // meet. The determinant nears 0 when the ray runs along the plane or the widget is scaled to
    // almost nothing; a negative way lies behind the ray's start.
    const glm::mat3 axes(Vec3{toWorld[0]}, Vec3{toWorld[1]}, -ray.direction);
    if (std::abs(glm::determinant(axes)) < 1e-6f) return {};
    const Vec3 solution = glm::inverse(axes) * (ray.origin - Vec3(toWorld[3]));
    return solution.z >= 0 ? std::optional(Vec2(solution)) : std::nullopt;
}

Widget* WidgetTree::Hit(Widget& widget, const Ray& ray) {
    if (widget.alpha <= 0) return nullptr;
    const auto meets = [&](const Rect& area) {
        const auto point = Pierce(widget, ray);
        return point && area.Contains(*point);
    };
    // Children come first and from the top down, since they are drawn over the widget. Its clip
    // bars touches from them, not from itself.
    if (!widget.clips || meets(widget.ClipArea()))
        for (auto child = widget.links.byDepth.rbegin(); child != widget.links.byDepth.rend(); ++child)
            if (Widget* found = Hit(**child, ray)) return found;
    if (!widget.Enabled() || !widget.IsTouchable()) return nullptr;
    // The negative inset widens the area: a touchMargin of 8 accepts touches up to 8 units
    // outside.
    return widget.CoversScreen() || meets(Edges::All(-widget.touchMargin).Inset(widget.Area())) ? &widget : nullptr;
}

Rect WidgetTree::VisibleRect(Widget& widget) {
    const Ref<Camera> camera = widget.links.top->FindCamera();
    if (!camera || !camera->IsRunning()) return {};
    Rect visible = camera->ScreenRect();
    if (!widget.CoversScreen()) visible = visible.Intersection(OnScreen(*camera, widget.GetNode(), widget.Area()));
    for (const Widget* at = widget.links.parent.Get(); at; at = at->links.parent.Get())
        if (at->clips) visible = visible.Intersection(OnScreen(*camera, at->GetNode(), at->ClipArea()));
    return visible;
}

}  // namespace engine
