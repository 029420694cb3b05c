// The park's bookkeeping for the room that the player is in: who is busy with what, who blocks whom, the dogs of
// the others that were loaded for the park, the props that can be thrown at a dog, and every request that the
// lobby, the park's scene and its windows make (ParkRequests.cpp).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "client/BaseDto.h"
#include "common/Engine.h"
#include "common/Hook.h"
#include "common/Manager.h"
#include "common/Value.h"
#include "engine/scene/Routine.h"
#include "ui/TsUIWrapContent.h"
#include "world/items/ItemConstants.h"

namespace tamsel {

class ParkDto;
class PetData;
class UserData;

/// What a player is doing in the park.
enum class ParkState : std::int32_t { ERR = 0, NONE = 1, INTER = 2, FACILITY = 3, ITEM = 4 };

/// Who sees a prop's effect, or reads its line in the chat.
enum class EventVisibleType { EV_NONE = 0, EV_SELF = 1, EV_TARGET = 2, EV_SELF_TARGET = 3, EV_ALL = 4 };
using ChatHintVisibleType = EventVisibleType;

/// A prop that a player throws at, or uses on, a dog in the park: a row of park_cfg.
class ParkInterProp {
public:
    static constexpr int ID_BOME = 2;   ///< the bomb
    static constexpr int ID_WATER = 3;  ///< the water that washes the bomb off

    /// The resource of the effect shown when the prop is used.
    std::string TemplatePath() const { return "Template/Park/" + templateName; }

    int id = 0;
    std::string name, icon, templateName;
    CurrencyType currencyType = CurrencyType::Gold;
    int cost = 0;
    EventVisibleType eventVisibleType = EventVisibleType::EV_NONE;
    ChatHintVisibleType chatHintVisibleType = ChatHintVisibleType::EV_NONE;
    /// The effect hangs on the target dog, or stands under the park's root of dogs.
    bool needFollow = false;
    Vec3 localPostion{0};
};

/// A row of the park's player list: another player and his dog in the scene.
class ParkPlayerItemData final : public TsWrapItemData {
public:
    Ptr<UserData> userData;
    Ptr<PetData> petData;
};

/// Why a prop was not used; `Sent` when it was.
enum class ParkPropVerdict { Sent, PoorBones, PoorGold, NotForSale };

/// Whether a firework kind may go up, once the player confirms it: `Go`, or why not.
enum class FireworkVerdict { Go, NoKind, PoorBones, PoorVip };

/// Whether a scene item's name holds that user id with no other digit beside it: 12 is not in "Park_Bomb123_5".
bool NamesUser(std::string_view name, std::string_view id);

class ParkMgr final : public Manager<ParkMgr> {
public:
    using PetsCall = std::function<void(const std::vector<Ptr<PetData>>&)>;

    /// The menu ring and the head-up display show again over the park; the display takes its full set of buttons
    /// back as the player leaves.
    static inline Hook<void()> ShowHud, LeftPark;

    /// Reads park_cfg: groups of "item" rows. A second load adds to the list.
    void SetParkInterXml(std::string_view xml);
    Ptr<ParkInterProp> GetParkInterProp(int id) const;
    const std::vector<Ptr<ParkInterProp>>& GetParkInterPropList() const { return parkInterPropList; }

    // States

    /// NONE, whatever it was.
    void AddParkState(int userId);
    /// ERR for a player who is not in the room.
    ParkState GetParkState(int userId) const;
    /// Only for a player already in the table.
    void SetParkState(int userId, ParkState state);
    /// A player who is not in the table counts as busy.
    bool IsBusy(int userId) const { return GetParkState(userId) != ParkState::NONE; }
    /// The same, and says why when the player is on a facility or in an interaction.
    bool CheckBusyAndHint(int userId) const;

    // Blocks

    bool IsMyBlock(int tuserId) const;
    bool IsOtherBlock(int tuserId) const;
    bool IsBlock(int tuserId) const { return IsMyBlock(tuserId) || IsOtherBlock(tuserId); }
    /// True when the player must not interact with that one; says why if it is a block.
    bool CheckBlockAndHint(int tuserId) const;
    /// The player's own blocks, which stay on this client.
    void AddMyBlock(int userId);
    void RemoveMyBlock(int userId);
    /// A block that the room told of, which must concern the player.
    bool AddBlock(int userId, int tUserId);
    bool RemoveBlockData(int userId, int tUserId);
    /// Forgets a player who left the room.
    void RemoveBlockData(const std::string& strUID);

