/*
 * Receives the gestures and sorts them by where the finger began. Those from the scene first close
 * what stands open, on a finger down or a tap, and then reach the handler's own Impl method; of
 * those from the interface, only the lifting of a finger can be passed on, through
 * uiStopUPDelegate.
 */
#include "game/TsBaseFG.h"

#include "common/DebugTool.h"
#include "engine/input/Recognizers.h"
#include "engine/input/ScreenRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Widgets.h"
#include "game/GlobalParameters.h"

namespace tamsel {

void TsBaseFG::Bind(Binder& bind) {
    BIND_OPTIONAL_FIELDS(bind, m_MainCamera);
}

void TsBaseFG::CheckEnable() {
    uiStopUPDelegate = nullptr;
    if (!GetNode().GetComponent<ScreenRaycaster>()) Disable();
}

void TsBaseFG::Disable() {
    DebugTool::LogWarning("缺少必须组件，无法启动");
    SetEnabled(false);
}

bool TsBaseFG::CanDragCamera() {
    return Modes::Allows(Act::DragCamera);
}

bool TsBaseFG::CheckUIStop(const Gesture& gesture) {
    // Looks at where the finger is now, which may differ from where it began.
    return bool(Widgets::At(gesture.position));
}

void TsBaseFG::DisablePointClould() {
    const Ref<PointCloudRecognizer> shapes = GetNode().GetComponent<PointCloudRecognizer>();
    // Outside the house the recogniser is left as it is.
    if (shapes && GlobalParameters::CanShowPointCloudRegognizer()) shapes->SetEnabled(false);
}

// Each gesture knows where its own finger began, which a second finger, or a window that has closed since, cannot
// upset.
void TsBaseFG::OnFingerDown(const FingerEvent& e) {
    // Stored before anything else is called, so IsFisrtOnUI already answers for this touch in the
    // hooks below.
    isFirstOnUI = e.beganOnWidget;
    if (isFirstOnUI) return;
    DisablePointClould();
    DownCancel();
    OnFingerDownImpl(e);
}

void TsBaseFG::OnFingerUp(const FingerEvent& e) {
    if (!e.beganOnWidget)
        OnFingerUpImpl(e);
    else if (uiStopUPDelegate)
        uiStopUPDelegate(e);
}

void TsBaseFG::OnFingerMove(const FingerMotionEvent& e) {
    if (!e.beganOnWidget) OnFingerMoveImpl(e);
}

void TsBaseFG::OnTap(const TapGesture& gesture) {
    if (gesture.beganOnWidget) return;
    CancelUIEvent();
    OnTapImpl(gesture);
}

void TsBaseFG::OnDoubleTap(const TapGesture& gesture) {
    if (!gesture.beganOnWidget) OnDoubleTapImpl(gesture);
}

void TsBaseFG::OnDrag(const DragGesture& gesture) {
    if (!gesture.beganOnWidget) OnDragImpl(gesture);
}

}  // namespace tamsel
