// Where the player is.
#pragma once

#include <string_view>

namespace tamsel {

/// The numbers are stored by the servers and named in tables.
enum class Location {
    None = 0,
    Lobby = 1,  ///< the living room
    BedRoom = 2,
    BathRoom = 4,
    Yard = 8,
    Street = 16,
    Travel = 32,
    Park = 64,
    Beauty = 128,
    Lobby2 = 256,  ///< the second floor
    CharmShowTime = 257,
    Race = 258,
    BroadJump = 259,
    End = BroadJump,
};

/// The enumerator's name; "None" for a number that has none.
std::string_view NameOf(Location location);

constexpr bool IsHome(Location location) {
    using enum Location;
    return location == Lobby || location == Lobby2 || location == BedRoom || location == BathRoom || location == Yard;
}

}  // namespace tamsel
