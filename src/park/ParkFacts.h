// What happened in the park, told for whoever counts it (world/Facts.h).
#pragma once

namespace tamsel {

/// The player came into the park.
struct ParkEntered {};

/// The player lit a firework that cost `cost` bones.
struct FireworkLit {
    int cost = 0;
};

/// The player's firework of `cost` bones has burst, a few seconds after it was lit.
struct FireworkBurst {
    int cost = 0;
};

/// A bomb the player threw went off on another's dog.
struct ParkBombThrown {};

/// Water that a player threw washed a dog in the player's view.
struct ParkDogWashed {};

}  // namespace tamsel
