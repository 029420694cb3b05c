// Whether a long walk in the street holds on to memory: the player's dog walks up and down the street for two hours
// of game time while the other players' dogs come and go.
#include <algorithm>
#include <fstream>

#include "engine/core/Log.h"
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

/// The finger held a little beside the middle, as the touch handler would have it; toward higher plates when `up`.
void Walk(bool up) {
    const tamsel::Ref<StreetFG> fg = StreetFG::i();
    if (!fg) throw engine::Error("the street has no touch handler");
    const float velocity = up ? -WalkingVelocity : WalkingVelocity;
    fg->isMoving = true;
    fg->SetFVelocity(velocity);
    StreetMgr::i().CallOnStartMove(velocity);
}

double ResidentPages() {
    double size = 0, pages = 0;
    std::ifstream("/proc/self/statm") >> size >> pages;
    return pages;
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
    const double walked = WalkFor(driver, 0, 10 * 60, walkers);
    const double early = ResidentPages();
    WalkFor(driver, walked, 110 * 60, walkers);
    if (walkers == 0) throw engine::Error("no other dog walked the street");
    Report("street_memory_growth", ResidentPages() / std::max(early, 1.0), 1.03,
           "memory after two hours of walking the street over that after ten minutes");
}

}  // namespace
}  // namespace bench
