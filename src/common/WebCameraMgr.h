// Runs the camera of the device, and keeps a picture of the screen that shows it.
#pragma once

#include <string>

#include "common/Manager.h"
#include "engine/scene/Routine.h"

namespace engine {
class Component;
class Image;
}  // namespace engine

namespace tamsel {

/// A running camera.
class CameraFeed {
public:
    virtual ~CameraFeed() = default;
    virtual void Pause() = 0;
};

/// What the native layer of a device with cameras provides.
class CameraAccess {
public:
    virtual ~CameraAccess() = default;
    /// Asks the player, and ends with their answer.
    virtual Routine RequestPermission() = 0;
    virtual bool IsPermitted() const = 0;
    /// Empty if there is no camera.
    virtual std::string FirstDeviceName() const = 0;
    virtual Ptr<CameraFeed> Play(const std::string& deviceName, int width, int height, int framesPerSecond) = 0;
};

class WebCameraMgr final : public Manager<WebCameraMgr> {
public:
    /// Starts the first camera once the player allows it. Without `access`, as on the desktop, it does nothing.
    void Start(Component& runner);
    /// Freezes the camera, and takes the picture at the end of the frame.
    void Pause(Component& runner);

    const Ptr<Image>& GetTexture() const { return texture; }
    /// Writes the picture as PNG, if one was taken.
    void SaveToFile(const std::string& file) const;

    Ptr<CameraAccess> access;
    Ptr<CameraFeed> webCamTexture;
    std::string deviceName;

private:
    Routine StartPlay();
    Routine PauseApply();

    Ptr<Image> texture;
};

}  // namespace tamsel
