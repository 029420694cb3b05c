// What happened on a journey, told for whoever counts it (world/Facts.h).
#pragma once

namespace tamsel {

/// A set of souvenirs was combined.
struct SouvenirSetCombined {};

/// The player's dog walked a map to its end, and its score was paid.
struct TravelMapFinished {};

/// The player came back from a journey.
struct TravelEnded {};

/// A colour was lit on the map.
struct MapColourLit {};

/// A souvenir was picked up on the map; the player now holds `held` of them.
struct SouvenirPicked {
    int held = 0;
};

}  // namespace tamsel
