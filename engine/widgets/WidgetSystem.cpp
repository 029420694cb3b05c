/*
 * Turns pointer, wheel, key and text events into calls on widgets, and brings all trees up to date
 * in the layout phase. A touch that begins on a widget becomes a Finger, which remembers what it
 * touched, pressed and drags until End removes it; At finds the widget for a screen point.
 * Handlers run in the middle of this and may close widgets or move the focus, which is why several
 * conditions are settled before a call or tested again after it.
 */
#include "engine/widgets/WidgetSystem.h"

#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/Roster.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/WidgetTree.h"

namespace engine {
namespace {

/// In design units: how far a finger may wander and still tap.
constexpr float DragThreshold = 10;
constexpr double LongPressSeconds = 0.6, DoubleClickSeconds = 0.35;

bool IsLive(const Ref<Widget>& widget) {
    return widget && widget->IsRunning() && widget->IsInteractable();
}

Vec2 LocalPoint(Widget& widget, Vec2 screenPoint) {
    return widget.FromScreen(screenPoint).value_or(Vec2(0));
}

}  // namespace

WidgetSystem::WidgetSystem() {
    Input::AddReceiver(*this, *this);
}

void WidgetSystem::Run(Phase phase) {
    if (phase == Phase::Input) WatchFingers();
    if (phase != Phase::Layout) return;
    WatchPointer();
    for (const Ref<Widget>& top : Tops()) {
        top->UpdateLayout();
        if (top->IsCanvas()) top->FindCamera();
    }
    GlyphAtlas::Shared().MakeRoom();
}

const std::vector<Ref<Widget>>& WidgetSystem::Tops() {
    // The version is noted before the pass, so linking that changes it causes another pass, until
    // the list fits the version noted.
    while (topsVersion != WidgetTree::Version()) {
        topsVersion = WidgetTree::Version();
        tops.clear();
        const auto& all = Roster<Widget>::All();  // linking may add to it
        for (size_t i = 0; i < all.size(); ++i) {
            Widget& widget = *all[i];
            if (!widget.IsRunning()) continue;
            WidgetTree::Link(widget);
            if (widget.links.top == &widget) tops.push_back(widget);
        }
    }
    return tops;
}

Ref<Widget> WidgetSystem::At(Vec2 screenPoint) {
    Widget* best = nullptr;
    std::pair<float, float> bestRank;
    for (const Ref<Widget>& top : Tops()) {
        const Ref<Camera> camera = top->FindCamera();
        if (!camera || !camera->IsRunning() || !camera->ScreenRect().Contains(screenPoint)) continue;
        top->UpdateLayout();
        Widget* hit = WidgetTree::Hit(*top, camera->ScreenRay(screenPoint));
        // A camera of greater depth wins; within one depth the nearer top does, as the distance is
        // negated: 3 away gives -3, which beats -5. On a tie the later top replaces the earlier.
        const std::pair rank(camera->depth, -camera->WorldToScreen(top->GetNode().Position()).z);
        if (!hit || (best && rank < bestRank)) continue;
        best = hit;
        bestRank = rank;
    }
    return best ? Receiver(*best) : nullptr;
}

/// A background within a button is part of the button; a window within a blocker is not part of the blocker.
Widget* WidgetSystem::Receiver(Widget& hit) {
    const Ref<Widget> receiver = Upwards(hit, [&](Widget& each) {
        return each.AnswersTouches() && each.IsTouchable() && (&each == &hit || !each.CoversScreen());
    });
    // If nobody answers, the hit widget itself keeps the touch, so a mere blocker still stops it.
    return receiver ? receiver.Get() : &hit;
}

template <class Test>
Ref<Widget> WidgetSystem::Upwards(Ref<Widget> widget, Test test) {
    if (widget) WidgetTree::Link(*widget);
    Widget* at = widget.Get();
    while (at && !(at->IsRunning() && test(*at))) at = at->links.parent.Get();
    return at;
}

bool WidgetSystem::OnPointer(const PointerEvent& event) {
    if (event.action == PointerAction::Down) return Begin(event);
    if (event.action == PointerAction::Hover) Hover(At(event.position));

    const auto finger = std::ranges::find(fingers, event.finger, &Finger::id);
    if (finger == fingers.end()) return false;
    // Moving comes before ending, so a release at a new point can still turn into a drag. The
    // position of a Cancel is ignored.
    if (event.action != PointerAction::Cancel && event.position != finger->last) Move(*finger, event.position);
    if (event.action != PointerAction::Move) End(event.finger, event.action == PointerAction::Up);
    return true;
}

bool WidgetSystem::Begin(const PointerEvent& event) {
    // A finger of the same id that has not ended is closed without a click, which keeps the ids in
    // the list unique.
    End(event.finger, false);
    const Ref<Widget> touched = At(event.position);
    if (touched != hovered) Hover({});
    if (focused && touched.Get() != focused.Get()) SetFocus({});
    if (!touched) return false;

    const bool isCaught = static_cast<bool>(Upwards(touched, [](Widget& each) { return each.CatchTouch(); }));
    // A widget that is held already is not pressed by a second finger, whose release would
    // otherwise end the first one's press. Such a finger is still listed and may drag.
    const bool presses = !isCaught && IsLive(touched) && !touched->pressed;
    fingers.push_back(
        {event.finger, event.position, event.position, Time::Real(), touched, presses ? touched : nullptr});
    if (presses) SetPressed(touched, true, event.position);
    return true;
}

void WidgetSystem::Move(Finger& finger, Vec2 position) {
    const Vec2 from = std::exchange(finger.last, position);
    // The threshold follows the canvas scale: at 2 pixels per unit it is 20 pixels. While no
    // widget takes the drag, each further move beyond it asks again.
    if (!finger.dragged && Distance(position, finger.start) > DragThreshold * Canvas::PixelsPerUnit())
        StartDrag(finger, position);
    if (!IsLive(finger.dragged)) return;
    const Vec2 point = LocalPoint(*finger.dragged, position);
    finger.dragged->OnDrag(point, point - LocalPoint(*finger.dragged, from));
}

void WidgetSystem::StartDrag(Finger& finger, Vec2 position) {
    finger.mayLongPress = false;
    finger.dragged = Upwards(finger.touched, [&](Widget& each) {
        const bool isFree = std::ranges::find(fingers, Ref(&each), &Finger::dragged) == fingers.end();
        return isFree && each.IsInteractable() && each.TakesDrag(position - finger.start);
    });
    if (!finger.dragged) return;
    finger.mayClick = false;
    // A drag by another widget takes the press away, as when a list scrolls under a button. If the
    // pressed widget itself is dragged, its press lasts until End.
    if (finger.pressed != finger.dragged) SetPressed(std::exchange(finger.pressed, nullptr), false, position);
    if (finger.dragged) finger.dragged->OnDragStart();
}

void WidgetSystem::End(int id, bool mayClick) {
    const auto found = std::ranges::find(fingers, id, &Finger::id);
    if (found == fingers.end()) return;
    const Finger finger = *found;
    fingers.erase(found);

    // Whether it is a click is settled before the release is announced, as the handlers of that
    // may move or close the widget.
    const bool clicks = mayClick && finger.mayClick && finger.pressed && At(finger.last) == finger.pressed;
    SetPressed(finger.pressed, false, finger.last);
    if (finger.dragged) finger.dragged->OnDragEnd();
    if (clicks && IsLive(finger.pressed)) Click(*finger.pressed);
}

void WidgetSystem::Click(Widget& widget) {
    const bool isDouble = lastClicked.Get() == &widget && Time::Real() - lastClickTime < DoubleClickSeconds;
    // After a double click the memory is cleared: of clicks at 0, 0.3 and 0.5 seconds, the second
    // is double and the third starts a new pair.
    lastClicked = isDouble ? nullptr : &widget;
    lastClickTime = Time::Real();
    const Ref<Widget> outer = std::exchange(clicking, &widget);
    widget.Guard([&] { widget.OnClick(); });
    if (isDouble && widget.IsRunning()) widget.onDoubleClick();
    clicking = outer;
}

void WidgetSystem::SetPressed(Ref<Widget> widget, bool down, Vec2 position) {
    if (!widget) return;
    widget->pressed = down;
    widget->Guard([&] { widget->OnPress(down, LocalPoint(*widget, position)); });
}

void WidgetSystem::Hover(Ref<Widget> widget) {
    if (widget == hovered) return;
    if (const Ref<Widget> former = std::exchange(hovered, widget)) {
        former->hovered = false;
        former->onHover(false);
    }
    if (!widget) return;
    widget->hovered = true;
    widget->onHover(true);
}

void WidgetSystem::WatchFingers() {
    for (Finger& finger : fingers) {
        if (finger.pressed && !IsLive(finger.pressed))
            SetPressed(std::exchange(finger.pressed, nullptr), false, finger.last);
        if (!finger.pressed || !finger.mayLongPress || Time::Real() - finger.since < LongPressSeconds) continue;
        finger.mayLongPress = false;
        // With a listener the long press takes the place of the click; without one, a long hold
        // still clicks.
        finger.mayClick = finger.pressed->onLongPress.IsEmpty();
        finger.pressed->onLongPress();
    }
}

/// Things also move, open and close under a mouse that lies still.
void WidgetSystem::WatchPointer() {
    // This can end a hover but not start one; that takes a pointer event.
    if (hovered && fingers.empty() && At(Input::PointerPosition()) != hovered) Hover({});
    if (focused && !focused->IsRunning()) SetFocus({});
    Input::SetTextEntry(focused ? std::optional(focused->VisibleRect()) : std::nullopt);
}

bool WidgetSystem::OnWheel(const WheelEvent& event) {
    const Ref<Widget> under = At(event.position);
    Upwards(under, [&](Widget& each) { return each.OnWheel(event.notches.y - event.notches.x); });
    return static_cast<bool>(under);
}

void WidgetSystem::SetFocus(Ref<TextInput> input) {
    if (input == focused) return;
    if (const Ref<TextInput> former = std::exchange(focused, input)) former->FocusChanged(false);
    // The former box's listeners may have moved the focus on, and then this one is not told that
    // it has it.
    if (input && input == focused) input->FocusChanged(true);
}

bool WidgetSystem::OnKey(const KeyEvent& event) {
    if (!focused) return false;
    if (event.down) focused->Press(event);
    // A key release is used up as well, though the box is not told of it.
    return true;
}

bool WidgetSystem::OnText(const TextEvent& event) {
    if (!focused) return false;
    focused->Type(event);
    return true;
}

}  // namespace engine
