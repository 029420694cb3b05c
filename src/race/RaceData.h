// The races' records: the rows of the two tables, an entry of a ranking, and a racer of the window's slots.
#pragma once

#include <string>

#include "common/Engine.h"
#include "world/pet/PetData.h"
#include "world/user/UserData.h"

namespace tamsel {

/// How well the computer racers of one level come through what lies on the track, in percent.
struct AIIntelligence {
    int id = 0;
    int avoidProbality = 0;
    /// Added while the racer is not ahead of the player's dog.
    int addedProbality = 0;
};

/// The weights of the levels 1, 2, 3 … of one race kind's computer racers, as "50_30_20".
struct AIDistribution {
    int id = 0;
    std::string ai;
};

/// What one place of one race kind shows as its award.
struct RaceAwardItem {
    int id = 0;
    int gold = 0;
    int exp = 0;
};

/// An entry of a ranking of endless distances.
struct RaceRank {
    Ptr<UserData> userData = New<UserData>();
    int rank = 0;      ///< 1 for the first
    float record = 0;  ///< metres
};

/// A racer of the window's slots: who runs, with which dog.
struct RandomRacerData {
    Ptr<UserData> userData = New<UserData>();
    Ptr<PetData> petData = New<PetData>();
};

}  // namespace tamsel
