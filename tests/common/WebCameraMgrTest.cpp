/*
 * Takes the camera through refusal, permission, pause and saving, with a fake phone in place of
 * the device. Starting and pausing run as routines on a component, so the engine must be stepped
 * before their results can be seen.
 */
#include "common/WebCameraMgr.h"

#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace tamsel {
namespace {

struct Feed : CameraFeed {
    bool paused = false;
    void Pause() override { paused = true; }
};

struct Phone : CameraAccess {
    bool permitted = false;
    // The answer comes a frame later, so Start cannot have a picture at once.
    Routine RequestPermission() override { co_await NextFrame(); }
    bool IsPermitted() const override { return permitted; }
    std::string FirstDeviceName() const override { return "back"; }
    Ptr<CameraFeed> Play(const std::string&, int, int, int) override { return New<Feed>(); }
};

struct Runner : Component {};

TEST(WebCameraMgr, NeedsPermissionToPlayAndAPauseToSave) {
    Engine engine;
    const auto runner = Node::Create("Runner")->AddComponent<Runner>();
    const auto phone = New<Phone>();
    WebCameraMgr camera;
    camera.access = phone;
    // The same object is started twice, which shows that a refusal does not rule out a later
    // start.
    for (const bool permitted : {false, true}) {
        phone->permitted = permitted;
        camera.Start(*runner);
        engine.Step();
        engine.Step();
        ASSERT_EQ(camera.webCamTexture != nullptr, permitted);
    }

    const std::string file = Device::DataFolder() / "photo.png";
    // The camera is still running, so nothing is written and no error is raised.
    camera.SaveToFile(file);
    EXPECT_FALSE(ReadFile(file));
    camera.Pause(*runner);
    // The pause needs this step before the picture can be saved.
    engine.Step();
    camera.SaveToFile(file);
    EXPECT_TRUE(camera.webCamTexture.As<Feed>()->paused);
    EXPECT_TRUE(ReadFile(file).value_or("").starts_with("\x89PNG"));
    EXPECT_TRUE(TakeCaughtErrors().empty());
}

}  // namespace
}  // namespace tamsel
