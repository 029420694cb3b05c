// The records of the market: a trade, a row of the player's own sale slots, and a row of the fee table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/TsUIWrapContent.h"
#include "world/items/BagItem.h"

namespace tamsel {

class PetData;
class UserData;

/// What a list of the market shows. MYITEM is the player's own trades.
enum class TradeType { NONE = 0, ITEMS = 1, PETS = 2, MYITEM = 3 };

/// How far the trades of a kind have come in this visit: not yet (asked for, or not asked yet), refused or never
/// answered, or come (perhaps none). A list that has not come must not read as empty.
enum class TradeFetch { Pending, Failed, Fetched };

/// One trade: an item or a dog, its seller and its price. A trade being put on sale has id 0.
class TradeData final : public TsWrapItemData {
public:
    bool IsPet() const { return petData != nullptr; }
    bool IsItem() const { return item != nullptr; }
    /// Whether it has ended by the server's clock.
    bool IsOverdue() const;

    std::int64_t id = 0;
    TradeType type = TradeType::NONE;
    std::string expire;  ///< When it ends, as the server writes a date.
    Ptr<PetData> petData;
    Ptr<BagItem> item;
    Ptr<UserData> userData;  ///< The seller.
    int price = 0;
    int priceType = 0;  ///< 1 coins, 2 bones.
    std::string itemDes;
    int timeLimit = 0;  ///< The fee row chosen when it was listed.
};

/// The item that stands for a dog's breed, whose icon pictures the dog in the market's lists.
std::string BreedItemOf(const PetData& pet);

/// Two of the player's sale slots, the upper and the lower; null where a slot is free.
class MyWrapTradeData final : public TsWrapItemData {
public:
    std::vector<Ptr<TradeData>> myDataList;
};

/// How long a listing lasts and what it costs, from xml/marketFee.
struct TradeFeeData {
    int id = 0;
    int time = 0;     ///< Hours.
    int feeType = 0;  ///< 1 coins, 2 bones.
    int feeCount = 0;
};

}  // namespace tamsel
