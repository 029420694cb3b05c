// The player's money taken ahead of a reply: which purse pays, and how it is given back.
#pragma once

#include "client/Prepaid.h"
#include "common/Engine.h"
#include "world/items/ItemConstants.h"
#include "world/user/MoneyData.h"

namespace tamsel {

/// Takes `share` from the player's money at once, as a change that the server made.
void Spend(MoneyData& money, const MoneyShare& share);

/// A price taken from the player's purse when the request leaves. It stays taken while the request is on its way
/// and, after a success, until a balance that has charged it comes; a refusal or no answer gives it back.
class MoneyPayment final : public Prepaid {
public:
    /// Bones, bound ones first.
    static Ptr<MoneyPayment> Bones(int count);
    /// Gold, never more than the player holds.
    static Ptr<MoneyPayment> Gold(int amount);
    /// A price in the shop's currencies: gold, bones (bound ones first) or ordinary bones only. Null for a currency
    /// that the purse does not hold.
    static Ptr<MoneyPayment> Price(CurrencyType currency, int amount);

    /// Takes `taken` from the player's purse.
    explicit MoneyPayment(MoneyShare taken);
    /// One that no reply settled, since its request was dropped, gives the money back.
    ~MoneyPayment() override;

    void Stamp(std::int64_t stamp) override;
    bool AwaitsOutcome() const override { return true; }
    void Kept(const BaseDto& reply) override;
    void GiveBack(const BaseDto& reply) override;
    const MoneyShare& Taken() const { return taken; }

private:
    std::weak_ptr<MoneyData> purse;
    MoneyShare taken;
    int spend = 0;
    bool settled = false;
};

}  // namespace tamsel
