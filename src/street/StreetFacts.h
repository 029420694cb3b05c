// What happened on the street, told for whoever counts it (world/Facts.h).
#pragma once

namespace tamsel {

/// The player has walked out onto the street.
struct StreetEntered {};

}  // namespace tamsel
