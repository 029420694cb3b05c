// What happened to the player and their records, told for whoever counts it (world/Facts.h).
#pragma once

namespace tamsel {

/// The player went to another player's house.
struct PlayerVisited {
    int hostId = 0;
};

/// The player sent a new picture of themselves.
struct HeadUploaded {};

/// The player's own records came in, with their popularity.
struct PopularityRead {
    int popularity = 0;
};

/// The purse shows a new sum of gold.
struct GoldShown {
    int gold = 0;
};

}  // namespace tamsel
