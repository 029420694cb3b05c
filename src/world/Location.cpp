/*
 * Turns a location into its name by a plain switch. The views refer to string literals, so they
 * stay valid for the whole run.
 */
#include "world/Location.h"

namespace tamsel {

std::string_view NameOf(Location location) {
    switch (location) {
        case Location::Lobby: return "Lobby";
        case Location::BedRoom: return "BedRoom";
        case Location::BathRoom: return "BathRoom";
        case Location::Yard: return "Yard";
        case Location::Street: return "Street";
        case Location::Travel: return "Travel";
        case Location::Park: return "Park";
        case Location::Beauty: return "Beauty";
        case Location::Lobby2: return "Lobby2";
        case Location::CharmShowTime: return "CharmShowTime";
        case Location::Race: return "Race";
        // Location::End has the same number, 259, and so gives this name; a case of its own would
        // be a duplicate and not compile.
        case Location::BroadJump: return "BroadJump";
        default: return "None";
    }
}

}  // namespace tamsel
