// Whether one launch holds on to memory over an hour of play: the monkey tours every scene in turn, going home
// between them, without the game ever quitting. Memory is taken in the house after ten minutes of play and after
// sixty, with what nobody holds forgotten, both what is resident and what the game holds on the heap; the larger
// growth counts.
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <sstream>

#include "engine/core/Census.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resource/Resources.h"
#include "tools/bench/Bench.h"
#include "tools/drive/Driver.h"
#include "ui/UIParent.h"

namespace bench {
namespace {

/// A player who may go everywhere: of level 20, with a dog that may race and enter the contest, money, power and
/// travel tickets, on a Thursday, when the contest takes entries. The launch that counts is the one after the set-up.
constexpr std::string_view Player = R"(date 2026-06-18
include parts/register.drive
sandbox task skip-guide
sandbox task done-up-to 100017
sandbox login_reward daily-draws 0
include parts/adopt.drive
sandbox street population 60
sandbox set user plate 10025
sandbox set level 20
sandbox pet set level 20
sandbox pet fill
sandbox set power 10
sandbox set bones 40
sandbox set gold 5000
sandbox give 61300001 20
)";

constexpr std::array Tour{"street", "park", "race", "contest", "stage", "board", "jump", "bag", "yard"};
/// Touches in each scene before the monkey goes home and on to the next: a few minutes of play.
constexpr int TouchesInScene = 300;
/// A picture after so many touches, so that what drawing holds counts too.
constexpr int DrawEvery = 4;
constexpr double Early = 10 * 60, Late = 60 * 60;

using engine::Census;

/// How many things of each kind the launch keeps: tracked objects by class, resources loaded by class and the
/// driver's objects by kind.
Census TakeCensus() {
    Census census;
    const auto add = [&](std::string_view what, const Census& counts) {
        for (const auto& [name, count] : counts) census[fmt::format("{} {}", what, name)] = count;
    };
    add("object", engine::CountTracked());
    add("resource", engine::Resources::CountLoaded());
    add("driver", engine::CountGpuObjects());
    return census;
}

/// The kinds whose count changed between the two, with both counts.
std::string Changes(const Census& early, const Census& late) {
    std::map<std::string, std::pair<size_t, size_t>> both;
    for (const auto& [kind, count] : early) both[kind].first = count;
    for (const auto& [kind, count] : late) both[kind].second = count;
    std::string changes;
    for (const auto& [kind, counts] : both)
        if (counts.first != counts.second)
            changes += fmt::format("\n  {}: {} then {}", kind, counts.first, counts.second);
    return changes.empty() ? " none" : changes;
}

struct Memory {
    double resident = 0, heap = 0;
    size_t resources = 0;
    double at = 0;
    Census census;
};

double Megabytes(double pages) {
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576;
}

/// Sets the player up in a process of its own, as a player's earlier sessions would have, and returns how to go on
/// with the same data, server and date.
drive::Setup Prepared(const std::filesystem::path& data) {
    drive::Setup setup;
    setup.launch.data = data;
    std::istringstream made(Apart([&] {
        drive::Driver driver(setup);
        driver.Run(Player);
        const std::string reached = fmt::format("{} {}", driver.setup.launch.sandboxPort, engine::Time::DateMs());
        driver.Quit();
        return reached;
    }));
    int64_t date = 0;
    made >> setup.launch.sandboxPort >> date;
    setup.launch.dateMs = date + 5000;
    return setup;
}

/// Plays the tour until the game's clock reads `until`, then goes home and lets the house settle.
Memory PlayUntil(drive::Driver& driver, double until, size_t& scene) {
    while (engine::Time::Real() < until) {
        const std::string way = fmt::format("tests/journeys/parts/way-{}.drive", Tour[scene++ % Tour.size()]);
        driver.Run(
            fmt::format("monkey {0} tour {1} every {0} patience 1000 drawn {2}", TouchesInScene, way, DrawEvery));
    }
    // The windows and dialogs that the last scene's monkey left open, as the tour closes them before each scene: a
    // window left open holds its pictures, and which one that was is not what the launch kept.
    for (const tamsel::UILayerDef layer : {tamsel::UILayerDef::TopLayer, tamsel::UILayerDef::MiddleLayer})
        tamsel::UIParent::RemoveLayer(layer);
    driver.Run("wait 0.5\nhome\nwait 10");
    // What grows is what stays held: whatever nobody holds any more, as the next scene or window closed would drop,
    // does not count, though going home from a room of the house or a window left it still loaded. The pictures and
    // meshes let go reach the driver's memory only at the next picture, which the game's loop draws at once: a street
    // just left held 20-25 MB more in the driver until then.
    engine::Resources::UnloadUnused();
    driver.Draw();
    return {ResidentPages(), HeapInUse(), engine::Resources::MadeSoFar(), engine::Time::Real(), TakeCensus()};
}

BENCH(SoakMemoryGrowth) {
    const drive::ScratchFolder data;
    drive::Driver driver(Prepared(data.path));
    driver.Run("include parts/enter.drive");
    size_t scene = 0;
    const double launched = engine::Time::Real();
    const Memory early = PlayUntil(driver, launched + Early, scene);
    const Memory late = PlayUntil(driver, launched + Late, scene);
    const double resident = late.resident / std::max(early.resident, 1.0), heap = late.heap / std::max(early.heap, 1.0);
    engine::Log(
        engine::LogLevel::Info,
        fmt::format("{} scenes played; after {:.0f} s resident {:.1f} MB, heap in use {:.1f} MB; after {:.0f} s "
                    "{:.1f} MB and {:.1f} MB ({:.4f} and {:.4f}); {} resources made between",
                    scene, early.at - launched, Megabytes(early.resident), early.heap / 1048576, late.at - launched,
                    Megabytes(late.resident), late.heap / 1048576, resident, heap, late.resources - early.resources));
    engine::Log(engine::LogLevel::Info,
                "What the launch keeps, where its count changed:" + Changes(early.census, late.census));
    Report("soak_memory_growth", std::max(resident, heap), 1.1,
           "memory after an hour of the monkey over every scene in one launch over that after ten minutes, resident "
           "or on the heap, whichever grew more");
}

}  // namespace
}  // namespace bench
