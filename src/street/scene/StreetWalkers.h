// The rules by which the other players' dogs walk the street: how fast a new one goes, where it comes in, how far a
// physics step moves it as the player walks, and which of its owner's clothes it still wears.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/DateTime.h"

namespace tamsel::StreetWalkers {

/// New walkers come at most this often, while fewer than `MaxWalkers` are out.
inline constexpr float GenerateSeconds = 5;
inline constexpr int MaxWalkers = 10;
/// No more than this many stand still at a time.
inline constexpr int MaxStanding = 2;
/// A walker faster than nothing goes at least this fast; one drawn closer to 0 than `StandBand` may stand.
inline constexpr float SlowestSpeed = 0.1f, StandBand = 0.05f;
/// A step moves a walker by its speed over the street's times these.
inline constexpr float StepWhileWalking = 10, StepWhileStanding = 8;

/// The speed of a new walker from a screen x in pixels drawn at random, with `standing` walkers standing already.
float PickSpeed(int screenX, int screenWidth, int standing);
/// Where a new walker comes in along x, `spread` being a random whole number in [-100, 100): the side of higher
/// plates (+x) for one heading toward them, the other side for the rest.
float StartX(float speed, int spread);
/// How far along its own forward axis a walker of speed `pet` goes in one step while the player's dog has speed
/// `mine` and the street can, or cannot, scroll that way. Negative is backward.
float Step(float pet, float mine, bool streetMoves);
/// The garments of "id_expiry_id_expiry..." that have not expired at `now`; an id without an expiry is not worn.
std::vector<std::string> WornClothes(std::string_view clothes, const DateTime& now);

}  // namespace tamsel::StreetWalkers
