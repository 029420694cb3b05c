#include <CLI/CLI.hpp>

#include <optional>

#include "app/App.h"
#include "engine/core/Log.h"
#include "engine/platform/Program.h"
#include "engine/platform/Window.h"

namespace {

/// The exit code for a window that cannot open, by which ./play knows to play offscreen instead.
constexpr int NoWindow = 3;

}  // namespace

int ProgramMain(int argc, char** argv) {
    tamsel::LaunchOptions options;
    std::pair size{1024, 768};

    CLI::App flags("Tamsel: raise dogs, dress them, and make them a home.", "tamsel");
    flags.set_version_flag("--version", "Tamsel " GAME_VERSION);
    flags.add_option("--data", options.data, "Where saves and settings are kept [~/.local/share/tamsel]")
        ->type_name("DIR");
    flags.add_option("--lang", options.lang, "The edition [the system's language]")->check(CLI::IsMember({"en", "zh"}));
    flags.add_option("--server", options.server, "The game server [one inside this process]")->type_name("URL");
    flags.add_option("--size", size, "The window's size [1024x768]")->delimiter('x')->type_name("WxH");
    flags.add_option("--scene", options.scene, "Open a developer scene instead of the game")->type_name("NAME");
    flags.add_option("--resources", options.resources, "The baked resources [build/<preset>/resources]")
        ->type_name("DIR");
    flags.add_option("--overlay", options.overlays, "Resources that hide the baked ones")->type_name("DIR");
    flags.failure_message([](const CLI::App*, const CLI::Error& error) {
        return fmt::format("tamsel: {} (see --help)\n", error.what());
    });
    CLI11_PARSE(flags, argc, argv);

    // The game comes first, so that the first pictures decode on other threads while the window opens, and the
    // window opens while the server starts.
    std::optional<engine::Window> window;  // which outlives the game
    std::optional<std::string> noWindow;
    const auto openWindow = [&] {
        try {
            window.emplace(engine::WindowOptions{"Tamsel", size.first, size.second});
        } catch (const std::exception& error) {
            noWindow = error.what();
        }
    };
    std::optional<tamsel::App> app;
    try {
        app.emplace(options, openWindow);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tamsel: {}\n", error.what());
        return 1;
    }
    if (noWindow) {
        fmt::print(stderr, "tamsel: {}\n", *noWindow);
        return NoWindow;
    }
    try {
        app->Play(*window);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tamsel: {}\n", error.what());
        return 1;
    }
}
