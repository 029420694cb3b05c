#include "game/start/PingPong.h"

#include "game/GlobalParameters.h"
#include "game/start/CallFunctions.h"
#include "game/start/Wiring.h"

namespace tamsel {
namespace {

constexpr int FriendListPeriod = 10;  // in polls
/// Longer than all attempts at one poll can take. It frees the poll should its answer never come.
constexpr double LongestFlightSeconds = 240;

const Ptr<PingPongDto> pingPongDto = New<PingPongDto>();
bool freshOnline = true;  ///< The next poll is to carry the friends.
Ref<TsClient> heldFor;    ///< The client that has a poll waiting to be sent.
double sentAt = 0;

/// All polls share one request id, so of two in flight only one would get its reply.
bool IsInFlight(TsClient& client) {
    if (pingPongDto->client != &client || Time::Now() - sentAt > LongestFlightSeconds) return false;
    // Once answered, its call-backs are still to read the reply.
    if (!client.eventManager.GetDto(pingPongDto->RequestId())) return client.eventManager.HasQueuedEvents();
    const std::string code = pingPongDto->Recd().Text(BaseConst::RET_VAL);
    return code.empty() || code == BaseConst::ERR_502 || code == BaseConst::ERR_504;
}

void SendPoll(TsClient& client) {
    Wiring::FillPoll(*pingPongDto, freshOnline || pingPongDto->pingPongCnt % FriendListPeriod == 0);
    if (!pingPongDto->frdUserId.empty()) freshOnline = false;
    sentAt = Time::Now();
    client.SendHTTP(pingPongDto);
    pingPongDto->frdUserId.clear();
    ++pingPongDto->pingPongCnt;
}

}  // namespace

PingPongDto::PingPongDto() {
    msg = PingPongConst::MSG_VAL;
    cmd = PingPongConst::CMD_DATA;
}

Ptr<JSONObject> PingPongDto::GetSendJSONObject() {
    if (cmd != PingPongConst::CMD_DATA) return nullptr;
    auto json = Request({{PingPongConst::PING_PONG_CNT, pingPongCnt},
                         {PingPongConst::GIFT_MAX_ID, giftMaxId},
                         {PingPongConst::WORLD_MAX_ID, wordMaxId}});
    if (GlobalParameters::CurLocation() == Location::Street && !frdUserId.empty())
        json->Add(PingPongConst::FRD_LIST, frdUserId);
    return json;
}

void PingPongAction::DoSuccess(BaseDto& dto) {
    if (dto.cmd == PingPongConst::CMD_DATA) Wiring::ReadPoll(dto);
}

void CallFunctions::PingPongData() {
    heldFor = GameBridge::tsClient;
    SendHeldPoll();
}

void CallFunctions::SendHeldPoll() {
    if (heldFor && !IsInFlight(*heldFor)) SendPoll(*std::exchange(heldFor, nullptr));
}

}  // namespace tamsel
