/*
 * Turns a player's spending and super-VIP card into a discount, applies it to a shop row's price
 * and takes the result in the row's currency. Purchases and repairs use separate factor tables but
 * both end in Pay.
 */
#include "sandbox/modules/bag/Prices.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "sandbox/modules/bag/Inventory.h"

namespace sandbox {
namespace {

enum Currency { Gold = 0, Bones = 1, PaidBones = 3 };

/// The bones that VIP levels 1 to 8 take.
constexpr int VipSteps[] = {300, 1800, 4800, 12800, 35800, 68000, 128000, 218888};

// Factors by level; the last holds from there on. Prices are reckoned in single precision, as the client shows them.
constexpr float VipOff[] = {1, 0.95f, 0.95f, 0.9f};
constexpr float SuperVipOff[] = {1, 0.9f, 0.9f, 0.85f, 0.85f, 0.7f, 0.6f};
constexpr float RepairOff[] = {1, 0.9f, 0.9f, 0.8f, 0.8f, 0.7f, 0.6f, 0.5f};
constexpr float RepairShare = 0.8f;

// Levels beyond the table use its last factor, so level 8 reads index 3 of VipOff. The level must
// not be negative.
float AtLevel(std::span<const float> factors, int level) {
    return factors[std::min<size_t>(level, factors.size() - 1)];
}

void Pay(User user, const Row& goods, std::int64_t amount) {
    switch (goods.Int("currency_type")) {
        case Gold: return user.PayGold(amount);
        case Bones: return user.PayBones(amount);
        case PaidBones: return user.PayPaidBones(amount);
        default: Refuse(NoItem);
    }
}

}  // namespace

// Counts the steps already reached: 299 gives level 0, 1800 gives 2.
int VipLevel(User user) {
    return static_cast<int>(std::ranges::upper_bound(VipSteps, Int(user.Data(), "vip")) - std::begin(VipSteps));
}

int SuperVipLevel(User user) {
    return ParseDate(Text(user.Data(), "extreme_card_expire")) > user.world.Now() ? VipLevel(user) : 0;
}

const Row& ShopRow(World& world, const std::string& itemId) {
    const Row* row = world.Table("xml/cfg_shop").Find("item_id", itemId);
    Require(row != nullptr, NoItem);
    return *row;
}

void ChargeFor(User user, const Row& goods, int count) {
    float price = goods.Float("price");
    // Rounded per piece before multiplying: 25 at level 1 becomes 23.75, then 24, so three cost
    // 72.
    if (const int level = VipLevel(user); level > 0 && goods.Int("vip_off") == 1)
        price =
            std::nearbyint(price * (SuperVipLevel(user) > 0 ? AtLevel(SuperVipOff, level) : AtLevel(VipOff, level)));
    Pay(user, goods, static_cast<std::int64_t>(price) * count);
}

void ChargeForRepair(User user, const Row& goods) {
    // Only a super-VIP card lowers this, whatever vip_off says. Fractions are cut off, and a price
    // of 1 comes to 0.8 and is raised to 1.
    const float price = goods.Float("price") * RepairShare * AtLevel(RepairOff, SuperVipLevel(user));
    Pay(user, goods, std::max(static_cast<int>(price), 1));
}

}  // namespace sandbox
