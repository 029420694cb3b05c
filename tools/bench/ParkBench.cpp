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
#include "tools/bench/Bench.h"
#include "tools/drive/Driver.h"

namespace bench {
namespace {

using namespace engine;

constexpr size_t Dogs = 25;

/// A VIP player of level 10, and twenty-four neighbours who have brought their dogs into lawn 1; the residents live.
std::string FullPark() {
    std::string script = R"(include parts/new-player.drive
sandbox set level 10
sandbox set user vip 300
sandbox street population 40
)";
    for (int neighbour = 10008; neighbour < 10008 + static_cast<int>(Dogs) - 1; ++neighbour)
        script += fmt::format("sandbox as {} park put 1\n", neighbour);
    return script;
}

double Percentile(std::vector<double> timings, double share) {
    std::ranges::sort(timings);
    return timings.at(static_cast<size_t>(share * static_cast<double>(timings.size() - 1)));
}

double Ms(const std::function<void()>& work) {
    return MedianMs(1, work);
}

/// A game in the full park, and its plain draw to compare with.
class Lawn {
public:
    Lawn() {
        driver.Run(FullPark());
        tamsel::ParkLobbyUI::EnterPark(1);
        driver.Run("until within 30 hidden WaitUI\nwait 8\n");
        Engine::Current().StepFor(2);
    }

    void Draw(FrameStats (Window::*draw)()) {
        (window.*draw)();
        window.Finish();
    }

    /// The median of whole frames and that of the plain draw, in turns.
    double FrameMs(int rounds) {
        std::vector<double> frames, bares;
        for (int round = 0; round < rounds; ++round) {
            frames.push_back(Ms([this] {
                Engine::Current().Step();
                Draw(&Window::Draw);
            }));
            bares.push_back(Ms([this] { Draw(&Window::DrawPlain); }));
        }
        bare = Percentile(bares, 0.5);
        return Percentile(frames, 0.5);
    }

    std::vector<double> UpdateTimings(int frames) {
        std::vector<double> timings(frames);
        for (double& timing : timings) timing = Ms([] { Engine::Current().Step(); });
        return timings;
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

}  // namespace
}  // namespace bench
