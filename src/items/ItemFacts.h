// What happened with the things in the scene, told for whoever counts it (world/Facts.h).
#pragma once

#include "common/Engine.h"
#include "engine/scene/Node.h"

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

/// A ball has been put down to play with, and the play begins.
struct BallPlayStarted {};

/// The player threw the ball to the dog.
struct BallThrown {};

/// The ball of a first play stopped in the air on its way past the dog, for the player to be shown it.
struct BallStoppedInAir {
    Ref<Node> ball;
};

}  // namespace tamsel
