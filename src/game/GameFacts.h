// What the player did at the game's start and on the head-up display, told for whoever counts it (world/Facts.h).
#pragma once

namespace tamsel {

/// The player is in the game, with the dogs chosen.
struct PlayerInGame {};

/// The menu's ring of options opened.
struct MenuOpened {};

/// The menu opened the bag at the dogs' food and water.
struct FeedBagOpened {};

}  // namespace tamsel
