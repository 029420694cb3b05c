// What happened with the things in the scene, told for whoever counts it (world/Facts.h).
#pragma once

namespace tamsel {

/// A dog's care let so many hearts fall for the player to pick up.
struct HeartsDropped {
    int count = 0;
};

/// A game of ball has ended, after so many returns.
struct BallGameEnded {
    int returns = 0;
};

/// A dog caught the frisbee.
struct FrisbeeCaught {};

}  // namespace tamsel
