// Short cuts about the house: going straight to a room, and visiting other players' houses.
#include <map>

#include "client/GameBridge.h"
#include "game/GlobalParameters.h"
#include "house/House.h"
#include "tools/drive/Commands.h"
#include "ui/TipMgr.h"
#include "world/user/UserMgr.h"
#include "world/user/UserProtocol.h"

namespace drive {
namespace {

using tamsel::House;
using tamsel::Location;

Location RoomNamed(const std::string& name) {
    static const std::map<std::string, Location> Rooms = {{"lobby", Location::Lobby},
                                                          {"upstairs", Location::Lobby2},
                                                          {"bedroom", Location::BedRoom},
                                                          {"bathroom", Location::BathRoom},
                                                          {"yard", Location::Yard}};
    const auto found = Rooms.find(name);
    if (found == Rooms.end()) throw Error("there is no room \"{}\": lobby, upstairs, bedroom, bathroom or yard", name);
    return found->second;
}

void Enter(House& house, Location room) {
    switch (room) {
        case Location::Lobby2: return house.UpStairs();
        case Location::BedRoom: return house.EnterFloor1BedRoom();
        case Location::BathRoom: return house.EnterFloor1BathRoom();
        case Location::Yard: return house.EnterYard();
        default: return house.EnterFloor1Lobby();
    }
}

bool IsShowing(int userId) {
    return House::i() && tamsel::UserMgr::i().curVisitUserId() == userId;
}

}  // namespace

DRIVE_COMMAND(Room, "room <lobby|upstairs|bedroom|bathroom|yard>", "goes straight to a room of the house") {
    driver.Start();
    const Location room = RoomNamed(args.Word());
    const auto house = House::i();
    if (!house) throw Error("there is no house");
    Enter(*house, room);
    driver.Wait(0.5);
    if (tamsel::GlobalParameters::CurLocation() != room) throw Error("the room was not entered");
}

DRIVE_CONDITION(In, "in <lobby|upstairs|bedroom|bathroom|yard>", "the player is in that room of a house") {
    const Location room = RoomNamed(args.Word());
    const Location at = tamsel::GlobalParameters::CurLocation();
    return {House::i() && at == room, std::string(tamsel::NameOf(at))};
}

DRIVE_COMMAND(Visit, "visit <user id>", "goes to that player's house, unless the player may not") {
    driver.Start();
    const int userId = args.Int();
    // A house that is closed to the player is refused as the game's own ways in refuse it.
    if (const std::string refused = tamsel::UserMgr::VisitRefusal(userId); !refused.empty()) {
        tamsel::TipMgr::i().Alert(refused);
        return driver.Wait(0.5);
    }
    const auto dto = tamsel::GetDto<tamsel::UserDto>();
    dto->visitId = userId;
    dto->isVisitByUserId = true;
    tamsel::GetLogic<tamsel::UserLogic>().Visit(dto);
    if (!driver.WaitUntil([userId] { return IsShowing(userId); })) throw Error("the house did not open");
    driver.Wait(1);
}

DRIVE_COMMAND(Home, "home", "leaves a visited house for the player's own") {
    driver.Start();
    tamsel::UserMgr& users = tamsel::UserMgr::i();
    if (const auto house = House::i()) house->Leave();
    users.SetCurVisitUserId(users.MyUserId());
    driver.Wait(0.1);
    House::OpenScene();
    if (!driver.WaitUntil([&users] { return IsShowing(users.MyUserId()); })) throw Error("the house did not open");
    driver.Wait(1);
}

}  // namespace drive
