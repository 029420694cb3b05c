#include "sandbox/modules/park/ParkResidents.h"

#include <fmt/format.h>

#include "sandbox/core/Accounts.h"
#include "sandbox/modules/pets/Pets.h"
#include "sandbox/modules/street/Population.h"

namespace sandbox {
namespace {

/// Where on the lawn the residents' dogs stand and run: the part that the camera shows as the park opens, clear of the
/// buttons down the right side of the screen and of the chat below. The camera stands at this depth and looks along
/// -z, so that the lawn's -x lies to the right of the screen, and the view widens with the distance from it.
constexpr int LawnBack = -150, LawnFront = 200, CameraZ = 855;
/// Of each unit of that distance, so much of the view lies to the left of the middle and to the right, short of the
/// buttons; and half a dog's width.
constexpr double ViewLeft = 0.36, ViewRight = 0.3;
constexpr int HalfADog = 40;
constexpr int FireworkHeight = 90;
/// No more residents come into a room than this.
constexpr int MostResidentsInRoom = 4;
constexpr Time Stay = 10 * Minute;
constexpr Time RunEvery = 6;
/// Long enough for a dog to go through the longest facility, the swing, and run off it: a player's game sends no
/// run while its dog is on one, so neither does a resident.
constexpr Time OnAFacility = 20;
/// Of the residents not in the park, so many come in as a player looks at the lobby; the first lawns draw more.
constexpr double ComeAtALook = 0.5;
const std::vector<int> LawnWeights = {5, 4, 3, 2, 1};
/// The cheapest kind of firework, which residents fire now and then.
constexpr int ResidentFirework = 1;
const char* const LifeDoc = "park_life";

std::string RandomSpot(World& world) {
    const int z = world.Random(LawnBack, LawnFront);
    const double away = CameraZ - z;
    const int x =
        world.Random(static_cast<int>(-away * ViewRight) + HalfADog, static_cast<int>(away * ViewLeft) - HalfADog);
    return fmt::format("{},0,{}", x, z);
}

bool IsLive(World& world) {
    return !world.Doc("park_residents").value("off", false);
}

/// The residents who may come to the park: all but the official account.
std::vector<int> ParkResidents() {
    std::vector<int> ids;
    for (int id = OfficialUserId + 1; id < OfficialUserId + ResidentCount; ++id) ids.push_back(id);
    return ids;
}

bool HasPlayer(World& world, const std::string& room) {
    return std::ranges::any_of(world.MembersOf(room), [&](int member) {
        const auto user = world.FindUser(member);
        return user && !user->IsResident();
    });
}

int ResidentsIn(World& world, const std::string& room) {
    return static_cast<int>(std::ranges::count_if(world.MembersOf(room), [&](int member) {
        const auto user = world.FindUser(member);
        return user && user->IsResident();
    }));
}

/// Something the resident does in its turn; what it cannot pay for it leaves undone.
void Play(const Actor& actor) {
    World& world = actor.r;
    const int roll = world.Random(1, 100);
    if (roll <= 80) return Run(actor, RandomSpot(world));
    if (roll <= 95) {
        const Row& facilities = world.Table("xml/facilityCfg");
        if (facilities.Rows().empty()) return;
        UseFacility(actor, world.Pick(facilities.Rows()).Int("id"));
        return HoldResident(world, actor.who, OnAFacility);
    }
    const Row* kind = world.Table("xml/lan/cn/park_firework_view_cfg").Find("id", ResidentFirework);
    if (kind && actor.who.Bones() >= kind->Int("cost")) FireFirework(actor, ResidentFirework, FireworkSpot(actor));
}

void Turn(Request& r, User resident, const std::string& room) {
    Json& life = resident.Doc(LifeDoc);
    const Actor actor{r, resident, room};
    if (r.Now() >= Long(life, "leaves")) return TakeResidentOut(actor);
    if (r.Now() < Long(life, "next")) return;
    life["next"] = r.Now() + RunEvery + r.Random(0, 4);
    Play(actor);
}

/// Whether a resident may come in: the room has a seat to spare (those beyond the ordinary count are the VIP
/// players') and fewer than the most residents.
bool HasRoomForAResident(World& world, const std::string& room) {
    const Row* lawn = ParkRooms(world).Find("room_id", room);
    const bool full = lawn && std::ssize(world.MembersOf(room)) >= lawn->Int("max_players");
    return !full && ResidentsIn(world, room) < MostResidentsInRoom;
}

std::vector<int> ResidentsOutside(World& world) {
    std::vector<int> outside;
    for (const int id : ParkResidents())
        if (world.RoomOf(id).empty()) outside.push_back(id);
    return outside;
}

/// Now and then a resident comes into a room where a player is.
void Visit(Request& r, const std::string& room) {
    if (!HasRoomForAResident(r, room) || !r.Chance(0.1)) return;
    const std::vector<int> outside = ResidentsOutside(r);
    if (!outside.empty()) PutResident(r, r.GetUser(r.Pick(outside)), room);
}

/// The lawns that the lobby lists even with nobody in them, first to last.
std::vector<std::string> OpenLawns(World& world) {
    std::vector<std::string> lawns;
    for (const Row& room : ParkRooms(world))
        if (room.Int("is_def_open") == 1) lawns.push_back(room.Text("room_id"));
    return lawns;
}

}  // namespace

void PutResident(Request& r, User resident, const std::string& room) {
    Require(resident.IsResident() && IsParkRoom(r, room));
    SettlePopulation(r);  // which dresses the residents' dogs
    const std::vector<Pet> dogs = PetsOf(resident);
    Require(!dogs.empty(), NoRecord);
    if (const std::string earlier = r.RoomOf(resident.id); !earlier.empty()) TakeResidentOut({r, resident, earlier});
    r.EnterRoom(room, resident.id);
    resident.Doc(LifeDoc) = {{"room", room}, {"leaves", r.Now() + Stay}, {"next", r.Now() + RunEvery}};
    Arrive({r, resident, room}, dogs.front().id, ParkClothes(resident, dogs.front().id), RandomSpot(r));
}

void TakeResidentOut(const Actor& resident) {
    resident.r.LeaveRoom(resident.room, resident.who.id);
    resident.who.Doc(LifeDoc).clear();
    Depart(resident);
}

void HoldResident(World& world, User resident, Time seconds) {
    Json& life = resident.Doc(LifeDoc);
    if (!life.contains("room")) return;
    life["next"] = std::max(Long(life, "next"), world.Now() + seconds);
}

void SetResidentsLive(World& world, bool live) {
    world.Doc("park_residents")["off"] = !live;
}

std::string FireworkSpot(const Actor& resident) {
    std::vector<std::string> parts = Split(ParkPosition(resident.who), ',');
    if (parts.size() != 3) parts = Split(RandomSpot(resident.r), ',');
    return fmt::format("({}, {}, {})", parts[0], FireworkHeight, parts[2]);
}

void SettleResidentsInRooms(World& world) {
    for (const int id : ParkResidents()) {
        const auto resident = world.FindUser(id);
        const std::string room = resident ? Text(resident->Doc(LifeDoc), "room") : "";
        if (!room.empty() && world.RoomOf(id).empty()) world.EnterRoom(room, id);
    }
}

void ComeToTheLawns(Request& r) {
    if (!IsLive(r)) return;
    std::vector<std::string> lawns = OpenLawns(r);
    lawns.resize(std::min(lawns.size(), LawnWeights.size()));
    if (lawns.empty()) return;
    const std::vector<int> weights(LawnWeights.begin(), LawnWeights.begin() + std::ssize(lawns));
    for (const int id : ResidentsOutside(r)) {
        if (!r.Chance(ComeAtALook)) continue;
        const std::string& lawn = lawns[r.Weighted(weights)];
        if (HasRoomForAResident(r, lawn)) PutResident(r, r.GetUser(id), lawn);
    }
}

void LiveInThePark(Request& r) {
    if (!IsLive(r)) return;
    for (const auto& [room, members] : std::map(r.Rooms())) {
        if (!IsParkRoom(r, room)) continue;
        for (const int member : members)
            if (const auto user = r.FindUser(member); user && user->IsResident()) Turn(r, *user, room);
        if (HasPlayer(r, room)) Visit(r, room);
    }
}

}  // namespace sandbox
