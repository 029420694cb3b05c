// The player's items taken ahead of a reply: which records, how many of each, and how they are given back.
#pragma once

#include <vector>

#include "client/Prepaid.h"
#include "common/Engine.h"
#include "world/items/BagItem.h"

namespace tamsel {

class BagMgr;

/// Records taken out of the player's bag when the request leaves: a unit of a stack, or a record whole, uses and
/// all. A success keeps them; a refusal puts them back as they were, also where a record had left the bag, unless the
/// bag has been dropped since (a logout). A reply that states a record's count (`UnseenBy`) does not undo a take that
/// the server had not charged when it made the reply.
class ItemPayment final : public Prepaid {
public:
    /// What a reply that says nothing of the server's mind (no network, a garbled answer) does with them. A request
    /// that got no answer in time waits for the server's word instead (`AwaitedOutcomes`), whichever is chosen.
    enum class IfUnanswered { GiveBack, Keep };

    /// Takes `count` units of each at once; a record whose count runs out leaves the bag.
    static Ptr<ItemPayment> Units(const BagItems& items, int count = 1);
    /// Takes each record out of the bag whole.
    static Ptr<ItemPayment> Whole(const BagItems& items);
    /// Records that left the bag whole before the request was made, such as those sold one by one and sent together.
    static Ptr<ItemPayment> Left(const BagItems& items, IfUnanswered unanswered = IfUnanswered::GiveBack);

    struct Taken {
        Ptr<BagItem> item;
        int units;  ///< 0 for the whole record.
    };

    ItemPayment(std::vector<Taken> taken, IfUnanswered unanswered);
    ~ItemPayment() override;

    void Stamp(std::int64_t stamp) override;
    bool AwaitsOutcome() const override { return true; }
    void Kept(const BaseDto& reply) override;
    void GiveBack(const BaseDto& reply) override;

    /// What takes from the record with that key, still on their way or kept lately, that the server had not charged
    /// when it made `reply` (none without a reply) took: units, or the record whole.
    struct Unseen {
        int units = 0;
        bool whole = false;
    };
    static Unseen UnseenBy(const std::string& key, const BaseDto* reply);

private:
    Ref<BagMgr> bag;
    std::vector<Taken> taken;
    IfUnanswered unanswered;
};

}  // namespace tamsel
