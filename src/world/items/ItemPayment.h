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
/// bag has been dropped since (a logout).
class ItemPayment final : public Prepaid {
public:
    /// What a reply that says nothing of the server's mind (no network, a garbled answer) does with them.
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

    void GiveBack(const BaseDto& reply) override;

private:
    Ref<BagMgr> bag;
    std::vector<Taken> taken;
    IfUnanswered unanswered;
};

}  // namespace tamsel
