/*
 * While the pointer is held down, the cursor's node follows it each frame, and the held node, made
 * its child at zero offset, goes along. A released pointer leaves both where they are.
 */
#include "ui/TsCursor.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Canvas.h"

namespace tamsel {

REGISTER_COMPONENT(TsCursor);

void TsCursor::Bind(Binder& bind) {
    BIND_OPTIONAL_FIELDS(bind, uiCamera);
}

void TsCursor::Set(Ref<Node> held) {
    if (!mInstance) return;
    mInstance->obj = held;
    if (!held) return;
    held->SetParent(mInstance->GetNode());
    held->SetLocalPose(Vec3(0), NoRotation, Vec3(1));
    held->SetLayerRecursively(mInstance->GetNode().Layer());
    // Placed at once, or it would show at the cursor's old spot until the next Update.
    mInstance->Update();
}

void TsCursor::Update() {
    if (!obj || !Input::PointerHeld()) return;
    if (const Ref<Canvas> canvas = GetNode().GetComponentInParent<Canvas>(); canvas && !uiCamera)
        uiCamera = canvas->GetCamera();

    const Vec2 finger = Input::PointerPosition();
    // A finger at x 480 on a screen 1920 wide gives 0.25 for the camera, and -480 without one.
    if (uiCamera)
        GetNode().SetPosition(uiCamera->ViewportToWorld({glm::clamp(finger / Screen::Size(), 0.f, 1.f), 0}));
    else
        GetNode().SetLocalPosition({finger - Screen::Size() / 2.f, 0});
}

}  // namespace tamsel
