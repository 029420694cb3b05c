// What tasks and achievements pay, as their tables write it and as their replies deliver it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/Hook.h"

namespace tamsel {

class BaseDto;

/// Gold and experience go by the ids of the items that stand for them.
struct Reward {
    static constexpr char TYPE_GOODS[] = "1", TYPE_GOLD[] = "2", TYPE_EXP[] = "3";
    static constexpr char EXP_ITEM_ID[] = "60f00101";

    /// "2_100,3_20,1_20100001_2". Goods without a count are one piece; other kinds are passed over.
    static std::vector<Reward> ParseList(std::string_view text);

    /// Takes in the bag, the pets and the user's record as they are after a reward.
    static void Receive(const BaseDto& reply, bool withPets = true);

    /// Opens the prize dialog, after whatever the running Action has queued.
    static void Announce(const std::string& itemId, int count);
    static inline Hook<void(const std::string& itemId, int count)> OpenPrize;

    std::string itemId, count;
    bool isGoods = false;
};

}  // namespace tamsel
