// The figures of a walk down the street at night in the rain: the player's dog walking, ten dressed walkers, eight
// houses with their lit lamps, on the software renderer. As in the room, each figure is a ratio to a plain draw of
// the same geometry in the same run.
#include <fmt/format.h>
#include <algorithm>
#include <fstream>

#include "common/Constants.h"
#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"
#include "street/StreetMgr.h"
#include "street/scene/StreetFG.h"
#include "street/scene/StreetScene.h"
#include "tools/bench/Game.h"
#include "tools/drive/Driver.h"

namespace bench {
namespace {

using namespace engine;
using tamsel::StreetFG;
using tamsel::StreetMgr;

constexpr size_t Walkers = 10;
/// A slow walk toward the higher plates, so that the walk lasts and the walkers keep up.
constexpr float WalkingVelocity = -0.12f;

/// A long street in the rain, at half past nine at night.
constexpr std::string_view Street = R"(sandbox weather rain
clock 21:30
include parts/new-player.drive
sandbox street population 120
room lobby
tap MainUI/gotoButton
until visible MainUI/goto2
tap MainUI/goto2
until visible StreetUI
wait 5
)";

double Ms(const std::function<void()>& work) {
    return MedianMs(1, work);
}

/// A game in the street with its walk under way, and its plain draw to compare with.
class Walk : public Game {
public:
    Walk() {
        driver.Run(Street);
        StartWalking();
        for (int tries = 0; TopUpWalkers() < Walkers && tries < 10; ++tries) Engine::Current().StepFor(1);
        Engine::Current().StepFor(2);
    }

    /// The finger held a little right of the middle, as the touch handler would have it.
    static void StartWalking() {
        const tamsel::Ref<StreetFG> fg = StreetFG::i();
        if (!fg) throw Error("the street has no touch handler");
        fg->isMoving = true;
        fg->SetFVelocity(WalkingVelocity);
        StreetMgr::i().CallOnStartMove(WalkingVelocity);
    }

    /// The walkers that have left the view are replaced at once, rather than one every five seconds.
    static size_t TopUpWalkers() {
        StreetMgr& street = StreetMgr::i();
        for (size_t tries = 0; street.streetPetsList.size() < Walkers && tries < 4 * Walkers; ++tries) {
            // With nobody left to come the street asks the server for more players, once, as the game does; asking
            // again at each try sent a flood whose replies were read in the frames timed.
            const bool asking = street.streetUserList.empty();
            street.GenSteetPets();
            if (asking) break;
        }
        return street.streetPetsList.size();
    }

    /// Steady frames of the walk. The dogs that a top-up brings start in a frame of their own, which is not timed:
    /// the game brings one at most every five seconds, a frame in 250, which a 99th percentile leaves out, while a
    /// top-up may bring several at once, and whether their start fell among the timed frames made the figure swing.
    std::vector<double> UpdateTimings(int frames) {
        std::vector<double> timings(frames);
        for (int frame = 0; frame < frames; ++frame) {
            if (frame % 20 == 0) StartNewWalkers();
            timings[frame] = Ms([] { Engine::Current().Step(); });
        }
        return timings;
    }

    static void StartNewWalkers() {
        const size_t before = StreetMgr::i().streetPetsList.size();
        if (TopUpWalkers() > before) Engine::Current().Step();
    }
};

BENCH(StreetWalk) {
    Walk walk;
    const double frame = walk.FrameMs(101, [round = 0]() mutable {
        if (round++ % 20 == 0) Walk::TopUpWalkers();
    });
    Log(LogLevel::Info, fmt::format("walkers in the street: {}", StreetMgr::i().streetPetsList.size()));
    Report("street_frame_over_bare", frame / walk.bare, 1.5,
           "a whole frame of a walk down the street over a plain draw of the same meshes");
    Report("street_update_over_bare", Percentile(walk.UpdateTimings(501), 0.99) / walk.bare, 0.15,
           "the game's own work in a frame of the walk, 99th percentile, over the plain draw");

    std::filesystem::create_directories("build/shots/bench");
    walk.window.Capture().SavePng("build/shots/bench/street.png");

    Walk::TopUpWalkers();
    Engine::Current().StepFor(1);
    std::vector<double> counts(201);
    for (double& count : counts)
        count = static_cast<double>(CountAllocations([&] {
            Engine::Current().Step();
            DrawFrame(walk.window);
        }));
    Report("street_allocations", Percentile(counts, 0.5), 10, "heap allocations in a steady frame of the walk, median");
}

BENCH(StreetCpuCores) {
    UseRenderersOwnThreads();
    Walk walk;
    const RealTime played = PlayInRealTime(walk.window, "street-played", [picture = 0]() mutable {
        if (picture++ % 50 == 0) Walk::TopUpWalkers();
    });
    ReportAtLeast("street_pictures_per_second", played.picturesPerSecond, 25,
                  "pictures a second of the walk played in real time, the renderer on its own threads");
    Report("street_cpu_cores", played.cores, 2,
           "processor time of the whole game over wall time, the walk played in real time");
}

}  // namespace
}  // namespace bench
