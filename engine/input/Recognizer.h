// The base of the components that turn touches into gestures for the listeners on their own node.
#pragma once

#include "engine/input/Gestures.h"
#include "engine/input/Touches.h"
#include "engine/scene/Node.h"

namespace engine {

/// Finds the object under a screen point for the recognisers on its node. Without one, gestures select nothing.
class Picker : public Component {
public:
    virtual Pick PickAt(Vec2 screenPoint) const = 0;
};

/// Recognisers are told in the order in which they woke, and can be switched on and off with SetEnabled.
class Recognizer : public Component {
public:
    virtual void OnPress(const Finger&) {}
    /// Once a frame for each finger that is down.
    virtual void OnHold(const Finger&) {}
    virtual void OnLift(const Finger&) {}
    virtual void OnWheel(const WheelEvent&) {}

protected:
    void Awake() override;

    /// Thresholds are given in design units, so that they feel alike on any screen.
    static float ToPixels(float designUnits);
    Pick PickAt(Vec2 screenPoint) const;
    static Gesture GestureOf(const Finger& finger, const Pick& pick);

    template <class Base, class Kind>
    void Raise(void (GestureListener::*handler)(const Base&), const Kind& gesture) const {
        GetNode().Notify<GestureListener>([&](GestureListener& listener) {
            const bool hears = !gesture.beganOnWidget || listener.HearsWidgetTouches();
            if (hears && dynamic_cast<Component&>(listener).IsRunning()) (listener.*handler)(gesture);
        });
    }
};

/// Follows the first finger of a touch, and remembers what it went down on. If it is switched off and on again, it
/// waits for the next touch.
class OneFingerRecognizer : public Recognizer {
public:
    void OnPress(const Finger& finger) final;
    void OnHold(const Finger& finger) final;
    void OnLift(const Finger& finger) final;

protected:
    void OnDisable() override { followed.reset(); }

    virtual void Begin() {}
    /// Each of these gets the gesture so far.
    virtual void Follow(const Finger&, const Gesture&) {}
    virtual void End(const Finger&, const Gesture&) {}

private:
    std::optional<int> followed;
    Pick startPick;
};

}  // namespace engine
