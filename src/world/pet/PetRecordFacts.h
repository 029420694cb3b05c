// What happened to the dogs' records, told for whoever counts it (world/Facts.h).
#pragma once

namespace tamsel {

/// A care reply says that one of the player's dogs is well again.
struct DogHealed {};

}  // namespace tamsel
