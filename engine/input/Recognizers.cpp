/*
 * Turns the presses, holds and lifts that Touches hands out into gesture events for the listeners
 * on the node. The one-finger recognisers work from a gesture whose selection was picked at the
 * press, while FingerDetector picks anew in each call. Many tests lean on two facts kept by
 * Touches: `reach` never shrinks, and `alone` never becomes true again during a touch.
 */
#include "engine/input/Recognizers.h"

#include <ranges>

#include "engine/core/Time.h"
#include "engine/scene/Binder.h"

namespace engine {
namespace {

/// A slow finger does not move in every frame, so a motion ends only after this long.
constexpr double RestSeconds = 0.15;

}  // namespace

REGISTER_COMPONENT(FingerDetector);
REGISTER_COMPONENT(TapRecognizer);
REGISTER_COMPONENT(LongPressRecognizer);
REGISTER_COMPONENT(DragRecognizer);
REGISTER_COMPONENT(SwipeRecognizer);
REGISTER_COMPONENT(PinchRecognizer);
REGISTER_COMPONENT(PointCloudRecognizer);

// A listener may switch a recogniser off from inside any event, so each of them updates its state before it raises.

void FingerDetector::OnPress(const Finger& finger) {
    // The pick is not stored, so the first OnHold finds nothing hovered before and reports the
    // object under the finger as newly entered.
    states[finger.index] = {};
    Raise(&GestureListener::OnFingerDown, FingerEvent{GestureOf(finger, PickAt(finger.position))});
}

void FingerDetector::OnHold(const Finger& finger) {
    const auto found = states.find(finger.index);
    // A finger that went down while this was switched off has no state and stays ignored until its
    // next press.
    if (found == states.end()) return;
    const State before = found->second;
    State now{PickAt(finger.position), before.lastMove};
    const bool moved = finger.delta != Vec2(0);
    if (moved) now.lastMove = Time::Real();
    // If the last move was at 10.00 s, a frame at 10.10 s still counts as moving, and one at 10.16
    // s clears this and raises Ended below.
    if (now.lastMove && Time::Real() - *now.lastMove > RestSeconds) now.lastMove.reset();
    // Stored before any event goes out, because a listener may trigger OnDisable, which empties
    // the map. From here on `found` may dangle, so only the local copies are used.
    found->second = now;

    Hover(finger, before.hovered, now.hovered);
    if (moved) Move(finger, now.hovered, before.lastMove ? GesturePhase::Updated : GesturePhase::Started);
    if (before.lastMove && !now.lastMove) Move(finger, now.hovered, GesturePhase::Ended);
}

void FingerDetector::OnLift(const Finger& finger) {
    // Taking the state out of the map first keeps it valid if a listener switches this off.
    // Listeners then hear the end of the motion, the leaving of the object and the lift, in that
    // order.
    const auto state = states.extract(finger.index);
    if (!state) return;  // it went down before this scene was there
    const Pick pick = PickAt(finger.position);
    if (state.mapped().lastMove) Move(finger, pick, GesturePhase::Ended);
    Hover(finger, state.mapped().hovered, {});
    Raise(&GestureListener::OnFingerUp, FingerEvent{GestureOf(finger, pick)});
}

void FingerDetector::Hover(const Finger& finger, const Pick& from, const Pick& to) const {
    // Only the nodes are compared, so sliding across one object raises nothing. The old object is
    // left before the new one is entered.
    if (from.node == to.node) return;
    if (from.node) Raise(&GestureListener::OnFingerHover, FingerHoverEvent{{GestureOf(finger, from)}, false});
    if (to.node) Raise(&GestureListener::OnFingerHover, FingerHoverEvent{{GestureOf(finger, to)}, true});
}

void FingerDetector::Move(const Finger& finger, const Pick& pick, GesturePhase phase) const {
    Raise(&GestureListener::OnFingerMove, FingerMotionEvent{{GestureOf(finger, pick)}, phase});
}

void TapRecognizer::Bind(Binder& bind) {
    BIND_PROPERTIES(bind, maxDuration, doubleTapInterval, doubleTapDistance);
}

void TapRecognizer::End(const Finger& finger, const Gesture& gesture) {
    // Taken out whatever follows, so a drag or an overlong press between two taps breaks the pair.
    const std::optional<Tap> first = std::exchange(firstTap, std::nullopt);
    // Reach is the farthest slip, not the final one: a finger that wanders off and comes back is
    // no tap.
    if (finger.cancelled || !finger.alone || finger.reach > ToPixels(TouchSlop) || gesture.elapsed > maxDuration)
        return;

    // A tap that closes a window does not pair up with the next one on the scene behind it.
    const bool second = first && first->onWidget == finger.beganOnWidget &&
                        Time::Real() - first->time <= doubleTapInterval &&
                        Distance(first->position, finger.position) <= ToPixels(doubleTapDistance);
    // A second tap is not kept as a first one, so four quick taps give two double taps, not three.
    // The second tap of a pair raises OnTap as well as OnDoubleTap.
    if (!second) firstTap = Tap{finger.position, Time::Real(), finger.beganOnWidget};
    Raise(&GestureListener::OnTap, TapGesture{gesture});
    if (second) Raise(&GestureListener::OnDoubleTap, TapGesture{gesture});
}

void LongPressRecognizer::Bind(Binder& bind) {
    BIND_PROPERTIES(bind, duration);
}

void LongPressRecognizer::Follow(const Finger& finger, const Gesture& gesture) {
    if (raised || !finger.alone || finger.reach > ToPixels(TouchSlop) || gesture.elapsed < duration) return;
    // Holds it to one event per touch; Begin clears it at the next press.
    raised = true;
    Raise(&GestureListener::OnLongPress, LongPressGesture{gesture});
}

void DragRecognizer::Follow(const Finger& finger, const Gesture& gesture) {
    // This runs in every frame after a second finger came down, but End raises its event only
    // while `dragging` is set.
    if (!finger.alone) return End(finger, gesture);
    if (finger.reach <= ToPixels(TouchSlop)) return;
    // The exchange returns the old value, so the first frame beyond the slop gives Started and
    // later ones Updated, even while the finger rests. The delta is that frame's movement alone;
    // the way through the slop is not in it.
    const GesturePhase phase = std::exchange(dragging, true) ? GesturePhase::Updated : GesturePhase::Started;
    Raise(&GestureListener::OnDrag, DragGesture{gesture, phase, finger.delta});
}

void DragRecognizer::End(const Finger&, const Gesture& gesture) {
    if (std::exchange(dragging, false)) Raise(&GestureListener::OnDrag, DragGesture{gesture, GesturePhase::Ended});
}

void SwipeRecognizer::Bind(Binder& bind) {
    BIND_PROPERTIES(bind, minDistance, minVelocity);
}

void SwipeRecognizer::End(const Finger& finger, const Gesture& gesture) {
    // For a stroke that ends 100 pixels from its start, the path may be up to 130 pixels long.
    constexpr float MostDetour = 1.3f;
    float travelled = 0;
    for (size_t i = 1; i < finger.path.size(); ++i) travelled += Distance(finger.path[i - 1], finger.path[i]);
    const float distance = Distance(finger.start, finger.position);
    // The floor avoids dividing by zero when press and lift come at the same moment. 300 pixels in
    // half a second are 600 pixels a second.
    const float velocity = distance / std::max(gesture.elapsed, Time::FixedDelta());
    if (finger.cancelled || !finger.alone || distance < ToPixels(minDistance) || velocity < ToPixels(minVelocity) ||
        travelled > distance * MostDetour)
        return;
    Raise(&GestureListener::OnSwipe, SwipeGesture{gesture, velocity});
}

void PinchRecognizer::Bind(Binder& bind) {
    BIND_PROPERTIES(bind, wheelStep);
}

void PinchRecognizer::OnHold(const Finger& finger) {
    const std::span<const Finger> fingers = Touches::Current().Fingers();
    // OnHold comes once for each finger, so only the first one measures the gap. A third finger
    // plays no part while the first two stay down.
    if (fingers.size() < 2 || finger.index != fingers[0].index) return;
    const float gap = Distance(fingers[0].position, fingers[1].position);
    // The first gap only starts the pinch, with a change of 0. If it then grows from 200 to 230
    // pixels, the update carries 30.
    const std::optional<float> before = std::exchange(lastGap, gap);
    if (before == gap) return;

    PinchGesture pinch{GestureOf(finger, {}), before ? GesturePhase::Updated : GesturePhase::Started,
                       gap - before.value_or(gap)};
    // Replaces the first finger's position with the midpoint; the start position remains that
    // finger's own.
    pinch.position = (fingers[0].position + fingers[1].position) / 2.f;
    Raise(&GestureListener::OnPinch, pinch);
}

void PinchRecognizer::OnLift(const Finger& finger) {
    // The lift of any finger ends the pinch, even a third one's. If two are still down, the next
    // OnHold starts a new pinch.
    if (std::exchange(lastGap, std::nullopt))
        Raise(&GestureListener::OnPinch, PinchGesture{GestureOf(finger, {}), GesturePhase::Ended});
}

void PinchRecognizer::OnWheel(const WheelEvent& event) {
    // The wheel is ignored while fingers pinch, so the two sequences of phases cannot mix.
    if (lastGap || event.notches.y == 0) return;
    const Gesture gesture{.position = event.position, .startPosition = event.position};
    Raise(&GestureListener::OnPinch, PinchGesture{gesture, GesturePhase::Started});
    Raise(&GestureListener::OnPinch,
          PinchGesture{gesture, GesturePhase::Updated, event.notches.y * ToPixels(wheelStep)});
    Raise(&GestureListener::OnPinch, PinchGesture{gesture, GesturePhase::Ended});
}

void PointCloudRecognizer::Bind(Binder& bind) {
    BIND_PROPERTIES(bind, minSize);
    bind.Attribute("shapes", [this](std::string_view text) { ReadShapes(text); });
    bind.State(templates);
}

void PointCloudRecognizer::OnLift(const Finger& finger) {
    // With minSize at 0 or more, passing this test means the path holds two different points,
    // which the PointCloud constructor demands.
    if (finger.cancelled || !finger.alone || finger.reach <= ToPixels(minSize)) return;
    const ShapeMatch match = BestMatch(PointCloud(finger.path), templates);
    // Raised however poor the match is, so listeners must judge by the score. The object is picked
    // now, at the place where the stroke began.
    Raise(&GestureListener::OnCustomGesture,
          PointCloudGesture{GestureOf(finger, PickAt(finger.start)), match.name, match.score});
}

void PointCloudRecognizer::AddTemplate(std::string name, std::span<const Vec2> stroke) {
    templates.push_back({std::move(name), PointCloud(stroke)});
}

void PointCloudRecognizer::ReadShapes(std::string_view text) {
    for (const auto piece : std::views::split(text, ';')) {
        const std::vector<std::string_view> words = Words({piece.begin(), piece.end()});
        // Lets the list end in a semicolon.
        if (words.empty()) continue;
        // A name and its pairs make an odd number of words: "line: 0 0, 1 0" has 5.
        if (!words[0].ends_with(':') || words.size() % 2 == 0) throw Error("expected \"name: x y, x y, ...\"");
        std::vector<Vec2> stroke;
        for (size_t i = 1; i < words.size(); i += 2)
            stroke.emplace_back(Parsed<float>(words[i]), Parsed<float>(words[i + 1]));
        AddTemplate(std::string(words[0].substr(0, words[0].size() - 1)), stroke);
    }
}

}  // namespace engine
