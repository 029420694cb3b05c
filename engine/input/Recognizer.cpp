/*
 * Signs recognisers up with Touches as they wake, and gives them picking, unit conversion and the
 * filling in of a Gesture. The one-finger kind passes on a single touch, from OnPress through
 * OnHold to OnLift.
 */
#include "engine/input/Recognizer.h"

#include "engine/core/Screen.h"

namespace engine {

void Recognizer::Awake() {
    Touches::Current().Add(*this);
}

// Only the height counts: on a screen twice DesignHeight tall, 12 units are 24 pixels.
float Recognizer::ToPixels(float designUnits) {
    return designUnits * Screen::Size().y / Screen::DesignHeight;
}

Pick Recognizer::PickAt(Vec2 screenPoint) const {
    const Ref<Picker> picker = GetNode().GetComponent<Picker>();
    return picker && picker->IsRunning() ? picker->PickAt(screenPoint) : Pick{};
}

Gesture Recognizer::GestureOf(const Finger& finger, const Pick& pick) {
    return {.finger = finger.index,
            .position = finger.position,
            .startPosition = finger.start,
            .elapsed = finger.Seconds(),
            .selection = pick.node,
            .hitPoint = pick.point,
            .beganOnWidget = finger.beganOnWidget};
}

void OneFingerRecognizer::OnPress(const Finger& finger) {
    if (!finger.alone) return;
    followed = finger.index;
    startPick = PickAt(finger.position);
    Begin();
}

void OneFingerRecognizer::OnHold(const Finger& finger) {
    if (followed == finger.index) Follow(finger, GestureOf(finger, startPick));
}

void OneFingerRecognizer::OnLift(const Finger& finger) {
    if (followed != finger.index) return;
    // Cancelled touches reach End as well, so each End that cares must check the flag.
    followed.reset();
    End(finger, GestureOf(finger, startPick));
}

}  // namespace engine
