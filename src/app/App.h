// One run of the game: its data folder, its resources, its server and its engine, and how it plays in a window.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/MainLoop.h"
#include "sandbox/Sandbox.h"
#include "sandbox/core/Database.h"

namespace engine {
class Engine;
class Window;
}  // namespace engine

namespace tamsel {

struct LaunchOptions {
    std::filesystem::path data;                   ///< Empty: the user's data folder.
    std::filesystem::path resources;              ///< Empty: the build's own.
    std::vector<std::filesystem::path> overlays;  ///< Further resources, which hide those.
    std::string lang;                             ///< "en" or "zh"; empty: by the system's language.
    std::string server;                           ///< Empty: a sandbox inside this process.
    int sandboxPort = 0;
    std::string scene = "Preload";  ///< Loaded in the first frame; empty for none.
    /// With these two a run repeats exactly: the date stands at `dateMs` and moves with the frames only.
    std::optional<uint64_t> seed;
    std::optional<int64_t> dateMs;
};

class App {
public:
    /// Throws one clear line if the game cannot start. A data folder that cannot be written is told in the game's
    /// window instead, which then goes no further. `meanwhile`, if given, runs once on this thread, while the server
    /// starts on another if there is one to start: that is where the game's window opens.
    explicit App(LaunchOptions options, const std::function<void()>& meanwhile = {});
    ~App();

    engine::Engine& GetEngine() { return *engine; }

    /// Plays in `window` until the game quits, as a player's start does: the sound device opens beside the first
    /// frames and the window's icon is set once the first picture is up. `drawn` is called after every frame drawn.
    void Play(engine::Window& window, const engine::FrameDrawn& drawn = {});
    /// Null if the game talks to another server.
    sandbox::Sandbox* GetSandbox() { return sandbox.get(); }

private:
    /// The sandbox, once the data folder is open, unless the game talks to another server.
    void StartServer(const LaunchOptions& options, const std::function<void()>& meanwhile = {});
    /// Where the world's file cannot be opened: a damaged one or one of a later version is put aside, the terminal
    /// says where, and the title screen offers the last good copy or a new world.
    void WorldUnreadable(const LaunchOptions& options, const sandbox::WorldUnreadable& trouble);

    /// Releases the data folder and the resources last, also if the constructor fails.
    struct Folders {
        explicit Folders(const LaunchOptions& options);
        ~Folders();

        /// Opens the data folder, or keeps why it cannot be opened for the title screen to tell.
        void Open(const LaunchOptions& options);

        /// Whether the data folder is open: if not, a scratch one stands in for what the start writes.
        bool HasData() const;
    };

    Folders folders;
    std::unique_ptr<sandbox::Sandbox> sandbox;
    std::unique_ptr<engine::Engine> engine;
};

}  // namespace tamsel
