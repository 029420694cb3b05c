// Whether a long walk in the street holds on to memory: the player's dog walks up and down the street for two hours
// of game time while the other players' dogs come and go. What counts is the memory that the game holds on the heap,
// from the time when the walkers' looks have all been loaded (docs/performance.md says why).
#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/resource/Resources.h"
#include "street/StreetMgr.h"
#include "street/scene/StreetFG.h"
#include "tools/bench/Bench.h"
#include "tools/drive/Driver.h"

namespace bench {
namespace {

using tamsel::StreetFG;
using tamsel::StreetMgr;

constexpr std::string_view Street = R"(include parts/new-player.drive
sandbox street population 120
sandbox set user plate 10025
room lobby
tap MainUI/gotoButton
until visible MainUI/goto2
tap MainUI/goto2
until visible StreetUI
until hidden WaitUI
wait 5
)";

/// A slow walk, which turns round every few minutes: a street of 120 houses takes some fifteen minutes to walk.
constexpr float WalkingVelocity = 0.12f;
constexpr double TurnEvery = 5 * 60;
/// By then every kind of walker has come by, and the dogs and garments that they wear are loaded, to stay.
constexpr double WarmUp = 40 * 60, Walked = 120 * 60;

/// The finger held a little beside the middle, as the touch handler would have it; toward higher plates when `up`.
void Walk(bool up) {
    const tamsel::Ref<StreetFG> fg = StreetFG::i();
    if (!fg) throw engine::Error("the street has no touch handler");
    const float velocity = up ? -WalkingVelocity : WalkingVelocity;
    fg->isMoving = true;
    fg->SetFVelocity(velocity);
    StreetMgr::i().CallOnStartMove(velocity);
}

/// Walks for that long from `since`, turning round on the way; gives the game time walked so far. `walkers` keeps
/// the most that were out at a turn.
double WalkFor(drive::Driver& driver, double since, double seconds, size_t& walkers) {
    for (double walked = 0; walked < seconds; walked += TurnEvery) {
        Walk(static_cast<long long>((since + walked) / TurnEvery) % 2 == 0);
        driver.Wait(TurnEvery);
        walkers = std::max(walkers, StreetMgr::i().streetPetsList.size());
    }
    return since + seconds;
}

BENCH(StreetMemoryGrowth) {
    drive::Driver driver;
    driver.Run(Street);
    size_t walkers = 0;
    const double warm = WalkFor(driver, 0, WarmUp, walkers);
    const double heap = HeapInUse(), resident = ResidentPages();
    const size_t made = engine::Resources::MadeSoFar();
    WalkFor(driver, warm, Walked - WarmUp, walkers);
    if (walkers == 0) throw engine::Error("no other dog walked the street");
    engine::Log(engine::LogLevel::Info,
                fmt::format("heap in use {:.1f} MB, then {:.1f}; resident memory over the same time {:.4f}; {} "
                            "resources made since",
                            heap / 1048576, HeapInUse() / 1048576, ResidentPages() / std::max(resident, 1.0),
                            engine::Resources::MadeSoFar() - made));
    Report("street_memory_growth", HeapInUse() / std::max(heap, 1.0), 1.03,
           "heap memory in use after two hours of walking the street over that after forty minutes");
}

}  // namespace
}  // namespace bench
