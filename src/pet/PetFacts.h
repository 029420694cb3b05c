// What happened to the player's dogs, told for whoever counts it (world/Facts.h).
#pragma once

#include <string>

namespace tamsel {

/// A stroke of the player's hand reached a dog.
struct DogStroked {};

/// A dog has finished a meal, or a drink of water.
struct MealEaten {
    bool water = false;
};

/// A step of a bath is done: a `BathStep`.
struct BathStepDone {
    int step = 0;
};

/// A bath has left a dog as clean as it can be.
struct DogCleanedFully {};

/// A dog's training record came in: whether it has learned all the ways of each rank of stars.
struct TrainingRanksRead {
    bool oneStar = false, twoStars = false, threeStars = false;
};

/// A practice of a way, one of the training's table, was done.
struct PracticeDone {
    std::string practiceId;
};

/// A dog has learned to come to its name.
struct NameLearned {};

}  // namespace tamsel
