// The figures of the broad jump at full speed: the dog running on full energy with the track scrolling under it, on
// the software renderer, as a ratio to a plain draw of the same geometry in the same run.
#include <algorithm>

#include "engine/platform/Window.h"
#include "engine/scene/Engine.h"
#include "minigames/Minigames.h"
#include "tools/bench/Bench.h"
#include "tools/drive/Driver.h"

namespace bench {
namespace {

using namespace engine;
using tamsel::BroadJumpScene;
using tamsel::MiniGameMgr;

constexpr std::string_view Jump = R"(include parts/new-player.drive
broadjump
wait 4
)";

double Percentile(std::vector<double> timings, double share) {
    std::ranges::sort(timings);
    return timings.at(static_cast<size_t>(share * static_cast<double>(timings.size() - 1)));
}

class Run {
public:
    Run() {
        driver.Run(Jump);
        Engine::Current().StepFor(1);
    }

    void Draw(FrameStats (Window::*draw)()) {
        (window.*draw)();
        window.Finish();
    }

    /// The median of whole frames on full energy, and that of the plain draw, in turns. Each round starts the run
    /// again before the track's end.
    double FrameMs(int rounds) {
        std::vector<double> frames, bares;
        for (int round = 0; round < rounds; ++round) {
            if (const auto scene = BroadJumpScene::i(); scene && scene->TrackX() < -3000) scene->DoJumpAgain();
            MiniGameMgr::i().currentEnergy = MiniGameMgr::i().maxEnergy;
            frames.push_back(MedianMs(1, [this] {
                Engine::Current().Step();
                Draw(&Window::Draw);
            }));
            bares.push_back(MedianMs(1, [this] { Draw(&Window::DrawPlain); }));
        }
        bare = Percentile(bares, 0.5);
        return Percentile(frames, 0.5);
    }

    drive::ScratchFolder data;
    drive::Driver driver{[this] {
        drive::Setup setup;
        setup.launch.data = data.path;
        return setup;
    }()};
    Window window;
    double bare = 0;
};

BENCH(BroadJump) {
    Run run;
    if (!BroadJumpScene::i()) throw Error("the broad jump did not open");
    const double frame = run.FrameMs(101);
    Report("jump_over_bare", frame / run.bare, 1.5, "a frame of the broad jump at full speed over a plain draw");
    std::filesystem::create_directories("build/shots/bench");
    run.window.Capture().SavePng("build/shots/bench/broad-jump.png");
}

}  // namespace
}  // namespace bench
