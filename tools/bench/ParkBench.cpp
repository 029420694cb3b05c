// The figures of a full park room: the player's dog and twenty-four neighbours' dressed dogs running about the lawn,
// with the head-up display, on the software renderer. As in the room, each figure is a ratio to a plain draw of the
// same geometry in the same run.
#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"
#include "park/Park.h"
#include "tools/bench/Game.h"
#include "tools/drive/Driver.h"

namespace bench {
namespace {

using namespace engine;

constexpr size_t Dogs = 25;

/// A VIP player of level 10. The residents hold still until the room is full, so that none comes by himself.
constexpr std::string_view Player = R"(include parts/new-player.drive
sandbox set level 10
sandbox set user vip 300
sandbox street population 40
sandbox park residents off
)";

/// Twenty-four neighbours who bring their dogs into lawn 1 after the player. Then the residents live, and the full
/// room takes no more.
std::string Neighbours() {
    std::string script;
    for (int neighbour = 10008; neighbour < 10008 + static_cast<int>(Dogs) - 1; ++neighbour)
        script += fmt::format("sandbox as {} park put 1\n", neighbour);
    return script + "sandbox park residents on\n";
}

/// A game in the full park, every dog on the lawn, and its plain draw to compare with.
class Lawn : public Game {
public:
    Lawn() {
        driver.Run(Player);
        tamsel::ParkLobbyUI::EnterPark(1);
        WaitForDogs(1);  // the player's own, once the room has taken him
        driver.Run(Neighbours());
        WaitForDogs(Dogs);
        driver.Run("wait 8\n");
        Engine::Current().StepFor(2);
    }

private:
    void WaitForDogs(size_t count) {
        for (int second = 0; second < 30 && DogsOnLawn() < count; ++second) driver.Run("wait 1\n");
        if (DogsOnLawn() < count) throw Error("only {} of {} dogs came into the park", DogsOnLawn(), count);
    }

    static size_t DogsOnLawn() {
        const tamsel::Ref<tamsel::Park> park = tamsel::Park::i();
        return park ? park->userDogsDic.size() : 0;
    }
};

BENCH(ParkRoom) {
    Lawn lawn;
    const tamsel::Ref<tamsel::Park> park = tamsel::Park::i();
    if (!park) throw Error("the park did not open");
    Log(LogLevel::Info, fmt::format("dogs in the park: {}", park->userDogsDic.size()));
    const double frame = lawn.FrameMs(101);
    Report("park_frame_over_bare", frame / lawn.bare, 1.5,
           "a whole frame of a full park room over a plain draw of the same meshes");
    Report("park_update_over_bare", Percentile(lawn.UpdateTimings(501), 0.99) / lawn.bare, 0.15,
           "the game's own work in a frame of the full park, 99th percentile, over the plain draw");
    std::filesystem::create_directories("build/shots/bench");
    lawn.window.Capture().SavePng("build/shots/bench/park.png");
}

BENCH(ParkCpuCores) {
    UseRenderersOwnThreads();
    Lawn lawn;
    const RealTime played = PlayInRealTime(lawn.window, "park-played");
    ReportAtLeast("park_pictures_per_second", played.picturesPerSecond, 25,
                  "pictures a second of the full park played in real time, the renderer on its own threads");
    Report("park_cpu_cores", played.cores, 2,
           "processor time of the whole game over wall time, the full park played in real time");
}

}  // namespace
}  // namespace bench
