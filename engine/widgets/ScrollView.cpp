#include "engine/widgets/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Label.h"

namespace engine {

REGISTER_COMPONENT(ScrollView);
REGISTER_COMPONENT(ScrollBar);
REGISTER_COMPONENT(TextList);

namespace {

constexpr float WheelStep = 90;
/// A touch on content that moves faster than this stops it and presses nothing.
constexpr float CatchSpeed = 150;
/// Keeps the content off the edge of a background.
constexpr float FrameWidth = 3;
constexpr float ShortestThumb = 32;

}  // namespace

ScrollView::ScrollView() {
    layout.flow = Flow::Column;
    layout.align = Align::TopLeft;
    clips = true;
}

void ScrollView::Bind(Binder& bind) {
    Sprite::Bind(bind);
    BIND_PROPERTIES(bind, dragWhenFits);
    bind.Property("snap", motion.snap);
    BIND_SIGNALS(bind, onScroll, onDragFinished);
}

float ScrollView::ViewLength() {
    UpdateLayout();
    return ContentArea().Size()[*ScrollAxis()];
}

float ScrollView::Range() {
    UpdateLayout();
    return motion.Range();
}

void ScrollView::SetContentLength(std::optional<float> length) {
    if (std::exchange(contentLength, length) != length) InvalidateLayout();
}

void ScrollView::SetOffset(float offset) {
    UpdateLayout();
    motion.JumpTo(offset);
    InvalidateLayout();
    FollowMotion();
}

float ScrollView::Progress() {
    return Range() > 0 ? Clamp01(Offset() / Range()) : 0;
}

void ScrollView::ScrollTo(float offset) {
    UpdateLayout();
    motion.SpringTo(offset);
}

void ScrollView::ScrollIntoView(Widget& inside) {
    const Rect area = inside.LocalRect();
    const auto seen = [&](Vec2 point) {
        return GetNode().InverseTransformPoint(inside.GetNode().TransformPoint({point, 0}));
    };
    const Vec3 min = seen(area.Min()), max = seen(area.Max());
    const Rect view = ContentArea();
    const float before = IsHorizontal() ? view.x - min.x : max.y - view.Max().y;
    const float beyond = IsHorizontal() ? max.x - view.Max().x : view.y - min.y;
    ScrollTo(Offset() + (before > 0 ? -before : Clamp(beyond, 0, -before)));
}

void ScrollView::Update() {
    motion.Advance(Time::RealDelta());
    FollowMotion();
}

void ScrollView::FollowMotion() {
    if (std::exchange(reportedOffset, Offset()) == Offset()) return;
    InvalidateLayout();
    onScroll();
}

void ScrollView::OnDisable() {
    motion.Release();
    motion.JumpTo(motion.Destination());
    InvalidateLayout();
}

Vec2 ScrollView::ShiftContent(Vec2 extent) {
    const int axis = *ScrollAxis();
    motion.SetRange(contentLength.value_or(extent[axis]) - ContentArea().Size()[axis]);
    return IsHorizontal() ? Vec2(-Offset(), 0) : Vec2(0, Offset());
}

Rect ScrollView::ClipArea() const {
    return Edges::All(sprite && sprite.Frame()->IsSliced() ? FrameWidth : 0).Inset(Area());
}

bool ScrollView::TakesDrag(Vec2 travel) const {
    const int axis = *ScrollAxis();
    return (dragWhenFits || motion.Range() > 0) && std::abs(travel[axis]) >= std::abs(travel[1 - axis]);
}

void ScrollView::OnDragStart() {
    motion.Hold();
    Sprite::OnDragStart();
}

void ScrollView::OnDrag(Vec2 point, Vec2 step) {
    motion.Pull(IsHorizontal() ? -step.x : step.y);
    FollowMotion();
    Sprite::OnDrag(point, step);
}

void ScrollView::OnDragEnd() {
    motion.Release();
    onDragFinished();
    Sprite::OnDragEnd();
}

bool ScrollView::OnWheel(float notches) {
    if (Range() <= 0) return false;
    ScrollBy(-notches * (motion.snap > 0 ? motion.snap : WheelStep));
    return true;
}

bool ScrollView::CatchTouch() {
    const float speed = std::abs(motion.Speed());
    if (speed > 0) motion.Stop();
    return speed > CatchSpeed;
}

void ScrollBar::Bind(Binder& bind) {
    Sprite::Bind(bind);
    BIND_PROPERTIES(bind, thumb, thumbColor);
}

Ref<ScrollView> ScrollBar::View() const {
    const Ref<Node> parent = GetNode().Parent();
    if (!parent) return {};
    Ref<ScrollView> view = parent->GetComponent<ScrollView>();
    for (const auto& sibling : parent->ChildSpan())
        if (!view && sibling->ActiveSelf()) view = sibling->GetComponent<ScrollView>();
    return view;
}

bool ScrollBar::IsControl() const {
    const Ref<ScrollView> view = View();
    return view && view->Range() > 0;
}

void ScrollBar::Shade(Shading& shading) const {
    if (!IsControl()) shading.alpha = 0;
}

Rect ScrollBar::ThumbArea(ScrollView& view) const {
    const Rect track = ContentArea();
    Vec2 size = track.Size();
    float& length = size[!view.IsHorizontal()];
    length = std::min(length, std::max(ShortestThumb, length * view.ViewLength() / (view.ViewLength() + view.Range())));
    return Align{view.Progress(), 1 - view.Progress()}.Within(track, size);
}

void ScrollBar::Paint(Brush& brush) {
    Sprite::Paint(brush);
    if (const Ref<ScrollView> view = View(); view && thumb) brush.Sprite(*thumb.Frame(), ThumbArea(*view), thumbColor);
}

void ScrollBar::OnPress(bool down, Vec2 point) {
    if (const Ref<ScrollView> view = View(); view && down) {
        const Rect area = ThumbArea(*view);
        const int axis = !view->IsHorizontal();
        const bool isOnThumb = point[axis] >= area.Min()[axis] && point[axis] <= area.Max()[axis];
        grip = isOnThumb ? area.Center() - point : Vec2(0);
        MoveThumb(point + grip);
    }
    Sprite::OnPress(down, point);
}

void ScrollBar::OnDrag(Vec2 point, Vec2 step) {
    MoveThumb(point + grip);
    Sprite::OnDrag(point, step);
}

void ScrollBar::MoveThumb(Vec2 center) {
    const Ref<ScrollView> view = View();
    if (!view) return;
    const Rect track = ContentArea();
    const Vec2 fraction = (center - track.Center()) / glm::max(track.Size() - ThumbArea(*view).Size(), 1.f);
    view->SetProgress(0.5f + (view->IsHorizontal() ? fraction.x : -fraction.y));
}

void TextList::Bind(Binder& bind) {
    ScrollView::Bind(bind);
    bind.Property("fontSize", style.size);
    bind.Property("markup", style.markup);
    BindFontWeight(bind, style.weight);
    BIND_PROPERTIES(bind, textColor, maxParagraphs);
    bind.Field("paragraphs", paragraphs, Binder::Need::Optional);
}

void TextList::Add(std::string_view paragraph) {
    paragraphs.push_back(Node::Create("Paragraph", GetNode()));
    const Ref<Label> label = paragraphs.back()->AddComponent<Label>();
    label->EditStyle() = style;
    label->SetColor(textColor);
    label->SetAlign(layout.align);
    label->SetWidth(Length::Fill());
    label->SetText(paragraph);
    if (Count() <= maxParagraphs) return;
    if (paragraphs.front()) paragraphs.front()->DestroyNow();
    paragraphs.erase(paragraphs.begin());
}

void TextList::Clear() {
    for (const Ref<Node>& paragraph : std::exchange(paragraphs, {}))
        if (paragraph) paragraph->DestroyNow();
    SetOffset(0);
}

}  // namespace engine
