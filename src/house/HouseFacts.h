// What happened in the house, told for whoever counts it (world/Facts.h).
#pragma once

namespace tamsel {

/// The player has come into the general's house.
struct GeneralVisited {};

}  // namespace tamsel
