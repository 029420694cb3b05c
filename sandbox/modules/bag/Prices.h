// What a player pays for the shop's goods.
#pragma once

#include "sandbox/Module.h"

namespace sandbox {

int VipLevel(User user);
/// The VIP level while the user's super-VIP card lasts, else 0.
int SuperVipLevel(User user);

/// The item's row of cfg_shop; refuses with NoItem.
const Row& ShopRow(World& world, const std::string& itemId);
/// Charges for `count`, less the user's discount. Refuses goods that are sold for cash.
void ChargeFor(User user, const Row& goods, int count = 1);
void ChargeForRepair(User user, const Row& goods);

}  // namespace sandbox
