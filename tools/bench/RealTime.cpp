// Scenes played in real time, as the game's loop paces them.
#include <sched.h>
#include <sys/resource.h>

#include <fmt/format.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <ranges>

#include "engine/core/Log.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"
#include "tools/bench/Bench.h"

namespace bench {
namespace {

/// The processor time of the whole process, all its threads (the renderer's and the server's among them), in seconds.
double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// Runs `each` once a frame, after the game's own work.
class Stopwatch final : public engine::System {
public:
    void Run(engine::Phase phase) override {
        if (phase == engine::Phase::Layout && each) each();
    }
    std::function<void()> each;
};

}  // namespace

void UseRenderersOwnThreads() {
    unsetenv("LP_NUM_THREADS");
    if (cpu_set_t cores; sched_getaffinity(0, sizeof cores, &cores) == 0 && CPU_COUNT(&cores) < 8)
        engine::Log(engine::LogLevel::Warning,
                    "the real-time figures want eight cores or more: the renderer makes a thread for each it may use");
}

RealTime PlayInRealTime(engine::Window& window, std::string_view shot, const std::function<void()>& eachPicture) {
    using Clock = std::chrono::steady_clock;
    constexpr double Settle = 3, Measured = 12;  // seconds of wall time
    const Clock::time_point start = Clock::now();
    std::optional<std::pair<Clock::time_point, double>> from;
    RealTime played;
    int drawn = 0;
    // Timed by the frames rather than the pictures, which a still scene may not draw at all.
    auto& stopwatch = engine::Engine::Get<Stopwatch>();
    stopwatch.each = [&] {
        const Clock::time_point now = Clock::now();
        if (!from) {
            if (now - start >= std::chrono::duration<double>(Settle)) from.emplace(now, ProcessorSeconds()), drawn = 0;
            return;
        }
        const double seconds = std::chrono::duration<double>(now - from->first).count();
        if (seconds < Measured) return;
        const double processor = ProcessorSeconds() - from->second;
        played = {drawn / seconds, processor / seconds, processor * 1000 / std::max(drawn, 1),
                  engine::Graphics::SceneScale()};
        engine::Engine::Current().Quit();
    };
    engine::RunMainLoop(engine::Engine::Current(), window, [&] {
        if (eachPicture) eachPicture();
        ++drawn;
    });
    stopwatch.each = {};
    // The loop draws only what changed: the frame it stopped at, drawn so, against the same frame drawn whole.
    window.DrawIfChanged();
    const engine::Image shown = window.Shown(), whole = window.Capture();
    const auto differ = std::ranges::count_if(std::views::iota(size_t(0), shown.Pixels().size()),
                                              [&](size_t i) { return shown.Pixels()[i] != whole.Pixels()[i]; });
    std::filesystem::create_directories("build/shots/bench");
    whole.SavePng(fmt::format("build/shots/bench/{}.png", shot));
    engine::Log(engine::LogLevel::Info,
                fmt::format("the loop's last picture and the same frame drawn whole differ in {} pixels", differ));
    engine::Log(engine::LogLevel::Info,
                fmt::format("played in real time: {:.1f} pictures a second at {:.2f} cores, {:.1f} ms a picture, the "
                            "scene drawn at {:.2f} of the window's size",
                            played.picturesPerSecond, played.cores, played.msPerPicture, played.sceneScale));
    return played;
}

}  // namespace bench
