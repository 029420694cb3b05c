/*
 * Keeps the tables that decide whether players in a park room may interact: a state for each
 * player in the room, and two block lists, one for each direction. RefusesInter combines them with
 * the connection check before an interaction, and InterEnded frees both sides afterwards. Dogs are
 * loaded in two steps, first those already held and then the server's answer, and both go to
 * ParkRoom before the caller's callback. Reset must run for a new room, since it also enters the
 * player in the state table.
 */
#include "park/ParkMgr.h"

#include "client/GameBridge.h"
#include "client/TsClient.h"
#include "client/room/SmartProtocol.h"
#include "client/room/SocketClientManager.h"
#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "common/Xml.h"
#include "lang/LocalLang.h"
#include "park/ParkProtocol.h"
#include "park/ParkRoom.h"
#include "pet/Pet.h"
#include "ui/TipMgr.h"
#include "world/pet/PetData.h"
#include "world/pet/PetDataMgr.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

const char* StateName(ParkState state) {
    switch (state) {
        case ParkState::ERR: return "ERR";
        case ParkState::NONE: return "NONE";
        case ParkState::INTER: return "INTER";
        case ParkState::FACILITY: return "FACILITY";
        case ParkState::ITEM: return "ITEM";
    }
    return "?";
}

bool Contains(const std::vector<int>& list, int id) {
    return std::ranges::find(list, id) != list.end();
}

void RemoveFirst(std::vector<int>& list, int id) {
    if (const auto found = std::ranges::find(list, id); found != list.end()) list.erase(found);
}

/// The room's questions, answered by the managers of the running game.
class GameRoomAsks final : public ParkRoomAsks {
public:
    int MyUserId() const override { return UserMgr::i().MyUserId(); }
    bool IsMyBlock(int userId) const override { return ParkMgr::i().IsMyBlock(userId); }
    Ptr<UserData> KnownUser(int userId) const override { return UserMgr::i().GetUserData(userId); }
};

// Holds no data of its own, so one object can answer for any ParkRoom made by the default
// constructor.
const GameRoomAsks gameRoomAsks;

std::string NickNameOf(int userId) {
    const Ptr<UserData> user = ParkRoom::GetUserData(std::to_string(userId));
    return user ? user->m_NickName : std::string();
}

}  // namespace

ParkRoom::ParkRoom() : ParkRoom(gameRoomAsks) {}

bool NamesUser(std::string_view name, std::string_view id) {
    // An empty id would be found at every position, so it is turned away before the search.
    if (id.empty()) return false;
    // A match with a digit beside it is part of a longer number, and the search goes on behind it.
    // For id 12, "Park_Bomb123_12" fails at 123 because of the 3, then succeeds at the end, where
    // "_" stands before it and nothing after.
    for (std::size_t at = name.find(id); at != std::string_view::npos; at = name.find(id, at + 1)) {
        // The cast is needed because isdigit is undefined for negative char values.
        const bool digitBefore = at > 0 && std::isdigit(static_cast<unsigned char>(name[at - 1]));
        const std::size_t end = at + id.size();
        const bool digitAfter = end < name.size() && std::isdigit(static_cast<unsigned char>(name[end]));
        if (!digitBefore && !digitAfter) return true;
    }
    return false;
}

// Props

void ParkMgr::SetParkInterXml(std::string_view xml) {
    // The groups only wrap the rows; nothing of a group itself is kept. When an id occurs twice,
    // the list holds both props while the lookup by id gives the later one.
    for (const XmlRow& group : XMLFactory::ParseXML(xml).Children()) {
        for (const XmlRow& row : group.Children("item")) {
            auto prop = New<ParkInterProp>();
            prop->id = row.Int("id");
            prop->name = row.Text("name");
            prop->icon = row.Text("icon");
            prop->templateName = row.Text("templateName");
            prop->currencyType = row.Enum<CurrencyType>("currencyType");
            prop->cost = row.Int("cost");
            prop->eventVisibleType = row.Enum<EventVisibleType>("eventVisibleType");
            prop->chatHintVisibleType = row.Enum<ChatHintVisibleType>("chatHintVisibleType");
            prop->needFollow = row.Bool("needFollow");
            prop->localPostion = CommonUtils::ParseVector3(row.Text("localPostion"));
            parkInterPropDict[prop->id] = prop;
            parkInterPropList.push_back(prop);
        }
    }
}

Ptr<ParkInterProp> ParkMgr::GetParkInterProp(int id) const {
    return parkInterPropDict.Get(id);
}

// States

void ParkMgr::AddParkState(int userId) {
    state2UserId[userId] = ParkState::NONE;
}

