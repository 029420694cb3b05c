// An entry of the shop: an item's price, its discounts and its limits.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/DateTime.h"
#include "world/items/StdItem.h"

namespace tamsel {

struct NativePayParam;

/// The tests of ShopItem compare the whole value, so a combination counts as none of its flags.
enum class ShopItemSaleType {
    None,
    New,
    Discount,
    New_Discount,
    TimeLimited,
    New_TimeLimited,
    Discount_TimeLimited,
    New_Discount_TimeLimited,
    SaleCountLimited,
    New_SaleCountLimited,
    Discount_SaleCountLimited,
    New_Discount_SaleCountLimited,
    TimeLimited_SaleCountLimited,
    New_TimeLimited_SaleCountLimited,
    Discount_TimeLimited_SaleCountLimited,
    New_Discount_TimeLimited_SaleCountLimited,
};

class ShopItem : public BaseItem {
public:
    static constexpr int HOT_YES = 1, HOT_FIRST = 3;
    static constexpr int VIP_OFF_YES = 1;
    static constexpr int ACT_TYPE_NONE = 0, ACT_TYPE_VIEW = 1;

    /// The factors on a price, by VIP level.
    static float getVipOff(int level);
    static float getExtreamOff(int level);
    static float getRepairOff(int level);

    /// Reads a row of the shop table. Throws on a malformed flag, count or date.
    void ParseData(const XmlRow& row);

    /// What one costs a player of VIP level `vip` whose extreme card, while it lasts, gives level `extreme` (0 once it
    /// has run out): the list price, or, where the entry has a VIP discount, the list price times the extreme card's
    /// factor while it lasts and the VIP factor otherwise, rounded half to even. The detail window shows it, the
    /// purchase checks and takes it, and the server charges it.
    float PriceFor(int vip, int extreme) const;
    /// `PriceFor` the player.
    float PriceAfterOff() const;
    /// The stock of a count-limited entry; 0 until the server has told it.
    int LeftCount() const;
    /// Whether the server has told how many are left. A count that never came is no sign of a sale out.
    bool IsCountKnown() const;

    bool IsNewAdd() const { return saleType == ShopItemSaleType::New; }
    bool IsTimeLimited() const { return saleType == ShopItemSaleType::TimeLimited; }
    bool IsSaleCountLimited() const { return saleType == ShopItemSaleType::SaleCountLimited; }
    bool IsSaleOut() const { return IsSaleCountLimited() && IsCountKnown() && LeftCount() == 0; }
    bool IsOverdue() const { return IsTimeLimited() && DateTime::Now() > saleEndTime; }
    bool IsHaveVipLimit() const { return Std()->vip > 0; }
    bool IsVipLevelMeetRequirements(int vip) const { return vip >= Std()->vip; }
    bool IsExtremeVIPMeetRequirements(int extremeVIP) const { return extremeVIP >= Std()->extremeVIP; }
    bool IsHaveEnoughBuyCount(int vip, int buyCount) const;

    NativePayParam GenPayParam() const;

    bool isSale = false;
    CurrencyType currencyType = CurrencyType::Gold;
    float price = 0;
    std::string strPrice;  ///< As the table writes it.
    int hot = 0;
    int vipOff = 0;
    int actType = ACT_TYPE_NONE;
    ShopItemSaleType saleType = ShopItemSaleType::None;
    DateTime saleStartTime, saleEndTime;
    int maxSaleCount = 0;
    std::map<int, int> vipLevelMaxBuyCount;  ///< How many one player may buy, by VIP level.
    int curBuyCount = 0;                     ///< Bought since the table was read; the server has the true count.

private:
    void ParseSaleLimit(std::string_view limit);
    void ParsePeriod(std::string_view period);
};

using ShopItems = std::vector<Ptr<ShopItem>>;

}  // namespace tamsel
