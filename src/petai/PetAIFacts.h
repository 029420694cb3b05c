// What the dogs did, told for whoever counts it (world/Facts.h).
#pragma once

namespace tamsel {

/// The player called a dog, and it came to the screen.
struct DogCalled {};

}  // namespace tamsel
