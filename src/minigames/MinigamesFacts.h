// What happened in the mini games, told for whoever counts it (world/Facts.h).
#pragma once

namespace tamsel {

/// The broad jump's ranking was read, with the player's dog at `rank` among the first hundred.
struct JumpRanked {
    int rank = 0;
};

/// A round of turning cards ended with one card left unturned.
struct CardLeftUnturned {};

/// A round of turning cards won its number's award.
struct CardsAwarded {};

/// A game at the wishing fountain began.
struct FountainPlayed {};

/// A coin in the wishing fountain came out on a number.
struct FountainWished {};

/// The lucky number game gave its award.
struct LuckyNumberAwarded {};

}  // namespace tamsel
