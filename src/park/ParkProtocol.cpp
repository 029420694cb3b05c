/*
 * Builds the JSON for each park command and routes what comes back to ParkRoom and ParkMgr. A
 * ParkDto serves both directions, and its cmd decides which fields are written and how item_id is
 * read, so cmd has to be set first. DoSuccess branches on the same cmd: lobby counts go back into
 * the request's own dto, the roster goes through ParseSyncData, and the other messages, apart from
 * departures, are read into a new ParkDto by Deliver, whose handler then calls ParkRoom.
 */
#include "park/ParkProtocol.h"

#include <algorithm>

#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "park/ParkHouseData.h"
#include "park/ParkMgr.h"
#include "park/ParkRoom.h"
#include "park/fireworks/FireworksMgr.h"
#include "world/tasks/TaskMgr.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

bool IsMe(int userId) {
    return userId == UserMgr::i().MyUserId();
}

// The id is passed separately because facility messages carry it in facilities_id and prop
// messages in itemId.
ParkUse UseOf(const ParkDto& message, int id) {
    return {message.userId, message.tUserId, id};
}

}  // namespace

// Puts in only the fields that cmd uses; a command without a branch here, such as the lobby's
// count, gets a Request() without fields.
Ptr<JSONObject> ParkDto::GetSendJSONObject() {
    // The sender's id travels as text while tUserId stays a number: user 42 acting on user 7 sends
    // "42" and 7.
    const std::string user = std::to_string(userId);
    if (cmd == ParkConst::CMD_USE_FACILITIES || cmd == ParkConst::CMD_END_USE_FACILITIES)
        return Request(
            {{ParkConst::USER_ID, user}, {ParkConst::T_USER_ID, tUserId}, {ParkConst::FACILITIES_ID, facilities_id}});
    if (cmd == ParkConst::CMD_USE_ITEM)
        return Request({{ParkConst::ITEM_ID, itemId}, {ParkConst::USER_ID, user}, {ParkConst::T_USER_ID, tUserId}});
    // This command sends no user id, so ParkMgr::SendSynData can leave userId unset.
    if (cmd == ParkConst::CMD_SYNC_DATA) return Request({{ParkConst::PETS_ID, petId}, {ParkConst::CLOTH, petsClothes}});
    if (cmd == ParkConst::CMD_RUN) return Request({{ParkConst::USER_ID, user}, {ParkConst::POSITION, position}});
    if (cmd == ParkConst::CMD_CLOTH)
        return Request({{ParkConst::USER_ID, user},
                        {ParkConst::PUT_ON_CLOTH, putOnCloths},
                        {ParkConst::PUT_OFF_CLOTH, putOffCloths}});
    if (cmd == ParkConst::CMD_SET_BUBBLE_TYPE)
        return Request({{ParkConst::USER_ID, user}, {ParkConst::BUBBLE_TYPE, bubbleType}});
    if (cmd == ParkConst::CMD_FIREWORK)
        return Request(
            {{ParkConst::USER_ID, user}, {ParkConst::FIREWORK_ID, fireworkId}, {ParkConst::POSITION, position}});
    if (cmd == ParkConst::CMD_START_INTER)
        return Request({{ParkConst::USER_ID, user},
                        {ParkConst::T_USER_ID, tUserId},
                        {ParkConst::INTER_CMD, interCmd},
                        {ParkConst::INTER_VALUE, interVal},
                        {ParkConst::ITEM_ID, bagItemId}});
    if (cmd == ParkConst::CMD_ADD_BLOCK || cmd == ParkConst::CMD_REMOVE_BLOCK || cmd == ParkConst::CMD_END_INTER_FOOD)
        return Request({{ParkConst::USER_ID, user}, {ParkConst::T_USER_ID, tUserId}});
    return Request();
}

// Relies on cmd being set beforehand. Clothes arrive as one outfit in petsClothes; putOnCloths and
// putOffCloths are for sending and are not read here.
void ParkDto::ReadFrom(const JsonTable& data) {
    userId = data.Int(ParkConst::USER_ID);
    tUserId = data.Int(ParkConst::T_USER_ID);
    facilities_id = data.Int(ParkConst::FACILITIES_ID);
    petId = data.Int(ParkConst::PETS_ID);
    position = data.Text(ParkConst::POSITION);
    petsClothes = data.Text(ParkConst::CLOTH);
    bubbleType = data.Int(ParkConst::BUBBLE_TYPE);
    fireworkId = data.Int(ParkConst::FIREWORK_ID);
    interCmd = data.Text(ParkConst::INTER_CMD);
    interVal = data.Int(ParkConst::INTER_VALUE);
    // Command 13 names a bag item by its prototype's id; command 3 a prop by its number.
    if (cmd == ParkConst::CMD_START_INTER)
        bagItemId = data.Text(ParkConst::ITEM_ID);
    else
        itemId = data.Int(ParkConst::ITEM_ID);
}

