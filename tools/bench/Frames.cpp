// Frames timed against their plain draws, as every measurement of a scene does.
#include <algorithm>

#include "engine/platform/Window.h"
#include "engine/scene/Engine.h"
#include "tools/bench/Bench.h"

namespace bench {

double Percentile(std::vector<double> timings, double share) {
    std::ranges::sort(timings);
    // The index is rounded down and nothing is interpolated: with 51 timings a share of 0.99 gives
    // 49.5, so the one at index 49.
    return timings.at(static_cast<size_t>(share * static_cast<double>(timings.size() - 1)));
}

void DrawFrame(engine::Window& window) {
    window.Draw();
    window.Finish();
}

void DrawPlain(engine::Window& window) {
    window.DrawPlain();
    window.Finish();
}

FrameTimes TimeFrames(engine::Window& window, int rounds, const std::function<void()>& eachRound) {
    std::vector<double> frames, bares;
    for (int round = 0; round < rounds; ++round) {
        if (eachRound) eachRound();
        // One run a round, since a step moves the game on; the median is taken over the rounds at
        // the end.
        frames.push_back(MedianMs(1, [&] {
            engine::Engine::Current().Step();
            DrawFrame(window);
        }));
        bares.push_back(MedianMs(1, [&] { DrawPlain(window); }));
    }
    // Each median is taken on its own, so the two may come from different rounds.
    return {Percentile(frames, 0.5), Percentile(bares, 0.5)};
}

}  // namespace bench
