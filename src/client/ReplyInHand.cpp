/*
 * Keeps the reply being handled in one file-wide pointer, `outer` chaining nested ones so that
 * each destructor puts back the one before, and works out from a reply's fields whether it already
 * counts a spend.
 */
#include "client/ReplyInHand.h"

#include "client/BaseConst.h"
#include "client/BaseDto.h"

namespace tamsel {
namespace {

const BaseDto* current = nullptr;

}  // namespace

ReplyInHand::ReplyInHand(const BaseDto& reply) : outer(std::exchange(current, &reply)) {}

ReplyInHand::~ReplyInHand() {
    current = outer;
}

const BaseDto* ReplyInHand::Current() {
    return current;
}

bool ReplyInHand::Saw(const BaseDto& reply, std::int64_t stamp) {
    const JsonTable& sent = reply.Sent();
    if (!reply.RecHasKey(BaseConst::SPENT) && sent.Has(BaseConst::SETTLED_BELOW)) return true;  // a server of old
    const std::int64_t settled =
        sent.Has(BaseConst::SETTLED_BELOW) ? sent.Long(BaseConst::SETTLED_BELOW) : sent.Long(BaseConst::REQUEST_ID);
    if (stamp < settled) return true;
    // With "settled_below" 40 and "spent" holding 42 and 45, stamps 39 and 42 were seen and 43 was
    // not.
    for (const Value& charged : reply.Recd().List(BaseConst::SPENT))
        if (charged.As<std::int64_t>(0) == stamp) return true;
    return false;
}

bool ReplyInHand::CouldList(const BaseDto& reply, std::int64_t stamp) {
    const JsonTable& recd = reply.Recd();
    return !recd.Has(BaseConst::SPENT_FROM) || stamp >= recd.Long(BaseConst::SPENT_FROM);
}

}  // namespace tamsel