    // Dogs

    /// Hands `initCall` the records that the pet manager holds at once, and asks the server for the rest.
    void InitPetsData(const std::vector<int>& petsIdList, PetsCall initCall);
    /// The records that the server sent for the last InitPetsData.
    void ParseParkPetsData(const JsonTable& reply);
    bool IsPetNeedUdp(int nPetId) const { return !parkPetDataDict.contains(nPetId); }
    /// The other players in the scene whose dogs are there.
    std::vector<Ptr<ParkPlayerItemData>> GetParkPlayerList() const;

    // The requests. The lobby's count goes over HTTP, the rest to the room; the room's answers and pushes reach the
    // park's Action. `shown` is the asking window's and only shows.

    /// The lobby's count of each room (1).
    void AskRooms(ParamDtoDelegate shown);
    /// Connects to the room server of that room of the lobby's table and enters it; nothing for a room it lacks.
    static void EnterRoom(int roomId);
    /// Tells the room of the player's arrival, with the dog that comes along and its clothes (4).
    void SendSynData(const PetData* pet);
    /// The player's dog takes to a facility (2).
    void UseFacilities(int userId, int facilityId);
    /// The player's dog runs to `position` (7).
    void Run(int userId, std::string position);
    /// Clothes put on and taken off the player's dog (8); nothing when neither list has any.
    void DessCloths(const std::vector<std::string>& putOn, const std::vector<std::string>& putOff);
    /// Whether the purse's bones and the VIP level allow a firework of that kind; nothing is taken.
    FireworkVerdict CheckFirework(int id) const;
    /// The player confirmed a kind, which becomes `curPlayFireId`. True when it goes up now; false while the guide's
    /// firework task is open, which counts it at once and has it go up when the task is committed.
    bool ConfirmFirework(int id);
    /// A firework of that kind let off over `position`, which the room shows to everyone (10). Its bones are taken
    /// ahead and come back on a refusal or when no answer comes. Anything but `Go` (`CheckFirework`) sent nothing.
    FireworkVerdict SendPlayFireWorkMsg(int id, Vec3 position);
    /// Counts a firework of the player's for the tasks: any at once, its price three seconds later.
    static void CountFirework(int cost);
    /// The room hears that an interaction of the player's dog begins, as `message` names it (13).
    void SendStartInter(const Ptr<ParkDto>& message);
    /// The end of a food interaction that the player began with that player's dog (14).
    void SendEndInterFood(int userId, int tUserId);
    /// The message that tells the room that the player's dog begins `cmd` with the dog `target`, at `interVal`.
    Ptr<ParkDto> InterMessage(const PetData& target, const std::string& cmd, int interVal) const;
    /// Whether the park's room is out of reach, having told the player so: nothing that it must hear of may begin.
    static bool RoomLost();
    /// Whether an interaction with the dog of `otherOwner` may not begin now, having told the player why: the room is
    /// out of reach, or either player is busy, or one has blocked the other.
    bool RefusesInter(int otherOwner) const;
    /// An interaction that the room heard of has ended: the end of a food one of the player's goes to the room, and
    /// both players are free again.
    void InterEnded(const ParkDto& dto);
    /// Uses a prop on `target`'s dog, its price taken ahead in its currency (3); a refusal gives it back. Anything but
    /// `Sent` sent nothing.
    ParkPropVerdict UseInterItem(const ParkInterProp& prop, int target);
    /// What the player says in the room: a face, a line, or a recording of `clipLen` seconds.
    void UseFace(int userId, int faceId);
    void SayText(int userId, std::string text);
    void RecordVoice(int userId, std::vector<std::vector<float>> chunks, float clipLen);

    /// Empties the blocks and states, and makes the player free. When the scene is made.
    void Reset();

    /// The firework kind that the player confirmed last, 0 before any.
    int curPlayFireId = 0;
    /// Leaves the room.
    static void QuitPark();

private:
    static Routine CountFireworkSoon(int cost);

    OrderedMap<int, Ptr<PetData>> parkPetDataDict;
    OrderedMap<int, Ptr<ParkInterProp>> parkInterPropDict;
    std::vector<Ptr<ParkInterProp>> parkInterPropList;
    std::vector<int> blockedList;  ///< who blocks the player
    std::vector<int> blockList;    ///< whom the player blocks
    OrderedMap<int, ParkState> state2UserId;
    PetsCall parkPetscall;
    std::string nNeedUdpPets;
};

}  // namespace tamsel