void ParkLogic::Send(const Ptr<BaseDto>& dto, std::string_view cmd) {
    if (cmd == ParkConst::CMD_GET_LOBBY_DATAS) return SendHTTPRequest(dto, ParkConst::MSG_VAL, cmd);
    SendSocketRequest(dto, ParkConst::MSG_VAL, cmd);
}

// Replies and pushes

void ParkAction::DoSuccess(BaseDto& dto) {
    DebugTool::Log("[ParkAction.DoSuccess] {}", JSONObject::ToString(dto.Recd()));
    const JsonTable data = dto.Recd().Table(ParkConst::DATA);
    const std::string& cmd = dto.cmd;
    if (cmd == ParkConst::CMD_GET_LOBBY_DATAS) {
        // The result is stored in the dto that made the request, where its uiCallback can find it.
        // A dto of another type is left untouched.
        if (auto* lobby = dynamic_cast<ParkLobbyDto*>(&dto)) lobby->retData = ParseParkLobbyHouseDataList(data);
    } else if (cmd == ParkConst::CMD_SYNC_DATA) {
        ParseSyncData(data);
    } else if (cmd == ParkConst::CMD_EXIT_ROOM) {
        // The keys are the ids of the players who left. The player's own id is skipped, so his own
        // record and dog stay in the room's data.
        for (const auto& [key, value] : data.Entries())
            if (key != UserMgr::i().strMyUserId())
                Client().DispatchToMainThread([uid = key] {
                    // Leave comes first because its result decides the rest: block data is dropped
                    // only for somebody who had been met here.
                    if (ParkRoom::i().Leave(uid)) ParkMgr::i().RemoveBlockData(uid);
                });
    } else if (cmd == ParkConst::CMD_ADD_BLOCK || cmd == ParkConst::CMD_REMOVE_BLOCK) {
        ParseBlock(cmd, data);
    } else if (cmd == ParkConst::CMD_FIREWORK) {
        ParseFirework(cmd, data);
    } else if (cmd == ParkConst::CMD_USE_FACILITIES) {
        Deliver(cmd, data, [](const ParkDto& use) { ParkRoom::i().UseFacility(UseOf(use, use.facilities_id)); });
    } else if (cmd == ParkConst::CMD_END_USE_FACILITIES) {
        Deliver(cmd, data, [](const ParkDto& use) { ParkRoom::i().EndUseFacility(UseOf(use, use.facilities_id)); });
    } else if (cmd == ParkConst::CMD_USE_ITEM) {
        Deliver(cmd, data, [](const ParkDto& use) { ParkRoom::i().UseItem(UseOf(use, use.itemId)); });
    } else if (cmd == ParkConst::CMD_RUN) {
        Deliver(cmd, data,
                [](const ParkDto& run) { ParkRoom::i().Run(run.userId, CommonUtils::ParseVector3(run.position)); });
    } else if (cmd == ParkConst::CMD_CLOTH) {
        Deliver(cmd, data, [](const ParkDto& cloth) { ParkRoom::i().Dress(cloth.userId, cloth.petsClothes); });
    } else if (cmd == ParkConst::CMD_SET_BUBBLE_TYPE) {
        Deliver(cmd, data, [](const ParkDto& bubble) { ParkRoom::i().SetBubble(bubble.userId, bubble.bubbleType); });
    } else if (cmd == ParkConst::CMD_START_INTER || cmd == ParkConst::CMD_END_INTER_FOOD) {
        // What the player started himself is played here already.
        if (IsMe(data.Int(ParkConst::USER_ID))) return;
        // Own messages are turned away above because the handler raises the room's events
        // directly. Run, Dress and the facility messages go through ParkRoom methods that do this
        // check themselves.
        const bool start = cmd == ParkConst::CMD_START_INTER;
        Deliver(cmd, data, [start](ParkDto& message) {
            ParkRoom& room = ParkRoom::i();
            start ? room.InterStarted(message) : room.InterFoodEnded(message);
        });
    }
}

// Rereads the payload into a new ParkDto, so handlers work with typed fields and not with the
// JSON.
void ParkAction::Deliver(const std::string& cmd, const JsonTable& data, std::function<void(ParkDto&)> handler) {
    const auto message = Client().GetDto<ParkDto>();
    message->msg = ParkConst::MSG_VAL;
    // Must precede ReadFrom, which picks the target of item_id by cmd. In the other order, the
    // item of command 13 would be read as a number into itemId and bagItemId would stay empty.
    message->cmd = cmd;
    message->ReadFrom(data);
    message->uiCallback = [handler = std::move(handler)](BaseDto& dto) { handler(dto.ParseDto<ParkDto>()); };
    message->ExecuteUICallback();
}