ParkState ParkMgr::GetParkState(int userId) const {
    return state2UserId.Get(userId, ParkState::ERR);
}

void ParkMgr::SetParkState(int userId, ParkState state) {
    // Find is used instead of the index operator so that an unknown player is not entered by
    // accident; AddParkState is the way in.
    ParkState* stored = state2UserId.Find(userId);
    if (!stored)
        return DebugTool::LogError("[ParkMgr.SetParkState] {} is not in the room, not {}", userId, StateName(state));
    *stored = state;
}

// ITEM and ERR also count as busy but show no tip, so a caller can be refused without the player
// seeing a reason.
bool ParkMgr::CheckBusyAndHint(int userId) const {
    const ParkState state = GetParkState(userId);
    if (state == ParkState::FACILITY) TipMgr::i().Alert(LocalLang::PET_IN_FACILITY);
    if (state == ParkState::INTER) TipMgr::i().Alert(LocalLang::PET_IN_INTER);
    return state != ParkState::NONE;
}

// Blocks

bool ParkMgr::IsMyBlock(int tuserId) const {
    return Contains(blockList, tuserId);
}

bool ParkMgr::IsOtherBlock(int tuserId) const {
    return Contains(blockedList, tuserId);
}

bool ParkMgr::CheckBlockAndHint(int tuserId) const {
    if (tuserId == UserMgr::i().MyUserId()) {
        DebugTool::LogError("[ParkMgr.CheckBlockAndHint] that is the player himself");
        return true;
    }
    // This has to precede the block tips, which put the user's nickname in their text. It is
    // logged and not shown to the player, as is the check for the player himself.
    if (!ParkRoom::GetUserData(std::to_string(tuserId))) {
        DebugTool::LogError("[ParkMgr.CheckBlockAndHint] {} is nobody in the park", tuserId);
        return true;
    }
    if (IsMyBlock(tuserId)) {
        TipMgr::i().Alert(LocalLang::FORBID_HINT(NickNameOf(tuserId)));
        return true;
    }
    if (IsOtherBlock(tuserId)) {
        TipMgr::i().Alert(LocalLang::FORBIDED_HINT(NickNameOf(tuserId)));
        return true;
    }
    return false;
}

void ParkMgr::AddMyBlock(int userId) {
    if (!IsMyBlock(userId)) blockList.push_back(userId);
}

void ParkMgr::RemoveMyBlock(int userId) {
    RemoveFirst(blockList, userId);
}

// The first id is the one who blocks. If the player is 7, the pair 7, 9 puts 9 in blockList, and
// 9, 7 puts 9 in blockedList.
bool ParkMgr::AddBlock(int userId, int tUserId) {
    const int me = UserMgr::i().MyUserId();
    if (userId != me && tUserId != me) {
        DebugTool::LogError("[ParkMgr.AddBlock] {} and {} are none of the player's business", userId, tUserId);
        return false;
    }
    if (userId == me)
        blockList.push_back(tUserId);
    else
        blockedList.push_back(userId);
    return true;
}

bool ParkMgr::RemoveBlockData(int userId, int tUserId) {
    const int me = UserMgr::i().MyUserId();
    if (userId != me && tUserId != me) {
        DebugTool::LogError("[ParkMgr.RemoveBlockData] {} and {} are none of the player's business", userId, tUserId);
        return false;
    }
    if (userId == me)
        RemoveFirst(blockList, tUserId);
    else
        RemoveFirst(blockedList, userId);
    return true;
}

void ParkMgr::RemoveBlockData(const std::string& strUID) {
    if (strUID.empty() || strUID == UserMgr::i().strMyUserId())
        return DebugTool::LogError("[ParkMgr.RemoveBlockData] not for \"{}\"", strUID);
    const int userId = CommonUtils::ParseInt(strUID);
    // std::erase takes out every entry of the id, where RemoveFirst would take one.
    std::erase(blockedList, userId);
    std::erase(blockList, userId);
    SetParkState(userId, ParkState::NONE);
}

// Dogs

