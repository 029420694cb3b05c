#include "client/AwaitedOutcomes.h"

#include <memory>
#include <utility>
#include <vector>

#include "client/BaseConst.h"
#include "client/BaseDto.h"
#include "client/Prepaid.h"
#include "client/ReplyInHand.h"

namespace tamsel {
namespace {

struct Awaited {
    Ptr<Prepaid> taken;
    Ptr<BaseDto> unanswered;
    std::unique_ptr<OpenStamp> stamp;
    std::int64_t askedAfter;  ///< The first request id given after the answer was given up.
};

std::vector<Awaited> awaited;

}  // namespace

bool IsUnanswered(const BaseDto& reply) {
    return reply.IsNative() && reply.RecHasKey(UnansweredKey);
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

}  // namespace tamsel
