// The houses: the weather that the handshake announces, and how the residents have furnished theirs.
#include <array>
#include <map>
#include <vector>

#include "sandbox/core/Accounts.h"
#include "sandbox/modules/bag/Inventory.h"

namespace sandbox {
namespace {

/// The handshake's "weather": 1 snow, 2 rain, 3 clouds, 0 none.
const std::map<std::string, int, std::less<>> Weathers{{"sunny", 0}, {"snow", 1}, {"rain", 2}, {"cloudy", 3}};

void SetWeather(Request& r) {
    const auto found = Weathers.find(r.Text("kind"));
    Require(found != Weathers.end());
    r.Doc("switches")["weather"] = found->second;
}

// Where a house keeps things: the living room, the bedroom and the yard.
constexpr int Lobby = 1, BedRoom = 2, Yard = 8;

struct Piece {
    const char* itemId;
    int location;
    const char* position;
    const char* angles = "(0, 0, 0)";
};

/// A resident's taste: the papers and what stands in the rooms, around what every house has from the start.
using Home = std::vector<Piece>;

const std::array<Home, 4> Homes = {{
    {{"40900103", Lobby, "(0, 0, 0)"},
     {"40a00101", BedRoom, "(0, 0, 0)"},
     {"40400103", Lobby, "(120, 0, -150)"},
     {"41e00101", Lobby, "(265, 0, -262)"},
     {"42900101", Lobby, "(-190, 140, -307)"},
     {"40b00101", BedRoom, "(-560, 0, -210)", "(0, -20, 0)"},
     {"42a01001", Yard, "(-330, 0, -1800)"},
     {"42c02001", Yard, "(110, 0, -1350)"}},
    {{"40900105", Lobby, "(0, 0, 0)"},
     {"40a00102", Lobby, "(0, 0, 0)"},
     {"40200104", Lobby, "(-60, 0.5, -235)"},
     {"40500104", Lobby, "(275, 0, -262)"},
     {"40b00102", Lobby, "(170, 0, -60)", "(0, 25, 0)"},
     {"41e00103", BedRoom, "(-470, 0, -262)"},
     {"42c01001", Yard, "(-420, 0, -1250)"}},
    {{"40900101", Lobby, "(0, 0, 0)"},
     {"40400102", Lobby, "(-20, 0, -150)"},
     {"40300103", Lobby, "(50, 0, -120)"},
     {"42800101", Lobby, "(270, 0, -268)"},
     {"40b00103", BedRoom, "(-560, 0, -200)"},
     {"42a01003", Yard, "(620, 0, -1800)"}},
    {{"40900104", Lobby, "(0, 0, 0)"},
     {"40a00104", BedRoom, "(0, 0, 0)"},
     {"40200105", Lobby, "(-70, 0.5, -240)"},
     {"41e00102", Lobby, "(265, 0, -262)"},
     {"40500102", BedRoom, "(-460, 0, -270)"},
     {"42a01001", Yard, "(-650, 0, -1800)"},
     {"42c01001", Yard, "(450, 0, -1300)"}},
}};

/// A resident arranges the house when the first visitor comes, so that the numbers of other players' things stay
/// as they were.
void FurnishOnVisit(Request&, User host) {
    if (!host.IsResident() || host.Extras().value("furnished", false)) return;
    host.Extras()["furnished"] = true;
    for (const Piece& piece : Homes[(host.id - OfficialUserId) % Homes.size()])
        GrantPlaced(host, piece.itemId, piece.location, piece.position, piece.angles);
}

}  // namespace

void AddHouses(Registry& add) {
    add.Control("weather", "kind", SetWeather);
    add.onUserReply += FurnishOnVisit;
}

}  // namespace sandbox
