// The figures of a full living room: eight dressed dogs, thirty pieces of furniture and the HUD, on the software
// renderer. Each figure is a ratio to a plain draw of the same geometry in the same run, so that a slower machine
// does not move it.
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"
#include "tools/bench/Game.h"
#include "tools/drive/Driver.h"
#include "ui/UIParent.h"

namespace bench {
namespace {

using namespace engine;
using tamsel::UILayerDef;
using tamsel::UIParent;

constexpr std::array Dogs{"husky Rex",     "beagle Momo", "poodle Fifi",    "labrador Bruno",
                          "dalmatian Dot", "chow Bear",   "pomeranian Puff"};
constexpr std::array Garments{"10100001", "10200002", "10300001", "10400001"};
constexpr std::array Furniture{"40200103", "40200104", "40200105", "40200106", "40203001", "40b00101",
                               "40b00102", "40b00103", "40300101", "40300102", "40300103", "40300104",
                               "40400101", "40400102", "40400103", "40400105", "40400106", "40c00101",
                               "40c00102", "43200101", "40500101", "40500102", "40500103", "40500104",
                               "42800101", "42800102", "41e00101", "41e00102", "41e00103", "40600103"};
constexpr std::array Windows{"BagUI",
                             "ShopUI",
                             "MarketUI",
                             "TaskUI",
                             "AchievementUI",
                             "SettingUI",
                             "SelfInfoUI",
                             "StorageUI",
                             "PracticeUI",
                             "TurnCardsUI",
                             "FanFanLeUI",
                             "WishFountainUI",
                             "LuckyNumberUI",
                             "TravelLuckyNumberUI",
                             "MiniStoryUI",
                             "BroadJumpEntryUI",
                             "SummerActivityUI",
                             "ZExchangeUI",
                             "LoginAwardsUI",
                             "VipUI",
                             "NActEggUI"};
constexpr int LivingRoom = 1;

/// The script that fills the house with `extraDogs` more dogs than the first one, dressed, and the furniture.
std::string FullRoom(size_t extraDogs) {
    std::string script = "include parts/new-player.drive\nsandbox set level 60\n";
    for (size_t i = 0; i < extraDogs; ++i)
        script += fmt::format("sandbox pet add {}{}\n", Dogs[i % Dogs.size()], i < Dogs.size() ? "" : "ie");
    for (size_t i = 0; i < Furniture.size(); ++i) {
        const int x = -280 + static_cast<int>(i % 6) * 146, z = -270 + static_cast<int>(i / 6) * 55;
        script += fmt::format("sandbox place {} {} {} 0 {} {}\n", Furniture[i], LivingRoom, x, z, (i % 4) * 90);
    }
    for (const char* garment : Garments) script += fmt::format("sandbox dress {}\n", garment);
    return script;
}

constexpr std::string_view Enter = R"(include parts/enter.drive
if visible TipUI then tap TipUI/btnOK
if visible CommonTextAreaUI then tap CommonTextAreaUI/btnOk
room lobby
wait 10
)";

/// Fills a house in a process of its own, as a player's earlier session would, and returns how to go on with it.
drive::Setup Furnished(const std::filesystem::path& data, size_t extraDogs) {
    using Progress = std::pair<int, int64_t>;  // the sandbox's port, the date
    auto* shared = static_cast<Progress*>(
        mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    if (shared == MAP_FAILED) throw Error("there is no memory to share");
    drive::Setup setup;
    setup.launch.data = data;
    if (const pid_t child = fork(); child == 0) {
        int status = 0;
        Guarded("furnishing", [&] {
            drive::Driver driver(setup);
            driver.Run(FullRoom(extraDogs));
            *shared = {driver.setup.launch.sandboxPort, Time::DateMs()};
            driver.Quit();
        });
        if (!TakeCaughtErrors().empty()) status = 1;
        std::fflush(stdout);
        _exit(status);
    } else {
        int status = 1;
        if (child < 0 || waitpid(child, &status, 0) < 0 || status != 0) throw Error("the house was not furnished");
    }
    setup.launch.sandboxPort = shared->first;
    setup.launch.dateMs = shared->second + 5000;
    munmap(shared, sizeof(Progress));
    return setup;
}

double Ms(const std::function<void()>& work) {
    return MedianMs(1, work);
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// Opens the window and draws its first frame; gives how long that took. The window is closed again after.
double OpenOnce(engine::Window& window, const char* name) {
    const double opening = Ms([&] {
        UIParent::AddUIByName(name, UILayerDef::MiddleLayer);
        Engine::Current().Step();
        DrawFrame(window);
    });
    UIParent::RemoveLayer(UILayerDef::MiddleLayer);
    Engine::Current().StepFor(1);
    return opening;
}

/// The window whose opening takes longest over the plain draw, and that ratio. A window's first opening reads and
/// sends its pictures and is left out; of the openings after it, each is followed by a plain draw of the room, and a
/// window's figure is the median of the first over the median of the second, so that one slow moment of the machine
/// does not decide it.
std::pair<std::string_view, double> SlowestOpening(engine::Window& window) {
    constexpr int Openings = 5;
    std::pair<std::string_view, double> slowest;
    for (const char* name : Windows) {
        OpenOnce(window, name);
        std::vector<double> openings, bares;
        for (int time = 0; time < Openings; ++time) {
            openings.push_back(OpenOnce(window, name));
            bares.push_back(Ms([&] { DrawPlain(window); }));
        }
        const double ratio = Percentile(openings, 0.5) / Percentile(bares, 0.5);
        Debug("{} opens in {:.2f} times the plain draw", name, ratio);
        if (ratio > slowest.second) slowest = {name, ratio};
    }
    return slowest;
}

/// A game in the full living room, and its plain draw to compare with.
class Room : public Game {
public:
    explicit Room(size_t extraDogs)
        : Game([extraDogs](const std::filesystem::path& data) { return Furnished(data, extraDogs); }) {
        driver.Run(Enter);
        Engine::Current().StepFor(1);
    }
};

BENCH(LivingRoom) {
    Room room(Dogs.size());
    const double frame = room.FrameMs(101);
    Report("frame_over_bare", frame / room.bare, 1.5, "a whole frame over a plain draw of the same meshes");
    Report("update_over_bare", Percentile(Room::UpdateTimings(501), 0.99) / room.bare, 0.15,
           "the game's own work in a frame, 99th percentile, over the plain draw");

    std::filesystem::create_directories("build/shots/bench");
    room.window.Capture().SavePng("build/shots/bench/living-room.png");
    const FrameStats stats = Graphics::Measure();
    Report("draw_calls", static_cast<double>(stats.drawCalls), 120, "draw calls of the room");
    Report("triangles", static_cast<double>(stats.triangles), 130000, "triangles of the room");

    std::vector<double> counts(201);
    for (double& count : counts)
        count = static_cast<double>(CountAllocations([&] {
            Engine::Current().Step();
            DrawFrame(room.window);
        }));
    Report("allocations", Percentile(counts, 0.5), 10, "heap allocations in a steady frame, median");

    const auto [window, opening] = SlowestOpening(room.window);
    Log(LogLevel::Info, fmt::format("the slowest window to open: {}, {:.2f} times the plain draw", window, opening));
    Report("open_over_bare", opening, 3, "the slowest window's opening, its median, over the plain draw");
    Report("peak_mb", PeakMegabytes(), 320, "peak memory in megabytes");
}

BENCH(CpuCores) {
    UseRenderersOwnThreads();
    Room room(Dogs.size());
    const RealTime played = PlayInRealTime(room.window, "living-room-played");
    ReportAtLeast("pictures_per_second", played.picturesPerSecond, 25,
                  "pictures a second of the room played in real time, the renderer on its own threads");
    Report("cpu_cores", played.cores, 2,
           "processor time of the whole game over wall time, the room played in real time");
}

BENCH(IdleWindow) {
    UseRenderersOwnThreads();
    Room room(0);  // the player's own dog, idling behind the window
    UIParent::AddUIByName("SettingUI", UILayerDef::MiddleLayer);
    Engine::Current().StepFor(1);
    const RealTime played = PlayInRealTime(room.window, "idle-window");
    Report("idle_cpu_cores", played.cores, 0.5,
           "processor time of the whole game over wall time, a window open over the furnished room in real time");
}

BENCH(PictureCost) {
    setenv("LP_NUM_THREADS", "0", 1);  // the renderer draws on the thread that asks it to
    Room room(Dogs.size());
    const RealTime played = PlayInRealTime(room.window, "living-room-one-thread");
    Report("cpu_ms_per_picture", played.msPerPicture, 60,
           "processor time a picture of the room played in real time, the renderer on one thread");
}

/// The game's own work in a room, sampled over minutes of game time: a few frames are timed, then the dogs play on
/// unmeasured for a while, so that the median takes in their whole round of behaviours and not just the seconds that
/// one stretch of frames happens to catch. Asked to "settle", it only plays on; asked for the "median", it gives it.
Subprocess::Answer WorkSamples(size_t dogs) {
    constexpr double Unmeasured = 1;  // seconds of game time between samples
    constexpr int Timed = 2;          // frames in a sample
    auto room = std::make_shared<Room>(dogs - 1);
    auto timings = std::make_shared<std::vector<double>>();
    return [room, timings](std::string_view question) {
        if (question == "median") return fmt::format("{:.17g}", Percentile(*timings, 0.5));
        Engine::Current().StepFor(Unmeasured);
        if (question == "sample") std::ranges::copy(Room::UpdateTimings(Timed), std::back_inserter(*timings));
        return std::string();
    };
}

BENCH(DogScaling) {
    // Each room is a game in a process of its own. All three stay alive and are sampled in turns, so that whatever
    // else the machine is doing weighs on each alike. A profiler that does not follow a fork (BENCH_IN_PROCESS) sees
    // one room only, that of BENCH_DOGS dogs (32 if unset); one that is slow may ask for fewer rounds (BENCH_ROUNDS).
    const int Rounds = std::stoi(std::getenv("BENCH_ROUNDS") ?: "300");
    std::vector<size_t> dogs{1, 8, 32};
    if (std::getenv("BENCH_IN_PROCESS")) dogs = {std::stoul(std::getenv("BENCH_DOGS") ?: "32")};
    std::vector<std::unique_ptr<Subprocess>> rooms;
    for (size_t count : dogs) {
        rooms.push_back(std::make_unique<Subprocess>([=] { return WorkSamples(count); }));
        rooms.back()->Ask("settle");  // so that one room is made at a time
    }
    for (int round = 0; round < Rounds; ++round)
        for (size_t i = 0; i < rooms.size(); ++i) rooms[(round + i) % rooms.size()]->Ask("sample");
    std::vector<double> medians;
    for (const auto& room : rooms) medians.push_back(std::stod(room->Ask("median")));
    Log(LogLevel::Info, fmt::format("the game's own work, median ms, in rooms of {} dogs: {:.4f}",
                                    fmt::join(dogs, ", "), fmt::join(medians, ", ")));
    if (medians.size() < 3) return;
    // A player always has a dog: what the first eight add is taken as 8/7 of what dogs 2 to 8 add.
    const double one = medians[0], eight = medians[1], all = medians[2];
    Report("dog_scaling", (all - eight) / std::max((eight - one) * 8 / 7, 1e-6), 3.0,
           "what dogs 9 to 32 add to a frame's work over what the first 8 add");
}

BENCH(MemoryGrowth) {
    Room room(Dogs.size());
    const auto resident = [] {
        double size = 0, pages = 0;
        std::ifstream("/proc/self/statm") >> size >> pages;
        return pages;
    };
    room.driver.Wait(10 * 60);
    const double early = resident();
    room.driver.Wait(110 * 60);
    Report("memory_growth", resident() / std::max(early, 1.0), 1.03,
           "memory after two hours of game time over that after ten minutes");
}

}  // namespace
}  // namespace bench
