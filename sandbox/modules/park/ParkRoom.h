// What a player in a park room does, for the room commands, the controls and the residents' tick alike.
#pragma once

#include <string>

#include "sandbox/core/Request.h"

namespace sandbox {

namespace ParkCmd {
enum : int {
    Counts = 1,
    UseFacility = 2,
    UseItem = 3,
    Sync = 4,
    Exit = 5,
    Run = 7,
    Cloth = 8,
    Bubble = 9,
    Firework = 10,
    StartInter = 13,
    EndInterFood = 14,
};
}

/// A relation changes by at most this much in one interaction; a value further from the stored one is not believed.
inline constexpr int InteractionStep = 20;

/// Who acts, and in which room. The reply, if there is a connection to take it, goes to `who`; the room hears the
/// same "park_data" as a push.
struct Actor {
    Request& r;
    User who;
    std::string room;
};

/// The park's rooms, from the lobby's table.
const Row& ParkRooms(World& world);
bool IsParkRoom(World& world, const std::string& room);

/// Brings a dog into the room: the others who have brought theirs hear of the newcomer, the newcomer of them.
void Arrive(const Actor& actor, int petId, const std::string& cloth, const std::string& position);
void Run(const Actor& actor, const std::string& position);
void UseFacility(const Actor& actor, int facilityId);
/// Charges the prop; the bomb blackens the target's dog for two hours, the water washes it.
void UseProp(const Actor& actor, int propId, int targetId);
/// Checks the kind's VIP level and charges its bones.
void FireFirework(const Actor& actor, int kindId, const std::string& position);
void StartInteraction(const Actor& actor, const std::string& command, int targetId, int value,
                      const std::string& itemId);
/// Tells those with a dog in the room that the actor has gone, if they knew of him.
void Depart(const Actor& actor);
/// A member of the actor's room other than the actor; refuses anybody else.
int MemberOfRoom(const Actor& actor, int userId);

/// What the actor's dog wears, item ids joined by ",".
std::string ParkClothes(User owner, int petId);
/// Where the actor's dog stands, as "x,y,z"; empty until it has run.
std::string ParkPosition(User user);

}  // namespace sandbox
