/*
 * Reading a size, rectangle or screen place here first links the widget into its tree and updates
 * the layout, while writing a layout value just marks the widget and its ancestors stale.
 * WidgetTree does the walks over the tree and Arranger the sizes; the methods here decide when
 * those run. Drawing is left to the top of a tree, which paints all below it.
 */
#include "engine/widgets/Widget.h"

#include "engine/render/Camera.h"
#include "engine/render/Roster.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Arranger.h"
#include "engine/widgets/WidgetSystem.h"
#include "engine/widgets/WidgetTree.h"

namespace engine {

REGISTER_COMPONENT(Widget);

namespace {

void BindLayout(Binder& bind, LayoutStyle& layout) {
    bind.Property("size", layout.size);
    bind.Property("width", layout.size[0]);
    bind.Property("height", layout.size[1]);
    bind.Property("minWidth", layout.minSize.x);
    bind.Property("minHeight", layout.minSize.y);
    bind.Property("maxWidth", layout.maxSize.x);
    bind.Property("maxHeight", layout.maxSize.y);
    bind.Property("grow", layout.grow);
    bind.Property("margin", layout.margin);
    bind.Property("alignSelf", layout.alignSelf);
    bind.Property("anchor", layout.anchor);
    bind.Property("offset", layout.offset);
    bind.Property("pivot", layout.pivot);
    bind.Enum("layout", layout.flow,
              {{"stack", Flow::Stack}, {"row", Flow::Row}, {"column", Flow::Column}, {"grid", Flow::Grid}});
    bind.Property("padding", layout.padding);
    bind.Property("gap", layout.gap);
    bind.Property("align", layout.align);
    bind.Property("columns", layout.columns);
    bind.Property("cell", layout.cell);
}

}  // namespace

Widget::Widget() {
    Roster<Widget>::Add(this);
}

Widget::~Widget() {
    Roster<Widget>::Remove(this);
}

void Widget::Bind(Binder& bind) {
    BindLayout(bind, layout);
    BIND_PROPERTIES(bind, color, alpha, grey, depth, touchMargin);
    bind.Property("clip", clips);
    bind.Enum("touch", touch, {{"auto", Touch::Auto}, {"on", Touch::On}, {"off", Touch::Off}});
    bind.State(seeThrough);
    BIND_SIGNALS(bind, onClick, onDoubleClick, onLongPress, onPress, onHover, onDragStart, onDrag, onDragEnd);
}

Widget& Widget::Of(Node& node) {
    if (Widget* widget = WidgetTree::On(node)) return *widget;
    return *node.AddComponent<Widget>([](Widget& added) { added.seeThrough = true; });
}

void Widget::OnEnable() {
    Engine::Get<WidgetSystem>();
}

Vec2 Widget::Size() {
    UpdateLayout();
    return box.size;
}

void Widget::SetSize(Vec2 units) {
    SetWidth(units.x);
    SetHeight(units.y);
}

void Widget::SetWidth(Length width) {
    // An equal value leaves the layout fresh, so code may set the same width again and again.
    if (layout.size[0] != width) EditLayout().size[0] = width;
}

void Widget::SetHeight(Length height) {
    if (layout.size[1] != height) EditLayout().size[1] = height;
}

// The marking comes before the caller's write, which works because arranging waits for the next
// update. A reference that is kept and written after that update changes the style without making
// anything stale, so fetch it anew.
LayoutStyle& Widget::EditLayout() {
    InvalidateLayout();
    return layout;
}

void Widget::InvalidateLayout() {
    // Ancestors go stale too, since their measured sizes may rest on this one. The parents are
    // those of the last linking.
    for (Widget* at = this; at; at = at->links.parent.Get()) {
        at->box.isStale = true;
        at->box.measures = {};
    }
}

void Widget::UpdateLayout() {
    // Linking comes first: it can change the children and mark boxes stale, which the arranging
    // must then see.
    WidgetTree::Link(*this);
    Arranger::Update(*this);
}

void Widget::Reposition() {
    WidgetTree::Link(*this);
    for (Widget* child : links.children) child->box.slot = {};
    InvalidateLayout();
    UpdateLayout();
}

Vec2 Widget::MeasureContent(Room room) {
    return Arranger(*this).MeasureChildren(room);
}

bool Widget::HasFlowingChildren() const {
    return std::ranges::any_of(links.children, [](const Widget* child) { return !child->layout.anchor; });
}

Rect Widget::Area() const {
    return layout.pivot.Within({}, box.size);
}

Rect Widget::LocalRect() {
    UpdateLayout();
    return Area();
}

Rect Widget::VisibleRect() {
    UpdateLayout();
    return IsShown() ? WidgetTree::VisibleRect(*this) : Rect{};
}

std::optional<Vec2> Widget::FromScreen(Vec2 point) {
    UpdateLayout();
    // The top is known here because UpdateLayout has linked the widget; its camera serves the
    // whole tree.
    const Ref<Camera> camera = links.top->FindCamera();
    return camera ? WidgetTree::Pierce(*this, camera->ScreenRay(point)) : std::nullopt;
}

Ref<Camera> Widget::FindCamera() {
    return Camera::ForLayer(GetNode().Layer());
}

void Widget::SetDepth(int value) {
    // Setting the same depth again must not count as a change, because a new version makes the
    // trees link and number themselves afresh.
    if (std::exchange(depth, value) != value) WidgetTree::OrderChanged();
}

bool Widget::IsShown() {
    WidgetTree::Link(*this);
    // One faded ancestor is enough to hide it, so each alpha is tested by itself and none are
    // multiplied.
    for (const Widget* at = this; at; at = at->links.parent.Get())
        if (at->alpha <= 0) return false;
    return IsRunning();
}

bool Widget::AnswersTouches() const {
    const auto anyListens = [](const auto&... events) { return (!events.IsEmpty() || ...); };
    return IsControl() ||
           anyListens(onClick, onDoubleClick, onLongPress, onPress, onHover, onDragStart, onDrag, onDragEnd);
}

bool Widget::IsTouchable() const {
    return touch == Touch::Auto ? IsSolid() || AnswersTouches() : touch == Touch::On;
}

void Widget::OnPress(bool down, Vec2) {
    onPress(down);
}

bool Widget::TakesDrag(Vec2) const {
    return !onDrag.IsEmpty() || !onDragStart.IsEmpty() || !onDragEnd.IsEmpty();
}

void Widget::Draw(DrawList& list) {
    WidgetTree::Link(*this);
    // Each widget is a Drawable, but the top paints for its whole tree, so the others stop here. A
    // canvas also ignores the lists of cameras other than its own.
    if (links.top != this || (IsCanvas() && FindCamera().Get() != &list.GetCamera())) return;
    UpdateLayout();
    WidgetTree::Paint(*this, list);
}

Placement Widget::Place(int sortDepth) const {
    return WidgetTree::PlaceInside(const_cast<Widget&>(*this), sortDepth);
}

}  // namespace engine
