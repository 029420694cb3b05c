// The houses: the weather that the handshake announces, and the residents' furniture, so that a visit shows a home
// of its own.
#include <array>
#include <map>

#include "sandbox/Module.h"
#include "sandbox/modules/bag/Inventory.h"

namespace sandbox {
namespace {

constexpr int Lobby = 1, BedRoom = 2;

/// One piece that a resident has standing at home.
struct Placed {
    const char* itemId;
    int location;
    const char* position;
    const char* angles;
};

/// Each resident arranges the two sofas differently.
constexpr std::array<std::array<Placed, 2>, 4> Arrangements{{
    {{{"40200102", Lobby, "(130, 0, -190)", "(0, 0, 0)"}, {"40200101", BedRoom, "(-640, 0, -230)", "(0, 0, 0)"}}},
    {{{"40200101", Lobby, "(40, 0, -200)", "(0, 0, 0)"}, {"40200102", BedRoom, "(-560, 0, -220)", "(0, 0, 0)"}}},
    {{{"40200101", Lobby, "(300, 0, -140)", "(0, 300, 0)"}, {"40200101", Lobby, "(-40, 0, -160)", "(0, 60, 0)"}}},
    {{{"40200102", Lobby, "(60, 0, -210)", "(0, 0, 0)"}, {"40200101", BedRoom, "(-700, 0, -230)", "(0, 0, 0)"}}},
}};

void FurnishResident(User user, int index) {
    for (const Placed& piece : Arrangements[index % Arrangements.size()])
        GrantPlaced(user, piece.itemId, piece.location, piece.position, piece.angles);
}

/// The handshake's "weather": 1 snow, 2 rain, 3 clouds, 0 none.
const std::map<std::string, int, std::less<>> Weathers{{"sunny", 0}, {"snow", 1}, {"rain", 2}, {"cloudy", 3}};

void SetWeather(Request& r) {
    const auto found = Weathers.find(r.Text("kind"));
    Require(found != Weathers.end());
    r.Doc("switches")["weather"] = found->second;
}

}  // namespace

void AddHouses(Registry& add) {
    add.onResident += FurnishResident;
    add.Control("weather", "kind", SetWeather);
}

}  // namespace sandbox
