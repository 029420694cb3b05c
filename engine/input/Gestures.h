// The gestures that a scene's touch handler can receive. It implements GestureListener and shares its node with the
// recognisers of Recognizers.h and a ScreenRaycaster. Positions and distances are screen pixels, y upwards.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Node;

enum class GesturePhase { Started = 1, Updated, Ended };

enum class SwipeDirection { None, Right, UpperRight, Up, UpperLeft, Left, LowerLeft, Down, LowerRight };

/// The nearest of the eight directions. With a `tolerance` below 1 the move must lie that much closer to it, or it
/// has None, as a move of no length does.
SwipeDirection DirectionOf(Vec2 move, float tolerance = 1);

/// What lies under a screen point.
struct Pick {
    Ref<Node> node;
    Vec3 point{0};
};

struct Gesture {
    int finger = 0;
    Vec2 position{0}, startPosition{0};
    float elapsed = 0;  ///< real seconds since the finger went down
    /// The picked object, if any. For a FingerEvent it is what lies under the finger now; for the others it is what
    /// the finger went down on, so that a quick drag or a running dog does not slip away.
    Ref<Node> selection;
    Vec3 hitPoint{0};
    bool beganOnWidget = false;

    Vec2 TotalMove() const { return position - startPosition; }
    SwipeDirection Direction() const { return DirectionOf(TotalMove()); }
};

struct FingerEvent : Gesture {};

/// Started when a finger begins to move, Updated in each frame that it moves on, Ended when it rests or is lifted.
struct FingerMotionEvent : FingerEvent {
    GesturePhase phase = GesturePhase::Started;
};

/// A finger that is down has come onto the selection, or has left it.
struct FingerHoverEvent : FingerEvent {
    bool entered = true;
};

struct TapGesture : Gesture {};
struct LongPressGesture : Gesture {};

/// Updated comes in every frame until the end, also while the finger rests.
struct DragGesture : Gesture {
    GesturePhase phase = GesturePhase::Started;
    Vec2 deltaMove{0};  ///< since the last event
};

struct SwipeGesture : Gesture {
    float velocity = 0;  ///< pixels a second
};

struct PinchGesture : Gesture {
    GesturePhase phase = GesturePhase::Started;
    float delta = 0;  ///< how much the gap between the fingers has grown since the last event
};

struct PointCloudGesture : Gesture {
    std::string templateName;  ///< the best match
    float matchScore = 0;      ///< see ShapeMatch
};

class GestureListener {
public:
    /// Widgets swallow the touches that begin on them. A listener that wants to sort those out itself says yes here.
    virtual bool HearsWidgetTouches() const { return false; }

    virtual void OnFingerDown(const FingerEvent&) {}
    virtual void OnFingerUp(const FingerEvent&) {}
    virtual void OnFingerMove(const FingerMotionEvent&) {}
    virtual void OnFingerHover(const FingerHoverEvent&) {}
    virtual void OnTap(const TapGesture&) {}
    /// Follows the second tap's own OnTap.
    virtual void OnDoubleTap(const TapGesture&) {}
    virtual void OnLongPress(const LongPressGesture&) {}
    virtual void OnDrag(const DragGesture&) {}
    virtual void OnSwipe(const SwipeGesture&) {}
    virtual void OnPinch(const PinchGesture&) {}
    virtual void OnCustomGesture(const PointCloudGesture&) {}

protected:
    ~GestureListener() = default;
};

}  // namespace engine
