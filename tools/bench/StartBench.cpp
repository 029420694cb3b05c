// How long the game takes to show its loading window, from the moment its program starts, against an empty GL window:
// each a new program, run in turns with warm caches. The game starts as a player's does, but in a hidden window.
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>

#include "app/App.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/platform/Window.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "tools/bench/Bench.h"
#include "tools/drive/Targets.h"

namespace bench {
namespace {

namespace fs = std::filesystem;
using engine::Error;

constexpr const char* ReadyVariable = "BENCH_READY_FD";

/// Milliseconds from starting the program to its word that the picture is there.
double StartMs(std::vector<std::string> command) {
    int ready[2];
    if (pipe(ready) != 0) throw Error("there is no pipe");
    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        setenv(ReadyVariable, std::to_string(ready[1]).c_str(), 1);
        execv(arguments[0], arguments.data());
        _exit(127);
    }
    close(ready[1]);
    char word = 0;
    const bool shown = child > 0 && read(ready[0], &word, 1) == 1;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    close(ready[0]);
    int status = 0;
    if (child > 0) waitpid(child, &status, 0);
    if (!shown) throw Error("{} showed nothing", command[0]);
    return ms;
}

/// Starts of the game, each with an empty window's started right before or after it.
struct Pairs {
    std::vector<double> game, empty, ratios;

    /// The one started second in a pair runs the faster for the caches the first has warmed, so the order changes
    /// from one pair to the next.
    void Add(const std::function<double()>& startGame, const std::function<double()>& startEmpty) {
        const bool gameFirst = ratios.size() % 2 == 0;
        const double first = gameFirst ? startGame() : startEmpty(), second = gameFirst ? startEmpty() : startGame();
        game.push_back(gameFirst ? first : second);
        empty.push_back(gameFirst ? second : first);
        ratios.push_back(game.back() / empty.back());
    }
};

BENCH(Start) {
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    const drive::ScratchFolder data;
    const auto game = [&] { return StartMs({(programs / "bench").string(), "--first-frame", data.path.string()}); };
    const auto empty = [&] { return StartMs({(programs / "empty-window").string()}); };
    game(), empty();  // the caches warm up
    // Many pairs, so that no moment in which the machine is busier decides the figure.
    Pairs pairs;
    for (int pair = 0; pair < 15; ++pair) pairs.Add(game, empty);
    engine::Log(engine::LogLevel::Info,
                fmt::format("the game's first frame in {:.1f} ms, the empty window's in {:.1f} (medians)",
                            Percentile(pairs.game, 0.5), Percentile(pairs.empty, 0.5)));
    Report("start_over_empty", Percentile(pairs.ratios, 0.5), 4,
           "time to the first frame of the loading window over that of an empty GL window");
}

}  // namespace

int ShowFirstFrame(const std::string& data) {
    using namespace engine;
    Screen::SetSize(1024, 768);
    std::optional<Window> window;
    // As in the game: its pictures decode while the window opens, which it does while the server starts.
    tamsel::App app({.data = data, .lang = "en"}, [&] { window.emplace(); });
    const int ready = std::atoi(std::getenv(ReadyVariable) ?: "-1");
    int frames = 0;
    app.Play(*window, [&] {
        if (++frames == 3000) return app.GetEngine().Quit();  // it never came
        const Ref<Node> loading = Node::FindInScene("LoadUI");
        if (!loading || !drive::IsOnScreen(*loading)) return;
        window->Finish();
        if (write(ready, "!", 1) == 1) _exit(0);  // what follows is not measured
    });
    return 1;
}

}  // namespace bench
