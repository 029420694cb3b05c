// VIP levels and the SVIP month card: the privilege texts of each level, the lists that the VIP window shows, and
// the items of the daily SVIP gift package.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "client/Protocol.h"
#include "common/Manager.h"
#include "ui/TsUIWrapContent.h"

namespace tamsel {

class JSONObject;

/// The VIP window's pages. 1 and 2 also name the two privilege tables.
enum class E_VIP_TYPE {
    E_NORMAL_VIP = 1,
    E_SUPER_VIP = 2,
    E_TIP_CONGRATULATE = 3,
    E_TIP_NEXT_VIP_PRIVILEGE = 4,
    E_TIP_NOT_VIP = 5,
    E_TIP_VIP_OVERDUE = 6,
    E_TIP_UPD_VIP_SUCCESS = 7,
    E_TIP_UPD_VIP = 8,
    E_TIP_VALID_DATE = 9,
    E_TIP_GIFT_PACKAGE_CALL = 10,
};

struct VipItem {
    int nType = 0;  ///< 1 the VIP table; any other the SVIP table.
    int nLv = 0;
    std::string strPrivilege;
};

struct VipUIWrapItemData : TsWrapItemData {
    Ptr<VipItem> item;
};

/// Whether today's energy or package of the month card may be claimed; anything but `Go` sent nothing.
enum class VipClaimVerdict { Go, NoCard, Claimed, BagFull };
/// Whether the month card may be bought; anything but `Go` sent nothing.
enum class MonthCardVerdict { Go, NotSold, NotVip, NoBones };

class VipMgr : public Manager<VipMgr> {
public:
    /// The SVIP month card, which the window offers and whose price is the shop's.
    static constexpr char SVIP_CARD[] = "60e00101";
    /// What the daily package takes room for in the bag.
    static constexpr char GIFT_PACKAGE[] = "60700001";

    /// Adds the rows of a privilege table; a later row of the same table and level replaces the earlier.
    void SetXml(std::string_view xml);
    /// The items of a daily package's or energy's reply go to the bag, each shown as a prize.
    void ParseVipPackage(const JSONObject& json);
    void GC() { normalVipDict.clear(), superVipDict.clear(); }

    /// Sent from the window today, or taken today by the record.
    bool IsGetPackage() const;
    bool IsGetEnergy() const;
    void SetGetPackage() { isGetPackage = true; }
    void SetGetEnergy() { isGetEnergy = true; }

    // Requests. `shown` belongs to the window that asks and hears the reply.
    /// Whether the player holds the month card and has not claimed it today: `NoCard` or `Claimed` otherwise.
    static VipClaimVerdict CanClaimEnergy();
    static VipClaimVerdict CanClaimPackage();
    /// The card's daily energy; the reply marks it taken today.
    VipClaimVerdict ClaimEnergy(ParamDtoDelegate shown);
    /// The card's daily package, which needs room in the bag. The reply marks it taken today.
    VipClaimVerdict ClaimPackage(ParamDtoDelegate shown);
    /// What the shop asks for the month card; 0 if it does not sell it.
    static int SvipPrice();
    /// Only a VIP may buy the month card, and only with its price in bones.
    static MonthCardVerdict CanBuySvip();
    /// The month card, its price taken ahead.
    MonthCardVerdict BuySvip(ParamDtoDelegate shown);

    std::map<int, Ptr<VipItem>> normalVipDict, superVipDict;
    std::vector<Ptr<TsWrapItemData>> normalViplt, superViplt;

private:
    bool isGetPackage = false, isGetEnergy = false;
};

/// Sends nothing: the VIP requests go through the user module.
class VipLogic final : public ABaseLogic {
public:
    static Ptr<VipItem> GetVipItem(E_VIP_TYPE eType, int nLv);
    /// Levels 1 to n of the table, n its number of rows, built once.
    static std::vector<Ptr<TsWrapItemData>> GetVipInfo(E_VIP_TYPE eType);
};

}  // namespace tamsel
