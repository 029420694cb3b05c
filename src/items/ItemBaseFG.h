// The touch contract of the scene's objects. A scene's own touch handler finds the ItemBaseFG on what a gesture
// selected and hands it the gesture; the answer says whether the object took it, or whether the scene should go on
// with its own behaviour (moving the camera, the whistle, a jump).
#pragma once

#include <string>

#include "common/Engine.h"
#include "engine/input/Gestures.h"
#include "engine/scene/Component.h"

namespace tamsel {

class ItemBaseFG : public Component {
public:
    /// Names the kind of object in traces.
    virtual std::string GetKey() { return "base"; }

    virtual bool CallOnFingerUp() { return false; }
    virtual bool CallOnFingerDown(const FingerEvent&) { return false; }
    virtual bool CallOnFingerMove(const FingerMotionEvent&, Vec3 /*worldPoint*/) { return false; }
    virtual bool CallOnFingerHover() { return false; }
    virtual bool CallOnTap() { return false; }
    virtual bool CallOnDoubleTap(Vec3 /*worldPoint*/) { return false; }
    virtual bool CallOnDragStart(const DragGesture&) { return false; }
    virtual bool CallOnDragEnd() { return false; }
    virtual bool CallOnDrag(const DragGesture&, Vec3 /*worldPoint*/) { return false; }
    virtual bool CallOnSwipe(const SwipeGesture&) { return false; }
};

/// Takes taps and finger moves, and only traces them.
class TracingFG : public ItemBaseFG {
public:
    bool CallOnTap() override;
    bool CallOnFingerMove(const FingerMotionEvent&, Vec3 worldPoint) override;
};

class DoorFG final : public TracingFG {
public:
    std::string GetKey() override { return "door"; }
};

class FloorFG final : public ItemBaseFG {
public:
    std::string GetKey() override { return "floor"; }
};

class FurnitureFG final : public TracingFG {
public:
    std::string GetKey() override { return "furniture"; }
};

/// A toy of the scene that simply follows the finger.
class ToyFG final : public TracingFG {
public:
    std::string GetKey() override { return "toy"; }
    bool CallOnDrag(const DragGesture&, Vec3 worldPoint) override;
};

/// A tap takes the player down to the living room.
class StaircaseFG final : public ItemBaseFG {
public:
    bool CallOnTap() override;
};

}  // namespace tamsel
