// Who lives in the street. The residents and the neighbours, accounts that the sandbox makes and nobody logs in to,
// are its population: they fill the plates from FirstPlate up, in order, around the players' houses, which move only
// when a player is moved. New players come after everybody.
#pragma once

#include <map>
#include <vector>

#include "sandbox/core/World.h"

namespace sandbox {

/// Where an item stands once it decorates the outside of the house.
inline constexpr int StreetLocation = 16;
/// The population of a new data folder: the residents and about a hundred and twenty neighbours.
inline constexpr int DefaultPopulation = 128;

/// The user on each plate, lowest plate first.
std::map<int, int> Houses(World& world);
bool IsInPopulation(World& world, int userId);

/// Keeps the plates of the population free for it, at every start.
void ReservePlates(World& world);
/// Makes the neighbours and lays out the street unless that has been done, in an older data folder too. The street
/// does it when it is first asked about, so that a sandbox that never shows it starts quickly.
void SettlePopulation(World& world);
/// Houses the first `count` of the population, making neighbours as needed; the others move away, to plate 0.
void SetPopulation(World& world, int count);
/// Moves a player's house. A player who lived there moves into the old one; the population makes way.
void MoveHouse(User player, int plate);
/// Adds a new player's house to the street.
void AddHouse(User player);

}  // namespace sandbox
