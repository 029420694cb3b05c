#include "world/items/ItemPayment.h"

#include "client/BaseDto.h"
#include "world/items/BagMgr.h"

namespace tamsel {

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

void ItemPayment::GiveBack(const BaseDto& reply) {
    if (!reply.IsFail() && unanswered == IfUnanswered::Keep) return;
    if (BagMgr* const holder = bag.Get())
        for (const auto& [item, units] : taken) holder->GiveBack(item, units);
}

}  // namespace tamsel