void ParkMgr::InitPetsData(const std::vector<int>& petsIdList, PetsCall initCall) {
    // Kept for the server's answer, which arrives after this method has returned. A later call
    // replaces it, so an answer goes to the latest callback.
    parkPetscall = initCall;
    std::vector<Ptr<PetData>> known;
    for (const int id : petsIdList) {
        // An id of 0 is no dog and is not asked for.
        if (id == 0) continue;
        if (const Ptr<PetData> pet = PetDataMgr::i().GetPetData(id))
            known.push_back(pet);
        else
            nNeedUdpPets += (nNeedUdpPets.empty() ? "" : "_") + std::to_string(id);
    }
    // The room takes the dogs first, so the callback can already find them there. The callback
    // runs even when none was known.
    ParkRoom::i().TakeDogs(known);
    if (initCall) initCall(known);
    if (nNeedUdpPets.empty()) return;
    DebugTool::Log("[ParkMgr.InitPetsData] asking for the dogs {}", nNeedUdpPets);
    const auto dto = GetDto<PetDto>();
    // The exchange empties the member as it fills the request; otherwise these ids would be asked
    // for again next time.
    dto->strParkPetsId = std::exchange(nNeedUdpPets, {});
    dto->netResponseCallback = [](BaseDto& reply) {
        if (reply.IsSuccess()) ParkMgr::i().ParseParkPetsData(reply.Recd());
    };
    GetLogic<PetLogic>().GetPets(dto);
}

void ParkMgr::ParseParkPetsData(const JsonTable& reply) {
    std::vector<Ptr<PetData>> pets;
    for (const auto& [key, value] : reply.Table("pets_data").Entries()) {
        if (const Ptr<PetData> pet = PetDataMgr::i().ParsePetData(value.As<JsonTable>(), true)) {
            parkPetDataDict[pet->m_nPetId] = pet;
            pets.push_back(pet);
        }
    }
    if (!GameBridge::tsClient) return;
    // The callback and the records are captured by value, so the queued work does not depend on
    // parkPetscall staying the same. Without a client the records are stored but nobody is told.
    GameBridge::tsClient->DispatchToMainThread([call = parkPetscall, pets] {
        ParkRoom::i().TakeDogs(pets);
        if (call) call(pets);
    });
}

std::vector<Ptr<ParkPlayerItemData>> ParkMgr::GetParkPlayerList() const {
    std::vector<Ptr<ParkPlayerItemData>> rows;
    const std::string me = UserMgr::i().strMyUserId();
    const ParkRoom& room = ParkRoom::i();
    for (const auto& [userId, user] : room.Users()) {
        if (userId == me) continue;
        const Ptr<PetData> dog = room.Dog(userId);
        // A player whose dog is not in the room yet gets no row, so a row's petData is never null.
        if (!dog) continue;
        auto row = New<ParkPlayerItemData>();
        row->userData = user;
        row->petData = dog;
        rows.push_back(row);
    }
    return rows;
}

void ParkMgr::Reset() {
    blockList.clear();
    blockedList.clear();
    state2UserId.clear();
    // Without this entry the player's own state would be ERR, which counts as busy, and
    // RefusesInter would turn down every interaction.
    AddParkState(UserMgr::i().MyUserId());
}

void ParkMgr::QuitPark() {
    if (GameBridge::tsClient) GetLogic<SmartLogic>().Disconnect();
}

// Interactions

Ptr<ParkDto> ParkMgr::InterMessage(const PetData& target, const std::string& cmd, int interVal) const {
    const auto message = GetDto<ParkDto>();
    message->userId = UserMgr::i().MyUserId();
    // The room addresses players, so the dog is named by its owner's id.
    message->tUserId = target.userId;
    message->interCmd = cmd;
    message->interVal = interVal;
    return message;
}

bool ParkMgr::RoomLost() {
    const bool connected = GameBridge::tsClient && GameBridge::tsClient->socketManager &&
                           GameBridge::tsClient->socketManager->IsConnected();
    if (!connected) TipMgr::i().Alert(LocalLang::LOST_CONNECT);
    return !connected;
}

bool ParkMgr::RefusesInter(int otherOwner) const {
    if (RoomLost()) return true;
    // The first refusal ends the chain, so at most one tip appears. The block check comes before
    // the busy checks because it also rules out the player himself and anyone not in the room.
    return CheckBlockAndHint(otherOwner) || CheckBusyAndHint(UserMgr::i().MyUserId()) || CheckBusyAndHint(otherOwner);
}

void ParkMgr::InterEnded(const ParkDto& dto) {
    const int me = UserMgr::i().MyUserId();
    // Only the client of the player who began sends the end, so the room does not hear it from
    // both sides. Nothing is sent without a bag item or when IsLeaveBreak is set, but the states
    // are freed in any case.
    if (dto.userId == me && !dto.bagItemId.empty() && !dto.IsLeaveBreak) SendEndInterFood(dto.userId, dto.tUserId);
    SetParkState(dto.userId, ParkState::NONE);
    SetParkState(dto.tUserId, ParkState::NONE);
}

}  // namespace tamsel
