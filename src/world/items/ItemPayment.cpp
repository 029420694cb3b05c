#include "world/items/ItemPayment.h"

#include "client/AwaitedOutcomes.h"
#include "client/BaseConst.h"
#include "client/BaseDto.h"
#include "client/ReplyInHand.h"
#include "world/items/BagMgr.h"

namespace tamsel {
namespace {

/// A reply made before a take was charged may land well after the take's own: a late one is two minutes at most,
/// and the calls that a flood queued take a while more.
constexpr double KeptTakesLast = 300;

/// A take of a record by a request that has left.
struct Take {
    const ItemPayment* payment;
    Ref<BagMgr> bag;
    std::string key;
    int units;  ///< 0 for the whole record.
    std::int64_t stamp;
    Ptr<OpenStamp> open;  ///< Null once its reply has come.
    double keptAt = 0;
    /// The first request id given once it was kept: what a later request's reply states, the server made after it.
    std::int64_t keptFrom = 0;

    bool SeenBy(const BaseDto& reply) const {
        return (!open && reply.Sent().Long(BaseConst::REQUEST_ID) >= keptFrom) || ReplyInHand::Saw(reply, stamp);
    }
};

std::vector<Take> takes;

void Forget(const ItemPayment* payment, bool keptToo) {
    std::erase_if(takes, [&](const Take& take) { return take.payment == payment && (keptToo || take.open); });
}

}  // namespace

Ptr<ItemPayment> ItemPayment::Units(const BagItems& items, int count) {
    std::vector<Taken> taken;
    for (const Ptr<BagItem>& item : items) {
        if (!item) continue;
        BagMgr::i().DecreaseItemNum(item, count);
        taken.push_back({item, count});
    }
    return New<ItemPayment>(std::move(taken), IfUnanswered::GiveBack);
}

Ptr<ItemPayment> ItemPayment::Whole(const BagItems& items) {
    for (const Ptr<BagItem>& item : items)
        if (item) BagMgr::i().DeleteItem(item);
    return Left(items);
}

Ptr<ItemPayment> ItemPayment::Left(const BagItems& items, IfUnanswered unanswered) {
    std::vector<Taken> taken;
    for (const Ptr<BagItem>& item : items)
        if (item) taken.push_back({item, 0});
    return New<ItemPayment>(std::move(taken), unanswered);
}

ItemPayment::ItemPayment(std::vector<Taken> taken, IfUnanswered unanswered)
    : bag(BagMgr::i()), taken(std::move(taken)), unanswered(unanswered) {}

ItemPayment::~ItemPayment() {
    Forget(this, false);
    for (Take& take : takes)
        if (take.payment == this) take.payment = nullptr;
}

void ItemPayment::Stamp(std::int64_t stamp) {
    for (const auto& [item, units] : taken)
        takes.push_back({this, bag, item->key, units, stamp, New<OpenStamp>(stamp)});
}

void ItemPayment::Kept(const BaseDto&) {
    const double now = Time::Now();
    std::erase_if(takes, [&](const Take& take) { return !take.open && now - take.keptAt > KeptTakesLast; });
    for (Take& take : takes) {
        if (take.payment != this) continue;
        take.open = nullptr;
        take.keptAt = now;
        take.keptFrom = NextRequestId();
    }
}

ItemPayment::Unseen ItemPayment::UnseenBy(const std::string& key, const BaseDto* reply) {
    Unseen unseen;
    if (!reply || !BagMgr::Exists()) return unseen;
    for (const Take& take : takes) {
        if (take.key != key || take.bag.Get() != &BagMgr::i() || take.SeenBy(*reply)) continue;
        take.units == 0 ? unseen.whole = true : unseen.units += take.units;
    }
    return unseen;
}

void ItemPayment::GiveBack(const BaseDto& reply) {
    Forget(this, true);
    // A reply that stood in for a lost answer comes here only once the server has shown that it never carried the
    // request out: what it took goes back, kept or not.
    if (!reply.IsFail() && !IsUnanswered(reply) && unanswered == IfUnanswered::Keep) return;
    if (BagMgr* const holder = bag.Get())
        for (const auto& [item, units] : taken) holder->GiveBack(item, units);
}

}  // namespace tamsel
