// The base of every scene's touch handler. It sorts out the touches that began on the interface, and hands the rest to
// hooks. Its node also carries a ScreenRaycaster and the recognisers that the scene needs.
#pragma once

#include "common/Delegates.h"
#include "common/Engine.h"
#include "common/Hook.h"
#include "engine/input/Gestures.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace tamsel {

class TsBaseFG : public Component, public GestureListener {
public:
    void Bind(Binder& bind) override;

    /// For a handler's Start: switches it off if its node lacks what it needs. It clears `uiStopUPDelegate`.
    virtual void CheckEnable();
    virtual bool CanDragCamera();

    /// Whether the latest touch began on the interface.
    bool IsFisrtOnUI() const { return isFirstOnUI; }
    /// Whether the finger is over the interface now.
    static bool CheckUIStop(const Gesture& gesture);
    static bool CheckUIStopUP(const FingerEvent& e) { return CheckUIStop(e); }

    /// In the house, shapes are recognised only in the touches for which a handler switches that on.
    void DisablePointClould();
    /// These close what a finger down, and a tap, beside it should close.
    void DownCancel() { CloseOnFingerDown(); }
    void CancelUIEvent() { CloseOnTap(); }
    static inline Hook<void()> CloseOnFingerDown, CloseOnTap;

    Ref<Camera> m_MainCamera;
    /// Told when a finger that went down on the interface is lifted.
    UIStopFingerEventDelegate uiStopUPDelegate;

protected:
    void Awake() override { DisablePointClould(); }
    /// Switches the handler off, for the lack of a component that it needs.
    void Disable();

    // Only for touches that began in the scene.
    virtual void OnFingerDownImpl(const FingerEvent&) {}
    virtual void OnFingerUpImpl(const FingerEvent&) {}
    virtual void OnFingerMoveImpl(const FingerMotionEvent&) {}
    virtual void OnTapImpl(const TapGesture&) {}
    virtual void OnDoubleTapImpl(const TapGesture&) {}
    virtual void OnDragImpl(const DragGesture&) {}
    // For all touches.
    virtual void OnFingerHoverImpl(const FingerHoverEvent&) {}
    virtual void OnSwipeImpl(const SwipeGesture&) {}
    virtual void OnPinchImpl(const PinchGesture&) {}
    virtual void OnCustomGestureImpl(const PointCloudGesture&) {}

private:
    bool HearsWidgetTouches() const final { return true; }
    void OnFingerDown(const FingerEvent& e) final;
    void OnFingerUp(const FingerEvent& e) final;
    void OnFingerMove(const FingerMotionEvent& e) final;
    void OnTap(const TapGesture& gesture) final;
    void OnDoubleTap(const TapGesture& gesture) final;
    void OnDrag(const DragGesture& gesture) final;
    void OnFingerHover(const FingerHoverEvent& e) final { OnFingerHoverImpl(e); }
    void OnSwipe(const SwipeGesture& gesture) final { OnSwipeImpl(gesture); }
    void OnPinch(const PinchGesture& gesture) final { OnPinchImpl(gesture); }
    void OnCustomGesture(const PointCloudGesture& gesture) final { OnCustomGestureImpl(gesture); }

    bool isFirstOnUI = false;
};

}  // namespace tamsel