// Merges the counted rooms with the default ones. If the reply counts rooms 5 and 2 and the
// defaults are 1, 2 and 3, the list is 1, 2, 3, 5, with room 2 present once.
std::vector<Ptr<ParkHouseData>> ParkAction::ParseParkLobbyHouseDataList(const JsonTable& counts) {
    DebugTool::Log("[ParkAction.ParseParkLobbyHouseData]");
    ParkLobbyHousePrototypeTable& table = ParkLobbyHousePrototypeTable::i();
    std::vector<Ptr<ParkHouseData>> rooms;
    for (const auto& [key, value] : counts.Entries()) {
        const Ptr<ParkHouseData> room = table.GetPrototype(CommonUtils::ParseInt(key));
        // A room id that the prototype table does not know is left out of the list.
        if (!room) continue;
        // The count is expected as text: "12" gives 12, while a value of another type gives 0.
        room->curNumber = value.If<std::string>() ? CommonUtils::ParseInt(value.Text()) : 0;
        rooms.push_back(room);
    }
    // The check runs against the growing list, so an id is not added twice. Rooms added here do
    // not get a curNumber from this reply.
    for (const Ptr<ParkHouseData>& room : table.GetDefTenPrototype())
        if (std::ranges::none_of(rooms, [&](const auto& listed) { return listed->id == room->id; }))
            rooms.push_back(room);
    std::ranges::stable_sort(rooms, [](const auto& x, const auto& y) { return ParkHouseData::Compare(x, y) < 0; });
    return rooms;
}

void ParkAction::ParseSyncData(const JsonTable& data) {
    if (!data) return;
    UserMgr& users = UserMgr::i();
    auto sync = Client().GetDto<ParkSyncDto>();
    for (const auto& [key, value] : data.Entries()) {
        const JsonTable record = value.As<JsonTable>();
        Ptr<UserData> user = users.ParseUserData(record, false);
        if (!user) continue;
        // The player's own record is swapped for the one UserMgr holds, so the park fields below
        // land on the object the rest of the game uses.
        if (user->userId == users.MyUserId()) user = users.MyUserData();
        // Tested again because the swap may have brought in a null.
        if (!user) continue;
        user->parkCurSelPetId = record.Int(ParkConst::PETS_ID);
        user->cloth = record.Text(ParkConst::CLOTH);
        user->parkPostion = CommonUtils::ParseVector3(record.Text(ParkConst::POSITION));
        sync->userList.push_back(user);
        ParkMgr::i().AddParkState(user->userId);
    }
    // The roster is handed over once, after the whole reply is read, so ParkRoom replaces its list
    // in one step.
    sync->uiCallback = [](BaseDto& dto) { ParkRoom::i().Sync(dto.ParseDto<ParkSyncDto>().userList); };
    sync->ExecuteUICallback();
}

// Handles only blocks aimed at the player; a message about another target is dropped before
// ParkMgr is touched.
void ParkAction::ParseBlock(const std::string& cmd, const JsonTable& data) {
    const int userId = data.Int(ParkConst::USER_ID), tUserId = data.Int(ParkConst::T_USER_ID);
    if (!IsMe(tUserId)) return;
    ParkMgr& park = ParkMgr::i();
    const bool changed =
        cmd == ParkConst::CMD_ADD_BLOCK ? park.AddBlock(userId, tUserId) : park.RemoveBlockData(userId, tUserId);
    // ParkMgr is updated before this point, so listeners of BlockChanged can already ask it for
    // the new state. They hear nothing when its call returned false.
    if (changed) Deliver(cmd, data, [](ParkDto& message) { ParkRoom::i().BlockChanged(message); });
}

void ParkAction::ParseFirework(const std::string& cmd, const JsonTable& data) {
    const int userId = data.Int(ParkConst::USER_ID);
    // The player's own firework counts towards facts and tasks when the room's message arrives,
    // not when it is sent. An unknown kind counts nothing.
    if (IsMe(userId)) {
        if (const auto kind = FireworksMgr::GetFireWorkItem(data.Int(ParkConst::FIREWORK_ID)))
            ParkMgr::CountFirework(kind->cost);
    }
    // Runs for the player's own firework too, since sending it does not draw it.
    Deliver(cmd, data, [](const ParkDto& message) {
        ParkRoom::i().Firework(
            {.userId = message.userId, .kind = message.fireworkId, .at = CommonUtils::ParseVector3(message.position)});
    });
}

}  // namespace tamsel
