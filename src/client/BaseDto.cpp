#include "client/BaseDto.h"

#include <set>

#include "client/AwaitedOutcomes.h"
#include "client/BaseConst.h"
#include "client/GameBridge.h"
#include "client/TsClient.h"

namespace tamsel {
namespace {

std::int64_t globalEventId = 10000;  // never reset, so that a late reply cannot match a request of the next login

const JsonTable NoTable = nullptr;

std::multiset<std::int64_t> openStamps;

}  // namespace

Ptr<JSONObject> CommonTool::GenJSONObject(std::string_view msg, std::string_view cmd, RequestFields pairs) {
    return AppendJSONObject(nullptr, msg, cmd, pairs);
}

Ptr<JSONObject> CommonTool::AppendJSONObject(Ptr<JSONObject> json, std::string_view msg, std::string_view cmd,
                                             RequestFields pairs) {
    if (!json) json = New<JSONObject>();
    json->Add(BaseConst::MSG, msg).Add(BaseConst::CMD, cmd);
    for (const auto& [key, value] : pairs) json->Add(key, value);
    return json;
}

std::int64_t BaseDto::RequestId() {
    if (evtId == 0) evtId = globalEventId++;
    return evtId;
}

std::int64_t BaseDto::Leave() {
    StartAgain();
    wentOut = true;
    return RequestId();
}

void BaseDto::StartAgain() {
    if (!std::exchange(wentOut, false)) return;
    // Payments still unsettled keep the stamp that they were given; new ones are a new spend.
    spendId = prepaid.empty() ? 0 : SpendId();
    evtId = 0;
}

bool BaseDto::IsSuccess() const {
    return HasResult(BaseConst::RET_VAL_SUCC, isSucc);
}
bool BaseDto::IsFail() const {
    return HasResult(BaseConst::RET_VAL_FAIL, isFail);
}
bool BaseDto::IsNative() const {
    return HasResult(BaseConst::RET_VAL_NATIVE, isNative);
}

bool BaseDto::HasResult(std::string_view code, bool& remembered) const {
    if (resposeJSON) remembered = Recd().Text(BaseConst::RET_VAL) == code;
    return remembered;
}

const JsonTable& BaseDto::Recd() const {
    return resposeJSON ? resposeJSON->Recd() : NoTable;
}
const JsonTable& BaseDto::Sent() const {
    return resposeJSON ? resposeJSON->Sent() : NoTable;
}

void BaseDto::Execute(ParamDtoDelegate& callback) {
    ParamDtoDelegate call = std::exchange(callback, nullptr);
    const Ref<TsClient> dispatcher = client ? client : GameBridge::tsClient;
    if (call && dispatcher) dispatcher->DispatchToMainThread(std::move(call), *this);
}

void BaseDto::Prepay(Ptr<Prepaid> taken) {
    if (!taken) return;
    if (prepaid.empty()) StartAgain();
    if (const auto first = taken->Stamped(); first && spendId == 0)
        spendId = *first;
    else
        taken->Stamp(SpendId());
    prepaid.push_back(std::move(taken));
}

void BaseDto::SettlePrepaid() {
    const std::vector<Ptr<Prepaid>> taken = std::exchange(prepaid, {});
    for (const Ptr<Prepaid>& each : taken) {
        if (IsSuccess())
            each->Kept(*this);
        else if (IsUnanswered(*this) && each->AwaitsOutcome())
            AwaitedOutcomes::Await(each, *this);
        else
            each->GiveBack(*this);
    }
}

std::int64_t NextRequestId() {
    return globalEventId;
}

OpenStamp::OpenStamp(std::int64_t stamp) : stamp(stamp) {
    openStamps.insert(stamp);
}

OpenStamp::~OpenStamp() {
    openStamps.erase(openStamps.find(stamp));
}

std::optional<std::int64_t> OpenStamp::Lowest() {
    return openStamps.empty() ? std::nullopt : std::optional(*openStamps.begin());
}

DtoMgr::DtoMgr(TsClient& owner) : client(owner) {}

}  // namespace tamsel
