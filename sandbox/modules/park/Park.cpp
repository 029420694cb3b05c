// "park": how many are in each park room (HTTP command 1), and what the players in a room do (room commands 2 to 14):
// bringing a dog, running, dressing, facilities, props, fireworks and interactions. "user_id" is always the
// connection's own; every reply carries the "park_data" that the rest of the room is told.
#include <cmath>

#include "sandbox/Module.h"
#include "sandbox/modules/bag/Inventory.h"
#include "sandbox/modules/bag/Prices.h"
#include "sandbox/modules/park/ParkResidents.h"
#include "sandbox/modules/park/ParkRoom.h"
#include "sandbox/modules/pets/Pets.h"
#include "sandbox/modules/social/Social.h"

namespace sandbox {
namespace {

enum ParkRetType { VipTooLow = 2 };
/// The room server's error code for a room that is full.
constexpr int RoomFull = 22;
constexpr Time BombLasts = 2 * Hour;
constexpr int BombProp = 2, WaterProp = 3;
/// Long enough for two dogs to play an interaction through, a feeding too, before a resident's dog runs off.
constexpr Time InAnInteraction = 20;
enum Currency { Gold = 0, Bone = 1 };

const char* const Module = "park";
const char* const RoomTable = "xml/lan/cn/parkLobbyHouseCfg";
const char* const PropTable = "xml/lan/cn/park_cfg";
const char* const FireworkTable = "xml/lan/cn/park_firework_view_cfg";
const char* const FacilityTable = "xml/facilityCfg";

/// The sender of a room command, in the connection's room.
Actor Sender(Request& r) {
    return {r, r.Me(), r.Room()};
}

/// Answers the actor and tells the rest of the room the same "park_data".
void Tell(const Actor& actor, int command, const Json& data) {
    actor.r.reply["park_data"] = data;
    actor.r.TellRoom(actor.room, Module, command, {{"park_data", data}}, actor.who.id);
}

Json Stamped(const Actor& actor, Json data) {
    data["user_id"] = std::to_string(actor.who.id);
    return data;
}

/// Three numbers parted by commas, in parentheses or not and with blanks or not, as the game writes a point.
bool IsPoint(const std::string& text) {
    std::string bare;
    for (char c : text)
        if (c != '(' && c != ')' && c != ' ') bare += c;
    const std::vector<std::string> parts = Split(bare, ',');
    return parts.size() == 3 && std::ranges::all_of(parts, [](const std::string& part) {
               const auto number = ParseNumber(part);
               return number && std::isfinite(*number);
           });
}

std::string PointIn(Request& r, std::string_view field) {
    std::string text = r.Text(field);
    if (!IsPoint(text)) RefuseBecause(BadRequest, fmt::format("{} is no point", field));
    return text;
}

Json& ParkDoc(User user) {
    return user.Doc("park");
}

/// A player of the room as the viewer sees him: the record, the dog he brought, what it wears, and where it is.
Json Describe(User user, int viewerId) {
    Json record = user.RecordFor(viewerId);
    const Json& park = ParkDoc(user);
    record["pets_id"] = std::to_string(Int(park, "pets_id"));
    record["cloth"] = Text(park, "cloth");
    record["position"] = Text(park, "position");
    return record;
}

/// Only a member who has brought his dog is known to the room, and knows it: the others hear of him once, as he
/// brings it, and he hears of everybody in its answer.
bool HasBroughtDog(World& world, int member) {
    const auto user = world.FindUser(member);
    return user && Int(ParkDoc(*user), "pets_id") != 0;
}

void TellThoseWithDogs(const Actor& actor, int command, const Json& params) {
    for (const int member : actor.r.MembersOf(actor.room))
        if (member != actor.who.id && HasBroughtDog(actor.r, member)) actor.r.Tell(member, Module, command, params);
}

const Row& PropOf(World& world, int propId) {
    for (const Row& group : world.Table(PropTable))
        for (const Row& item : group)
            if (item.Name() == "item" && item.Int("id") == propId) return item;
    RefuseBecause(NoRecord, "no such prop");
}

// The lobby and the door

void CountRooms(Request& r) {
    ComeToTheLawns(r);
    Json& counts = r.reply["park_data"] = Json::object();
    for (const Row& room : ParkRooms(r))
        counts[room.Text("room_id")] = std::to_string(r.MembersOf(room.Text("room_id")).size());
}

/// Beyond its ordinary cap a room takes VIP players only. A newcomer brings his dog afresh, whatever an earlier visit
/// that the server did not see end has left; one who comes straight from another park room keeps his dog there
/// until he leaves it, which tells that room he has gone.
void Admit(Request& r) {
    const Row* room = ParkRooms(r).Find("room_id", r.Room());
    if (!room) return;
    if (std::ssize(r.RoomMembers()) >= room->Int("max_players") && VipLevel(r.Me()) == 0) Refuse(RoomFull);
    if (!IsParkRoom(r, r.RoomOf(r.CallerId()))) ParkDoc(r.Me()).clear();
}

// The room commands

void OnSync(Request& r) {
    const Pet pet = OwnPet(r.Me(), r.Int("pets_id"));
    Require(!pet.IsStored() && pet.Place() != Market);
    Arrive(Sender(r), pet.id, r.TextOr("cloth"), ParkPosition(r.Me()));
}

void OnCloth(Request& r) {
    const Actor actor = Sender(r);
    Json& park = ParkDoc(actor.who);
    std::vector<std::string> worn = Split(Text(park, "cloth"), ',');
    for (const std::string& off : Split(r.TextOr("off_cloth"), ',')) std::erase(worn, off);
    for (const std::string& on : Split(r.TextOr("on_cloth"), ','))
        if (std::ranges::find(worn, on) == worn.end()) worn.push_back(on);
    std::erase(worn, "");
    park["cloth"] = Join(worn, ",");
    Tell(actor, ParkCmd::Cloth, Stamped(actor, {{"cloth", Text(park, "cloth")}}));
}

void OnBubble(Request& r) {
    KeepBubbleStyle(r);
    const Actor actor = Sender(r);
    Tell(actor, ParkCmd::Bubble, Stamped(actor, {{"bubble_type", std::to_string(r.Int("bubble_type", 0, 99))}}));
}

void OnUseItem(Request& r) {
    const Actor actor = Sender(r);
    const int target = r.Int("t_user_id");
    // The water button washes the player's own dog.
    UseProp(actor, r.Int("item_id"), target == actor.who.id ? target : MemberOfRoom(actor, target));
}

void OnStartInter(Request& r) {
    const Actor actor = Sender(r);
    StartInteraction(actor, r.Text("inter_cmd"), MemberOfRoom(actor, r.Int("t_user_id")), r.Int("inter_value"),
                     r.TextOr("item_id"));
}

void OnEndFood(Request& r) {
    const Actor actor = Sender(r);
    const int target = MemberOfRoom(actor, r.Int("t_user_id"));
    Tell(actor, ParkCmd::EndInterFood, Stamped(actor, {{"t_user_id", std::to_string(target)}}));
}

// The controls, which act for a resident in the room that he was put in

Actor Resident(Request& r) {
    const std::string room = r.RoomOf(r.CallerId());
    if (room.empty()) RefuseBecause(BadRequest, "not in a room: park put <room> first");
    return {r, r.Me(), room};
}

void AddControls(Registry& add) {
    add.Control("park put", "room", [](Request& r) { PutResident(r, r.Me(), r.Text("room")); });
    add.Control("park run", "position", [](Request& r) { Run(Resident(r), PointIn(r, "position")); });
    add.Control("park use", "facility", [](Request& r) { UseFacility(Resident(r), r.Int("facility")); });
    add.Control("park item", "prop user", [](Request& r) {
        const Actor actor = Resident(r);
        UseProp(actor, r.Int("prop"), MemberOfRoom(actor, r.Int("user")));
    });
    add.Control("park firework", "kind", [](Request& r) {
        const Actor actor = Resident(r);
        FireFirework(actor, r.Int("kind"), FireworkSpot(actor));
    });
    add.Control("park inter", "cmd user value", [](Request& r) {
        const Actor actor = Resident(r);
        StartInteraction(actor, r.Text("cmd"), MemberOfRoom(actor, r.Int("user")), r.Int("value"), "");
    });
    add.Control("park leave", "", [](Request& r) { TakeResidentOut(Resident(r)); });
    add.Control("park residents", "state", [](Request& r) {
        Require(r.Text("state") == "on" || r.Text("state") == "off");
        SetResidentsLive(r, r.Text("state") == "on");
    });
}

}  // namespace

// What a player in a room does

const Row& ParkRooms(World& world) {
    return world.Table(RoomTable);
}

bool IsParkRoom(World& world, const std::string& room) {
    const Row* rooms = world.FindTable(RoomTable);
    return rooms && rooms->Find("room_id", room);
}

void Arrive(const Actor& actor, int petId, const std::string& cloth, const std::string& position) {
    ParkDoc(actor.who) = {{"pets_id", petId}, {"cloth", cloth}, {"position", position}};
    Json everybody = Json::object();
    for (const int member : actor.r.MembersOf(actor.room))
        if (HasBroughtDog(actor.r, member))
            everybody[std::to_string(member)] = Describe(actor.r.GetUser(member), actor.who.id);
    actor.r.reply["park_data"] = everybody;
    const std::string id = std::to_string(actor.who.id);
    // The others hear of the newcomer as strangers: nobody's private keys but their own.
    TellThoseWithDogs(actor, ParkCmd::Sync, {{"park_data", {{id, Describe(actor.who, 0)}}}});
}

void Run(const Actor& actor, const std::string& position) {
    ParkDoc(actor.who)["position"] = position;
    Tell(actor, ParkCmd::Run, Stamped(actor, {{"position", position}}));
}

void UseFacility(const Actor& actor, int facilityId) {
    actor.r.Table(FacilityTable).Get("id", facilityId);
    Tell(actor, ParkCmd::UseFacility,
         Stamped(actor, {{"t_user_id", "0"}, {"facilities_id", std::to_string(facilityId)}}));
}

void UseProp(const Actor& actor, int propId, int targetId) {
    const Row& prop = PropOf(actor.r, propId);
    if (prop.Int("currencyType") == Bone)
        actor.who.PayBones(prop.Int("cost"));
    else if (prop.Int("currencyType") == Gold)
        actor.who.PayGold(prop.Int("cost"));
    else
        RefuseBecause(BadRequest, "the prop is not for sale");
    if (propId == BombProp || propId == WaterProp) {
        const auto target = actor.r.FindUser(targetId);
        const int petId = target ? Int(ParkDoc(*target), "pets_id") : 0;
        if (petId != 0 && actor.r.FindDoc("pet", petId))
            Pet(actor.r, petId).Data()["boon_expire"] = propId == BombProp ? actor.r.Date(BombLasts) : "";
    }
    Tell(actor, ParkCmd::UseItem,
         Stamped(actor, {{"t_user_id", std::to_string(targetId)}, {"item_id", std::to_string(propId)}}));
}

void FireFirework(const Actor& actor, int kindId, const std::string& position) {
    const Row& kind = actor.r.Table(FireworkTable).Get("id", kindId);
    Require(VipLevel(actor.who) >= kind.Int("vip"), VipTooLow);
    actor.who.PayBones(kind.Int("cost"));
    Tell(actor, ParkCmd::Firework, Stamped(actor, {{"firework_id", std::to_string(kindId)}, {"position", position}}));
}

void StartInteraction(const Actor& actor, const std::string& command, int targetId, int value,
                      const std::string& itemId) {
    World& world = actor.r;
    const int mine = Int(ParkDoc(actor.who), "pets_id"), theirs = Int(ParkDoc(world.GetUser(targetId)), "pets_id");
    Json& pair = world.Doc("park_relation", fmt::format("{}_{}", std::min(mine, theirs), std::max(mine, theirs)));
    if (std::abs(value - Int(pair, "val")) <= InteractionStep) pair["val"] = value;
    Tell(actor, ParkCmd::StartInter,
         Stamped(actor, {{"t_user_id", std::to_string(targetId)},
                         {"inter_cmd", command},
                         {"inter_value", std::to_string(Int(pair, "val"))},
                         {"item_id", itemId}}));
    for (const User& dog : {actor.who, world.GetUser(targetId)})
        if (dog.IsResident()) HoldResident(world, dog, InAnInteraction);
}

void Depart(const Actor& actor) {
    const bool known = HasBroughtDog(actor.r, actor.who.id);
    ParkDoc(actor.who).clear();
    const std::string id = std::to_string(actor.who.id);
    if (known) TellThoseWithDogs(actor, ParkCmd::Exit, {{"park_data", {{id, id}}}});
}

int MemberOfRoom(const Actor& actor, int userId) {
    const std::vector<int> members = actor.r.MembersOf(actor.room);
    if (userId == actor.who.id || std::ranges::find(members, userId) == members.end())
        RefuseBecause(BadRequest, fmt::format("{} is not in the room", userId));
    return userId;
}

std::string ParkClothes(User owner, int petId) {
    std::vector<std::string> worn;
    for (const auto& [key, entry] : Entries(owner))
        if (petId != 0 && Int(entry, "pets_id") == petId && !IsWornOut(owner.world, entry))
            worn.push_back(Text(entry, "item_id"));
    return Join(worn, ",");
}

std::string ParkPosition(User user) {
    return Text(ParkDoc(user), "position");
}

void AddPark(Registry& add) {
    add.Command(Module, ParkCmd::Counts, CountRooms);
    add.RoomCommand(Module, ParkCmd::UseFacility, [](Request& r) { UseFacility(Sender(r), r.Int("facilities_id")); });
    add.RoomCommand(Module, ParkCmd::UseItem, OnUseItem);
    add.RoomCommand(Module, ParkCmd::Sync, OnSync);
    add.RoomCommand(Module, ParkCmd::Run, [](Request& r) { Run(Sender(r), PointIn(r, "position")); });
    add.RoomCommand(Module, ParkCmd::Cloth, OnCloth);
    add.RoomCommand(Module, ParkCmd::Bubble, OnBubble);
    add.RoomCommand(Module, ParkCmd::Firework,
                    [](Request& r) { FireFirework(Sender(r), r.Int("firework_id"), PointIn(r, "position")); });
    add.RoomCommand(Module, ParkCmd::StartInter, OnStartInter);
    add.RoomCommand(Module, ParkCmd::EndInterFood, OnEndFood);
    add.onJoinRoom += Admit;
    add.onLeaveRoom += [](Request& r) {
        if (IsParkRoom(r, r.Room())) Depart(Sender(r));
    };
    add.onRoomTick += LiveInThePark;
    add.onStart += SettleResidentsInRooms;
    AddControls(add);
}

}  // namespace sandbox
