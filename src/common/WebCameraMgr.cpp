/*
 * Starts the camera and takes the screen picture in two routines that the caller's component runs;
 * the picture replaces any earlier one and is what SaveToFile writes.
 */
#include "common/WebCameraMgr.h"

#include "engine/core/Screen.h"
#include "engine/device/Files.h"
#include "engine/platform/Window.h"
#include "engine/scene/Component.h"

namespace tamsel {
namespace {

constexpr int FramesPerSecond = 12;

}  // namespace

void WebCameraMgr::Start(Component& runner) {
    if (access) runner.StartRoutine(StartPlay());
}

void WebCameraMgr::Pause(Component& runner) {
    if (webCamTexture) webCamTexture->Pause();
    runner.StartRoutine(PauseApply());
}

void WebCameraMgr::SaveToFile(const std::string& file) const {
    if (texture) WriteFileAtomically(file, texture->EncodePng());
}

Routine WebCameraMgr::StartPlay() {
    co_await access->RequestPermission();
    if (!access->IsPermitted()) co_return;
    deviceName = access->FirstDeviceName();
    if (!deviceName.empty())
        webCamTexture = access->Play(deviceName, Screen::Width(), Screen::Height(), FramesPerSecond);
}

Routine WebCameraMgr::PauseApply() {
    // Waits for the end of the frame, so that the capture holds the finished screen; until then
    // GetTexture gives the earlier picture, or null.
    co_await EndOfFrame();
    texture = New<Image>(CaptureScreen());
}

}  // namespace tamsel
