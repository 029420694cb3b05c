// The charm show without its stage, window or manager: which of the player's dogs is on stage, and a play whose clock
// brings its result once.
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "beauty/charm/CharmShow.h"

namespace tamsel {
namespace {

/// A dog that the show tells by its id alone; the stage would dress it from its record.
ShowDog Dog(int id) {
    return ShowDog{.id = id};
}

TEST(CharmShow, TheDogsAreFoundByIdAndTakeTurnsOnStage) {
    const std::vector<ShowDog> dogs{Dog(3), Dog(8), Dog(8)};
    EXPECT_EQ(CharmShow::IndexOf(8, dogs), 1);
    EXPECT_EQ(CharmShow::IndexOf(5, dogs), -1);
    EXPECT_EQ(CharmShow::IndexOf(std::nullopt, dogs), -1);

    CharmShow show;
    std::vector<int> chosen;
    show.DogChosen.Add([&](const std::optional<ShowDog>& dog) { chosen.push_back(dog ? dog->id : 0); });
    show.SetDogs({Dog(3), Dog(8)}, Dog(8));
    for (int turn = 0; turn < 3; ++turn) show.NextDog();
    EXPECT_EQ(chosen, (std::vector<int>{8, 3, 8, 3})) << "the chosen first, then round";
    show.SetDogs({Dog(3), Dog(8)}, Dog(5));
    EXPECT_EQ(show.DogId(), 5);
    show.NextDog();
    EXPECT_EQ(show.DogId(), 3);
    EXPECT_EQ(chosen.back(), 3) << "one not among them goes on first; the switch starts from the first";
    show.SetDogs({}, std::nullopt);
    EXPECT_EQ(chosen.back(), 0) << "a player with no dog to show";
    show.NextDog();
    EXPECT_EQ(show.DogId(), std::nullopt);
}

TEST(CharmShow, ThePlaysClockBringsItsResultOnceAndNotAfterAReset) {
    CharmShow show;
    show.Start({.quality = 40, .match = 2500, .rarity = 1200.5f, .total = 3740.5f});
    EXPECT_TRUE(show.IsShowing());
    EXPECT_EQ(show.Score(), 3740);
    int due = 0;
    for (int frame = 0; frame < 850; ++frame) due += show.Advance(0.02f);
    EXPECT_EQ(due, 1) << "at fifteen seconds, once";
    EXPECT_TRUE(show.IsShowing()) << "till the result is closed";
    show.Start({});
    show.Reset();
    EXPECT_FALSE(show.IsShowing());
    EXPECT_FALSE(show.Advance(20));
}

}  // namespace
}  // namespace tamsel
