// What happened at the beauty contest and the charm show, told for whoever counts it (world/Facts.h).
#pragma once

namespace tamsel {

/// The player's dog signed up for the beauty contest.
struct BeautyContestJoined {};

/// The player's dog came first in the beauty contest's results.
struct BeautyContestWon {};

/// The player's vote for a contestant went through.
struct BeautyVoteCast {};

/// The charm show marked the player's dog, which now stands at `rank`.
struct ShowTimeMarked {
    int rank = 0;
};

/// The charm show's result came to `score` points.
struct ShowTimeScored {
    int score = 0;
};

}  // namespace tamsel
