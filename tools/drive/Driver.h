// Plays the real game against its own sandbox on a virtual clock. `drive` runs scripts with it; tests can use it
// directly.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/App.h"
#include "common/Engine.h"
#include "engine/platform/FramePacer.h"
#include "engine/scene/Node.h"
#include "tools/drive/Script.h"

namespace engine {
class EventPump;
}

namespace engine {
class Window;
}

namespace drive {

using namespace tamsel;

/// Monday 15 June 2026, 10:00. The driver's time zone is UTC.
inline constexpr int64_t UsualDateMs = 1781517600000;

struct Setup {
    /// An empty data folder stands for a throw-away one.
    LaunchOptions launch{.lang = "en", .seed = 1, .dateMs = UsualDateMs};
    int width = 1024, height = 768;
    bool visible = false;  ///< In a real window, at the real pace.
    std::filesystem::path shots = "build/shots";
};

/// A folder that is deleted with this object.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path path;
};

/// Whatever fails throws an Error: a step, and also any fault that the game or the sandbox caught meanwhile.
class Driver {
public:
    explicit Driver(Setup setup = {});
    ~Driver();

    /// Runs lines of script. `include` looks in tests/journeys/.
    void Run(std::string_view script);
    /// The Error of a failed line names it, and the screenshot that was taken.
    void Run(const Line& line);

    /// The game starts with the first step that needs it; until then `setup` may change.
    void Start();
    bool HasStarted() const { return app != nullptr; }
    /// Ends the game as closing its window does.
    void Quit();
    sandbox::Sandbox& Server();

    /// Waits for transfers and workers, and runs one frame, unless the game has quit.
    void Step();
    void Wait(double seconds);
    /// Runs frames until `test` holds, for at most that long. Returns whether it does.
    bool WaitUntil(const std::function<bool()>& test, double seconds = 30);
    /// Throws if the game or the sandbox caught a fault since the last call.
    void CheckFaults();

    /// Draws a picture of the screen, as the game's loop does, and keeps none.
    void Draw();
    /// Draws the screen into a file in the shots folder, and returns its path.
    std::filesystem::path Shot(const std::string& name);

    Setup setup;
    /// The links that the game opened.
    std::vector<std::string> links;
    /// Whether a link opens, as on a desktop with a browser.
    bool browser = true;
    /// How many faults were passed over while `tolerant` was set.
    bool tolerant = false;
    int toleratedFaults = 0;
    /// Set by a command that found the game quit: `drive` restarts it a minute later and goes on with these words.
    std::vector<std::string> goOnWith;

private:
    /// The window that pictures are drawn in, opened unseen if need be.
    Window& Screen();
    /// Keeps a run in a real window at the real pace.
    void Pace();

    std::unique_ptr<ScratchFolder> scratch;
    std::unique_ptr<Window> window;
    std::unique_ptr<App> app;
    /// In a real window a mouse plays along with the script.
    std::unique_ptr<engine::EventPump> pump;
    // The pace of a run in a real window: when it began, when the last frame fell due and the last picture came.
    std::chrono::steady_clock::time_point paceStart = std::chrono::steady_clock::now();
    double frameDue = 0, lastPicture = 0;
    engine::ProcessorBudget budget;
};

}  // namespace drive
