#include "client/BaseDto.h"

#include <set>

#include "client/AwaitedOutcomes.h"
#include "client/BaseConst.h"
#include "client/GameBridge.h"
#include "client/ReplyInHand.h"
#include "client/TsClient.h"

namespace tamsel {
namespace {

std::int64_t globalEventId = 10000;  // never reset, so that a late reply cannot match a request of the next login

const JsonTable NoTable = nullptr;

std::multiset<std::int64_t> openStamps;

struct Awaited {
    Ptr<Prepaid> taken;
    Ptr<BaseDto> unanswered;
    std::unique_ptr<OpenStamp> stamp;
    std::int64_t askedAfter;  ///< The first request id given after the answer was given up.
};

std::vector<Awaited> awaited;
std::set<const Prepaid*> awaitable;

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
        else if (IsUnanswered(*this) && AwaitedOutcomes::IsAwaitable(each.get()))
            AwaitedOutcomes::Await(each, *this);
        else
            each->GiveBack(*this);
    }
}

std::int64_t NextRequestId() {
    return globalEventId;
}

bool IsUnanswered(const BaseDto& reply) {
    return reply.IsNative() && reply.RecHasKey(UnansweredKey);
}

void AwaitedOutcomes::SetAwaitable(const Prepaid* taken, bool can) {
    can ? void(awaitable.insert(taken)) : void(awaitable.erase(taken));
}

bool AwaitedOutcomes::IsAwaitable(const Prepaid* taken) {
    return awaitable.contains(taken);
}

void AwaitedOutcomes::Await(Ptr<Prepaid> taken, BaseDto& unanswered) {
    const std::int64_t stamp = unanswered.SpendId();
    awaited.push_back({std::move(taken), unanswered.Shared(), std::make_unique<OpenStamp>(stamp), NextRequestId()});
}

void AwaitedOutcomes::Hear(const BaseDto& reply) {
    if (awaited.empty() || reply.IsNative() || !reply.RecHasKey(BaseConst::RET_VAL)) return;
    const std::int64_t asked = reply.Sent().Long(BaseConst::REQUEST_ID);
    // Settled first and then told, since what it is told may send requests.
    std::vector<std::pair<Awaited, bool>> told;
    std::erase_if(awaited, [&](Awaited& each) {
        const std::int64_t stamp = each.stamp->Value();
        const bool charged = ReplyInHand::Saw(reply, stamp);
        if (!charged && asked < each.askedAfter) return false;
        // A server that has forgotten whether it charged the stamp cannot say that it did not: what the request took
        // stays taken, and the balances and counts that the server states from now on count it or not.
        told.emplace_back(std::move(each), charged || !ReplyInHand::CouldList(reply, stamp));
        return true;
    });
    for (auto& [each, kept] : told) kept ? each.taken->Kept(reply) : each.taken->GiveBack(*each.unanswered);
}

std::size_t AwaitedOutcomes::Count() {
    return awaited.size();
}

void AwaitedOutcomes::Forget() {
    std::exchange(awaited, {});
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
