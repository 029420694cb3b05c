// A game played for a measurement: its data in a folder of its own, its window, and its frames timed.
#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "engine/platform/Window.h"
#include "tools/bench/Bench.h"
#include "tools/drive/Driver.h"

namespace bench {

class Game {
public:
    using MakeSetup = std::function<drive::Setup(const std::filesystem::path& data)>;

    /// By default the game starts afresh in its folder.
    explicit Game(const MakeSetup& setup = Fresh) : driver(setup(data.path)) {}

    /// The median of whole frames, with that of the plain draw kept in `bare`. `eachRound` as in TimeFrames.
    double FrameMs(int rounds, const std::function<void()>& eachRound = {}) {
        const FrameTimes times = TimeFrames(window, rounds, eachRound);
        bare = times.bare;
        return times.frame;
    }

    /// The game's own work in so many frames, each timed apart, without drawing.
    static std::vector<double> UpdateTimings(int frames) {
        std::vector<double> timings(frames);
        for (double& timing : timings) timing = MedianMs(1, [] { engine::Engine::Current().Step(); });
        return timings;
    }

    drive::ScratchFolder data;
    drive::Driver driver;
    engine::Window window;
    double bare = 0;  ///< the plain draw, once FrameMs has measured it

private:
    static drive::Setup Fresh(const std::filesystem::path& data) {
        drive::Setup setup;
        setup.launch.data = data;
        return setup;
    }
};

}  // namespace bench
