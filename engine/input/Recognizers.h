// The gesture recognisers. A scene's input node carries those that its GestureListener needs:
//
//     <RoomFG> <With.ScreenRaycaster/> <With.FingerDetector/> <With.TapRecognizer/> <With.DragRecognizer/> </RoomFG>
//
// Distances are design units, times real seconds.
#pragma once

#include <map>

#include "engine/input/PointCloud.h"
#include "engine/input/Recognizer.h"

namespace engine {

/// How far a finger may slip and still tap. A drag starts where a tap ends.
inline constexpr float TouchSlop = 12;

/// Reports each finger going down, moving, coming onto and leaving objects, and being lifted.
class FingerDetector final : public Recognizer {
public:
    void OnPress(const Finger& finger) override;
    void OnHold(const Finger& finger) override;
    void OnLift(const Finger& finger) override;

private:
    struct State {
        Pick hovered;
        std::optional<double> lastMove;  ///< set between Started and Ended
    };

    void OnDisable() override { states.clear(); }
    void Hover(const Finger& finger, const Pick& from, const Pick& to) const;
    void Move(const Finger& finger, const Pick& pick, GesturePhase phase) const;

    std::map<int, State> states;
};

/// Reports taps and double taps.
class TapRecognizer final : public OneFingerRecognizer {
public:
    void Bind(Binder& bind) override;

    float maxDuration = 0.8f;
    float doubleTapInterval = 0.4f;  ///< from one lift to the next
    float doubleTapDistance = 50;

private:
    struct Tap {
        Vec2 position;
        double time;
        bool onWidget;
    };

    void End(const Finger& finger, const Gesture& gesture) override;

    std::optional<Tap> firstTap;
};

class LongPressRecognizer final : public OneFingerRecognizer {
public:
    void Bind(Binder& bind) override;

    float duration = 0.8f;

private:
    void Begin() override { raised = false; }
    void Follow(const Finger& finger, const Gesture& gesture) override;

    bool raised = false;
};

/// A drag ends when its finger is lifted, wherever that is, or when a second finger comes down to pinch.
class DragRecognizer final : public OneFingerRecognizer {
private:
    void Begin() override { dragging = false; }
    void Follow(const Finger& finger, const Gesture& gesture) override;
    void End(const Finger& finger, const Gesture& gesture) override;

    bool dragging = false;
};

/// A quick, straight stroke, reported when the finger is lifted.
class SwipeRecognizer final : public OneFingerRecognizer {
public:
    void Bind(Binder& bind) override;

    float minDistance = 40;
    float minVelocity = 200;

private:
    void End(const Finger& finger, const Gesture& gesture) override;
};

/// Two fingers moving apart or together. A turn of the wheel is a whole short pinch.
class PinchRecognizer final : public Recognizer {
public:
    void Bind(Binder& bind) override;
    void OnHold(const Finger& finger) override;
    void OnLift(const Finger& finger) override;
    void OnWheel(const WheelEvent& event) override;

    float wheelStep = 90;

private:
    void OnDisable() override { lastGap.reset(); }

    std::optional<float> lastGap;  ///< set while pinching
};

/// Matches a stroke against shapes when the finger is lifted. It sees the whole stroke even if it was switched on
/// halfway through. In a template: shapes="tick: 0 1, 1 0, 3 3; line: 0 0, 1 0".
class PointCloudRecognizer final : public Recognizer {
public:
    void Bind(Binder& bind) override;
    void OnLift(const Finger& finger) override;

    /// Several shapes may share a name.
    void AddTemplate(std::string name, std::span<const Vec2> stroke);

    float minSize = 40;

private:
    void ReadShapes(std::string_view text);

    std::vector<ShapeTemplate> templates;
};

}  // namespace engine
