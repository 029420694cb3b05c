// The sign-in's tables and the player's state: the days signed this month, the draws left, the month steps, the
// first-purchase packages and the invited friends.
#pragma once

#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "activities/awards/LoginAwardsRecords.h"
#include "client/BaseDto.h"
#include "common/Manager.h"

namespace tamsel {

class JSONObject;
class JsonTable;
class UserData;

/// What the server says of the player's sign-in, taken whole from each of the player's records.
class LoginAwardsData {
public:
    static constexpr std::array continuousDaysStep = {3, 7, 18, 28};
    /// The days of the continuous-login table that pay each step: the third, reached at 18, pays day 15's row.
    static constexpr std::array continuousDaysPrize = {3, 7, 15, 28};
    static constexpr int ChargePackages = 6;

    /// Rebuilds the flags from the record: days of the server's month, steps 0 to 3 and packages 0 to 5. An index
    /// outside those is passed over.
    void Read(const UserData& record);
    void ParseChargePack(std::string_view text);
    void ParseMonthLoginDaysAwards(std::string_view text);
    void ParseDailySignDays(std::string_view text);

    bool IsGetContinuousDaysAwards(int idx) const;
    bool CanGetContinuousDaysAwards(int idx) const;
    bool IsDaySigned(int day) const {
        return day >= 1 && day <= static_cast<int>(isSignDaily.size()) && isSignDaily[day - 1];
    }
    /// The first day of the month not signed, or 0 when all are.
    int FirstMissedDay() const;
    int nHaveInvite() const;
    /// The invited friends of level `level` or more.
    int FriendsAtLevel(int level) const;
    /// Whether every bit of super gift `id` is claimed.
    bool IsSuperGiftClaimed(int id) const { return (id & ~getSuperInviteAwardsIndex) == 0; }

    int continuousDays = 0;  ///< Days logged in in a row, as the login said.
    int monthContinuousDays = 0;
    int leftRandAwardTimes = 0;
    std::array<bool, 4> isGetMonthLoginDaysAwards{};
    std::vector<bool> isSignDaily;
    int getSuperInviteAwardsIndex = 0;
    std::map<int, Ptr<InviteItemData>> invitedFriendsData;
    std::array<bool, ChargePackages> haveGotChargeGift{};
};

class LoginAwardsMgr : public Manager<LoginAwardsMgr> {
public:
    static constexpr std::array resignCost = {0, 5, 10, 20, 35, 55, 70};

    void SetXml(std::string_view xml);
    void SetXmlContinueAwards(std::string_view xml);
    void SetChargeXML(std::string_view xml);
    void SetInviteXML(std::string_view xml);
    void SetSuperInviteXML(std::string_view xml);

    const LoginAwardsItem* GetLoginAwardsItem(int id) const { return Find(loginAwardsDict, id); }
    const LoginAwardsItem* GetContinueAwardsItemById(int id) const { return Find(loginContinueAwardsIdDict, id); }
    /// The step row of a day in the device's month, or of the latest month that the table has when it has none.
    const LoginAwardsItem* GetContinueLoginAwardsItem(int day) const;
    const LoginAwardsItem* GetContinueLoginAwardsItem(int day, int month) const;
    const InviteAwardsProp* GetInviteProp(int id) const { return Find(inviteDict, id); }
    const SuperInviteAwardsProp* GetSuperInviteProp(int id) const { return Find(superInviteDict, id); }
    const ChargeAwardsProp* GetChargeProp(int id) const { return Find(chargeDict, id); }
    const std::vector<ChargeAwardsProp>& GetChargePropList() const { return chargeList; }

    /// Whether the day of the server's clock is signed.
    bool bIsTodaySigned() const;
    /// What a re-sign must find in the player's purse; the window shows the cost one place further on.
    int GetResignCostBoneNum() const;
    /// The cost that the window shows for the next re-sign.
    static int ShownResignCost(int resignTimes);

    /// The invited friends of a "login_reward" 7 reply; it also keeps the super gifts claimed.
    std::vector<Ptr<InviteItemData>> ParseInviteItemData(const JSONObject& reply);
    static Ptr<InviteItemData> ParseInviteItemData(const JsonTable& entry);

    // Requests. `shown` belongs to the window that asks and hears the reply.
    enum class ResignVerdict { Sent, PoorBone, NoDate, AllSigned };
    enum class DrawVerdict { Sent, None, TooSoon };
    enum class GiftVerdict { Sent, None, TooLow };
    enum class ChargeGiftVerdict { Sent, Claimed, ShortOfCredit };

    /// Signs today; false, sending nothing, once it is signed.
    bool Sign(ParamDtoDelegate shown);
    /// Signs the first day missed this month, when the purse holds what a re-sign must find.
    ResignVerdict Resign(ParamDtoDelegate shown);
    /// Draws a prize an hour after the last, taking one draw ahead: it comes back unless the server drew.
    DrawVerdict Draw(ParamDtoDelegate shown);
    int MinutesToNextDraw() const;
    /// Claims month step `step` (0 to 3) once it is reached; the reply marks it claimed. False sent nothing.
    bool ClaimStep(int step, ParamDtoDelegate shown);
    bool IsChargeGiftClaimed(int id) const;
    /// Whether the first-purchase package may be claimed: once, and once the bones ever bought reach its credit.
    ChargeGiftVerdict CanClaimChargeGift(const ChargeAwardsProp& gift) const;
    /// Claims the first-purchase package. Anything but `Sent` sent nothing.
    ChargeGiftVerdict ClaimChargeGift(const ChargeAwardsProp& gift, ParamDtoDelegate shown);
    /// Claims the packages of the charge panel, which the server checks.
    void ClaimChargePanelGifts(ParamDtoDelegate shown) { SendChargeGiftClaim(0, std::move(shown)); }
    /// The invited friends, which the reply puts in place of those known; a refusal leaves none.
    void AskInvited(ParamDtoDelegate shown);
    /// Invites the player of `account` from slot `index`; false, sending nothing, for a text that is no account.
    /// A friend that the server takes joins the list.
    bool Invite(int index, const std::string& account, ParamDtoDelegate shown);
    /// The next prize for an invited friend. The reply brings it to the bag and moves the friend's prizes on;
    /// `TooLow` means the friend's level does not reach it.
    GiftVerdict ClaimInviteGift(const Ptr<InviteItemData>& entry, ParamDtoDelegate shown);
    /// A super gift, claimed at once and claimable again if the server does not pay it; the reply brings it to the
    /// bag. `TooLow` means too few friends reach its level.
    GiftVerdict ClaimSuperGift(const SuperInviteAwardsProp& gift, ParamDtoDelegate shown);

    static void GC() { Drop(); }

    LoginAwardsData data;

private:
    void SendChargeGiftClaim(int id, ParamDtoDelegate shown);
    template <class Row>
    static const Row* Find(const std::map<int, Row>& rows, int id) {
        const auto found = rows.find(id);
        return found == rows.end() ? nullptr : &found->second;
    }

    std::map<int, LoginAwardsItem> loginAwardsDict;
    std::map<int, std::vector<LoginAwardsItem>> loginContinueAwardsDict;
    std::map<int, LoginAwardsItem> loginContinueAwardsIdDict;
    std::map<int, ChargeAwardsProp> chargeDict;
    std::vector<ChargeAwardsProp> chargeList;
    std::map<int, InviteAwardsProp> inviteDict;
    std::map<int, SuperInviteAwardsProp> superInviteDict;
};

}  // namespace tamsel
