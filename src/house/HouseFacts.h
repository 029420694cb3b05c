// What happened in the house, told for whoever counts it (world/Facts.h).
#pragma once

namespace tamsel {

/// The player has come into the general's house.
struct GeneralVisited {};

/// The player has come into the bathroom.
struct BathRoomEntered {};

/// The bathroom's door was swiped open from the living room.
struct BathRoomDoorSwiped {};

}  // namespace tamsel
