// The figures of the broad jump at full speed: the dog running on full energy with the track scrolling under it, on
// the software renderer, as a ratio to a plain draw of the same geometry in the same run.
#include <algorithm>

#include "engine/platform/Window.h"
#include "engine/scene/Engine.h"
#include "minigames/Minigames.h"
#include "tools/bench/Game.h"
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

class Run : public Game {
public:
    Run() {
        driver.Run(Jump);
        Engine::Current().StepFor(1);
    }

    /// Keeps the dog running on full energy, and starts the run again before the track's end.
    static void FullSpeed() {
        if (const auto scene = BroadJumpScene::i(); scene && scene->TrackX() < -3000) scene->DoJumpAgain();
        MiniGameMgr::i().currentEnergy = MiniGameMgr::i().maxEnergy;
    }
};

BENCH(BroadJump) {
    Run run;
    if (!BroadJumpScene::i()) throw Error("the broad jump did not open");
    const double frame = run.FrameMs(101, Run::FullSpeed);
    Report("jump_over_bare", frame / run.bare, 1.5, "a frame of the broad jump at full speed over a plain draw");
    std::filesystem::create_directories("build/shots/bench");
    run.window.Capture().SavePng("build/shots/bench/broad-jump.png");
}

}  // namespace
}  // namespace bench
