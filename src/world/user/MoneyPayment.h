// The player's money taken ahead of a reply: which purse pays, and how it is given back.
#pragma once

#include "client/Prepaid.h"
#include "common/Engine.h"
#include "world/items/ItemConstants.h"

namespace tamsel {

class MoneyData;

/// What a price takes from each of the three counts.
struct MoneyShare {
    int gold = 0, bone = 0, bindBone = 0;

    /// Bound bones go first: as many as there are, up to `count`; the rest are ordinary bones, which may drop below
    /// zero.
    static MoneyShare Bones(int bindBoneHeld, int count);

    bool operator==(const MoneyShare&) const = default;
};

/// Takes `share` from the player's money at once; only the counts that change raise their events.
void Spend(MoneyData& money, const MoneyShare& share);

/// A price taken from the player's money when the request leaves. A reply that states the balance ("money_data")
/// has settled the matter itself, so only the others give it back.
class MoneyPayment final : public Prepaid {
public:
    /// Bones, bound ones first.
    static Ptr<MoneyPayment> Bones(int count);
    /// Gold, never more than the player holds.
    static Ptr<MoneyPayment> Gold(int amount);
    /// A price in the shop's currencies: gold, bones (bound ones first) or ordinary bones only. Null for a currency
    /// that the purse does not hold.
    static Ptr<MoneyPayment> Price(CurrencyType currency, int amount);

    explicit MoneyPayment(MoneyShare taken);

    void GiveBack(const BaseDto& reply) override;
    const MoneyShare& Taken() const { return taken; }

private:
    MoneyShare taken;
};

}  // namespace tamsel
