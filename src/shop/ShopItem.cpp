/*
 * Reads a row of the shop table into an entry and works out its price, stock and purchase limits.
 * ParseData fills the fields once, while the answers are formed anew at each call: the price from
 * the player's present levels, the stock from the sales that BagIdxMgr holds. The count bought so
 * far is kept here but changed by ShopMgr::Buy.
 */
#include "shop/ShopItem.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "common/CommonUtils.h"
#include "common/Xml.h"
#include "engine/core/Parse.h"
#include "shop/BagIdxMgr.h"
#include "world/platform/IPlatform.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr float VipOff[] = {1, 0.95f, 0.95f, 0.9f};
constexpr float ExtremeOff[] = {1, 0.9f, 0.9f, 0.85f, 0.85f, 0.7f, 0.6f};
constexpr float RepairOff[] = {1, 0.9f, 0.9f, 0.8f, 0.8f, 0.7f, 0.6f, 0.5f};

/// The last factor holds for all higher levels.
float AtLevel(std::span<const float> factors, int level) {
    // A negative level counts as 0. VIP level 5 is held to index 3 of four factors and gives 0.9.
    return factors[std::clamp(level, 0, static_cast<int>(factors.size()) - 1)];
}

DateTime ParseDate(const std::string& written) {
    const DateTime date = CommonUtils::DateParse(written);
    if (date.IsLeast()) throw Error("\"{}\" is no date", written);
    return date;
}

}  // namespace

float ShopItem::getVipOff(int level) {
    return AtLevel(VipOff, level);
}
float ShopItem::getExtreamOff(int level) {
    return AtLevel(ExtremeOff, level);
}
float ShopItem::getRepairOff(int level) {
    return AtLevel(RepairOff, level);
}

void ShopItem::ParseData(const XmlRow& row) {
    SetId(row.Text("item_id"));
    // An id without a catalogue entry keeps the defaults. As isSale is then false, ShopMgr never
    // offers it and does not reach the code that needs Std().
    if (!Std()) return;
    isSale = Parsed<int>(row.Text("sale", "0")) != 0;
    saleType = Parsed<ShopItemSaleType>(row.Text("sale_type", "0"));
    currencyType = Parsed<CurrencyType>(row.Text("currency_type", "0"));
    strPrice = row.Text("price");
    price = row.Float("price");
    hot = row.Int("hot");
    vipOff = row.Int("vip_off");
    actType = row.Int("act_type");
    if (row.Has("sale_limit")) ParseSaleLimit(row.Text("sale_limit"));
    // "2_10" lets VIP level 2 buy 10. A text that does not split into exactly two halves is passed
    // over.
    for (const std::string& pair : row.Texts("vip_max_buy_count"))
        if (const auto halves = text::Split(pair, '_'); halves.size() == 2)
            vipLevelMaxBuyCount[CommonUtils::ParseInt(halves[0])] = Parsed<int>(halves[1]);
}

/// "stock", "start_end" or "stock|start_end".
void ShopItem::ParseSaleLimit(std::string_view limit) {
    const auto parts = text::Split(limit, '|');
    // No limit, or more than two parts, sets both ends of the period to the present moment.
    if (limit.empty() || limit == "0" || parts.size() > 2) return ParsePeriod("");
    // "50" is a stock alone and leaves the period untouched; a lone part with an underscore is a
    // period and leaves maxSaleCount at 0.
    const bool hasStock = parts.size() == 2 || !text::Contains(limit, "_");
    if (hasStock) maxSaleCount = Parsed<int>(parts.front());
    if (parts.size() == 2 || !hasStock) ParsePeriod(parts.back());
}

void ShopItem::ParsePeriod(std::string_view period) {
    const auto ends = text::Split(period, '_');
    saleStartTime = ends.size() == 2 ? ParseDate(ends[0]) : DateTime::Now();
    saleEndTime = ends.size() == 2 ? ParseDate(ends[1]) : DateTime::Now();
}

float ShopItem::PriceFor(int vip, int extreme) const {
    // Without a discount the list price goes out unrounded. The two factors are never multiplied
    // together: at a list price of 200, VIP 3 and extreme 3 give 200 * 0.85 = 170, though VIP 3
    // alone would give 180.
    if (vipOff != VIP_OFF_YES || (vip < 1 && extreme < 1)) return price;
    // Formed in single precision, as the server reckons it too.
    return std::nearbyint(price * (extreme >= 1 ? getExtreamOff(extreme) : getVipOff(vip)));
}

float ShopItem::PriceAfterOff() const {
    const auto player = UserMgr::i().MyUserData();
    return player ? PriceFor(player->VipLevel(), player->ExtremeVIP()) : price;
}

int ShopItem::LeftCount() const {
    const auto sales = BagIdxMgr::i().GetBagIdxData(sId);
    // With a stock of 50, 47 sold leave 3, and 52 sold leave 0 rather than -2.
    return sales ? std::max(maxSaleCount - sales->nowSaleCnt, 0) : 0;
}

bool ShopItem::IsCountKnown() const {
    // After a full fetch this is true even for an item the server did not list; LeftCount is then
    // 0, so a count-limited entry reads as sold out.
    return BagIdxMgr::i().KnowsCount(sId);
}

bool ShopItem::IsHaveEnoughBuyCount(int vip, int buyCount) const {
    if (!IsSaleCountLimited()) return true;
    // The level must be listed itself; a lower level's limit does not carry over, and an unlisted
    // level may buy nothing. With a limit of 5 and 3 bought, 2 more pass and 3 are refused.
    const auto limit = vipLevelMaxBuyCount.find(vip);
    return limit != vipLevelMaxBuyCount.end() && limit->second >= curBuyCount + buyCount;
}

// Needs the catalogue entry and the player's data to be present, as both are read without a test.
NativePayParam ShopItem::GenPayParam() const {
    return {.productId = Std()->productId,
            .itemId = sId,
            .itemName = Std()->Name(),
            .itemDesc = Std()->Des(),
            .itemPrice = price,
            .priceAfterOff = PriceAfterOff(),
            .userid = UserMgr::i().strMyUserId(),
            .userName = UserMgr::i().MyUserData()->m_NickName,
            .count = std::max(curBuyCount, 1),
            .isCash = currencyType == CurrencyType::Cash};
}

}  // namespace tamsel
