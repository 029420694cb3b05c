// What the park sends and where its replies and the room's pushes go: the lobby's counts over HTTP (command 1), and
// over the room's socket the dogs, runs, clothes, facilities, props, fireworks and interactions (2 to 14).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "client/Protocol.h"
#include "engine/scene/Routine.h"
#include "park/ParkConst.h"

namespace tamsel {

class ParkHouseData;
class UserData;

/// One room message, sent or received. `userId` travels as "user_id".
class ParkDto final : public BaseDto {
public:
    Ptr<JSONObject> GetSendJSONObject() override;
    /// Reads a received "park_data".
    void ReadFrom(const JsonTable& data);

    int tUserId = 0;
    int facilities_id = 0;
    int petId = 0;
    std::string position;
    std::string petsClothes, putOnCloths, putOffCloths;
    int bubbleType = 0;
    int fireworkId = 0;
    std::string interCmd;
    int interVal = 0;
    int itemId = 0;
    /// The bag item of an interaction, its prototype id as text; "item_id" of command 13.
    std::string bagItemId;
    /// An interaction cut off because a player left: its end is not told.
    bool IsLeaveBreak = false;
};

/// The lobby's count of each room.
class ParkLobbyDto final : public BaseDto {
public:
    std::vector<Ptr<ParkHouseData>> retData;
};

/// The players of the room with their dogs, from command 4; never sent.
class ParkSyncDto final : public BaseDto {
public:
    std::vector<Ptr<UserData>> userList;
};

class ParkLogic final : public ABaseLogic {
public:
    void GetHouseDatas(const Ptr<ParkLobbyDto>& dto) { Send(dto, ParkConst::CMD_GET_LOBBY_DATAS); }
    void UseFacilities(const Ptr<ParkDto>& dto) { Send(dto, ParkConst::CMD_USE_FACILITIES); }
    void EndUseFacilities(const Ptr<ParkDto>& dto) { Send(dto, ParkConst::CMD_END_USE_FACILITIES); }
    void UseInterItem(const Ptr<ParkDto>& dto) { Send(dto, ParkConst::CMD_USE_ITEM); }
    void SendSynData(const Ptr<ParkDto>& dto) { Send(dto, ParkConst::CMD_SYNC_DATA); }
    void Run(const Ptr<ParkDto>& dto) { Send(dto, ParkConst::CMD_RUN); }
    void DessCloths(const Ptr<ParkDto>& dto) { Send(dto, ParkConst::CMD_CLOTH); }
    void SetBubble(const Ptr<ParkDto>& dto) { Send(dto, ParkConst::CMD_SET_BUBBLE_TYPE); }
    void SendPlayFireWorkMsg(const Ptr<ParkDto>& dto) { Send(dto, ParkConst::CMD_FIREWORK); }
    void SendAddBlock(const Ptr<ParkDto>& dto) { Send(dto, ParkConst::CMD_ADD_BLOCK); }
    void SendRemoveBlock(const Ptr<ParkDto>& dto) { Send(dto, ParkConst::CMD_REMOVE_BLOCK); }
    void SendStartInter(const Ptr<ParkDto>& dto) { Send(dto, ParkConst::CMD_START_INTER); }
    void SendEndInterFood(const Ptr<ParkDto>& dto) { Send(dto, ParkConst::CMD_END_INTER_FOOD); }

private:
    /// Command 1 goes over HTTP, the rest to the room.
    void Send(const Ptr<BaseDto>& dto, std::string_view cmd);
};

class ParkAction final : public AbstractBaseAction {
public:
    /// The rooms of a count, sorted by id, the rooms open by default included.
    static std::vector<Ptr<ParkHouseData>> ParseParkLobbyHouseDataList(const JsonTable& counts);

private:
    void DoSuccess(BaseDto& dto) override;
    void DoFail(BaseDto&) override {}

    void ParseSyncData(const JsonTable& data);
    void ParseBlock(const std::string& cmd, const JsonTable& data);
    void ParseFirework(const std::string& cmd, const JsonTable& data);
    /// The room's message, handed on on the main thread.
    void Deliver(const std::string& cmd, const JsonTable& data, std::function<void(ParkDto&)> handler);
};

}  // namespace tamsel
