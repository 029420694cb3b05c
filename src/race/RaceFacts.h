// What happened at the races, told for whoever counts it (world/Facts.h).
#pragma once

#include "race/RaceConst.h"

namespace tamsel {

/// The player's result in a race of `type` went to the server.
struct RaceResultSent {
    RaceType type{};
};

/// A race of `type` ended with the player's dog at `place` (0 if it did not arrive); a bet race says whether the
/// player's bet won.
struct RaceFinished {
    RaceType type{};
    int place = 0;
    bool betWon = false;
};

/// The player's dog stands first in the hurdle race's ranking.
struct HurdleRankingTopped {};

}  // namespace tamsel
