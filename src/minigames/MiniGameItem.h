// The rows of the mini-games' two tables.
#pragma once

#include <string>

namespace tamsel {

/// A price row of the turn cards: `id` is the ordinal of the card set aside, from 1.
struct MiniGameItem {
    int id = 0;
    int costGold = 0;
    int costBone = 0;
};

/// A prize of the travel board's lucky numbers: coins ("60a00101") or bound bones ("60c00101").
struct TravelMiniGame {
    int id = 0;
    std::string itemId;
    int num = 0;
    int prop = 0;  ///< Kept as the table has it.
};

}  // namespace tamsel
