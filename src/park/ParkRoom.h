// The park room as the client knows it: who is there and who was met, where their dogs go, what they wear, who rides
// which facility, the props they use, the fireworks they light and what they say. The park's action feeds it the room's
// messages; the scene and the windows listen to its events and draw.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/Engine.h"
#include "common/Manager.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"

namespace tamsel {

class ChatDto;
class ParkDto;
class PetData;
class UserData;

/// One player's use of a facility or a prop on another's dog, or on his own.
struct ParkUse {
    int userId = 0;
    int tUserId = 0;
    /// The facility's id, or the prop's number.
    int id = 0;
};

/// A firework lit in the room: by whom, of which kind, and where.
struct ParkFirework {
    int userId = 0;
    int kind = 0;
    Vec3 at{0};
};

/// What the room asks of the rest of the game: who the player is, whom he has blocked, and the record of somebody
/// known outside the park.
class ParkRoomAsks {
public:
    virtual int MyUserId() const = 0;
    virtual bool IsMyBlock(int userId) const = 0;
    virtual Ptr<UserData> KnownUser(int userId) const = 0;

protected:
    ~ParkRoomAsks() = default;
};

/// Dropped at a logout, so that the next player meets nobody of this one's rooms.
class ParkRoom final : public Manager<ParkRoom> {
public:
    /// The game's room, which asks the park's and the users' managers.
    ParkRoom();
    explicit ParkRoom(const ParkRoomAsks& asks) : asks(asks) {}

    // The roster

    /// The player is let into a room: nobody and no dog is known to be there yet.
    void Enter();
    /// The players of the room with their dogs, the player among them.
    void Sync(std::vector<Ptr<UserData>> users);
    /// A player has left the room, and his dog with him; false if he was never met.
    bool Leave(const std::string& userId);
    /// The records of dogs brought into the room, each kept under its owner's id.
    void TakeDogs(const std::vector<Ptr<PetData>>& pets);
    /// The dog that this player brought into the room, or null.
    Ptr<PetData> Dog(const std::string& userId) const { return dogs.Get(userId); }

    /// Every player met in the park's rooms this run, by user id.
    const OrderedMap<std::string, Ptr<UserData>>& Users() const { return users; }
    /// The players of the last synchronisation.
    const std::vector<Ptr<UserData>>& Present() const { return present; }
    /// From the players met here, else the record known outside the park.
    Ptr<UserData> User(const std::string& key) const;
    static Ptr<UserData> GetUserData(const std::string& key) { return i().User(key); }

    // What the other players do; the player's own messages are played as he sends them

    void Run(int userId, Vec3 to);
    void Dress(int userId, const std::string& cloth);
    void SetBubble(int userId, int bubbleType);
    void UseFacility(const ParkUse& use);
    void EndUseFacility(const ParkUse& use);
    void UseItem(const ParkUse& use);
    /// A firework goes up, the player's own too.
    void Firework(const ParkFirework& firework) { FireworkLit(firework); }

    // The rides: who is on which facility, the player too

    /// That player's dog gets on the facility; false, changing nothing, while another player's is on it.
    bool TakeRide(int facilityId, int userId);
    /// That player's dog gets off; nothing changes while another player's is on it.
    void FreeRide(int facilityId, int userId);
    /// The player whose dog is on the facility, or 0.
    int Rider(int facilityId) const;
    bool IsRideTaken(int facilityId) const { return Rider(facilityId) != 0; }

    // The room's chat, the player's own lines too, each with its speaker's user id

    /// Told unless the player has blocked the speaker.
    void Say(int speaker, ChatDto& line);
    void Face(ChatDto& face) { Faced(face); }
    void Record(ChatDto& voice) { Recorded(voice); }

    /// Drops every listener that `owner` added.
    void Unlisten(const engine::Tracked* owner);

    /// The dogs of these pet ids have come; each id once.
    engine::Event<const std::vector<int>&> Arrived;
    engine::Event<const std::string&> Left;
    engine::Event<const std::string&, Vec3> Ran;
    engine::Event<const std::string&> Dressed;
    engine::Event<const ParkUse&> RideStarted, RideEnded, ItemUsed;
    engine::Event<const ParkFirework&> FireworkLit;
    engine::Event<ChatDto&> Said, Faced, Recorded;
    /// Another player starts an interaction between two dogs, or its feeding step has ended.
    engine::Event<ParkDto&> InterStarted, InterFoodEnded;
    /// A block that concerns the player; the park manager has it already.
    engine::Event<ParkDto&> BlockChanged;

private:
    /// The record of another player met here, or null.
    Ptr<UserData> Other(int userId) const;

    const ParkRoomAsks& asks;
    OrderedMap<std::string, Ptr<UserData>> users;
    std::vector<Ptr<UserData>> present;
    OrderedMap<std::string, Ptr<PetData>> dogs;
    /// Facility id → its rider's user id.
    std::map<int, int> rides;
};

}  // namespace tamsel
