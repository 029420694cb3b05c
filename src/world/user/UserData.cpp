/*
 * Keeps a player's values and works out what is shown from them, such as levels, shares, picture
 * paths and the outside of the house. The setters store a value for any record but raise events
 * only if IsMyRealData holds, which depends on `asks` being set. Some events are raised before the
 * value is stored and others after, so listeners should use the argument they are given. The parts
 * of the house all go through one table, which serves reading a reply, putting in a bought item
 * and falling back to the standard part.
 */
#include "world/user/UserData.h"

#include <algorithm>

#include "client/GameBridge.h"
#include "common/CommonUtils.h"
#include "common/Constants.h"
#include "common/TsCfgMgr.h"
#include "world/items/BagItem.h"
#include "world/platform/TsPlat.h"

namespace tamsel {
namespace {

constexpr int FreeCharmShows = 1;
// Package ids 0 to 4 are still open, matching the five waits above zero in NEED_TIME_ARR.
constexpr int OnlinePackageCount = 5;

// Ties a member of UserData to its key in a reply, the sub type of the items that fit it and its
// standard part, which may be empty. StreetItemId looks members up here without checking for a
// miss, so each member passed to it needs a row.
struct StreetSlot {
    StreetUsedItemData UserData::*item;
    const char* key;
    int sub;
    const char* standardId;
};

constexpr StreetSlot StreetSlots[] = {
    {&UserData::streetHouse, "house", 23, "41700101"}, {&UserData::streetWindow, "window", 22, ""},
    {&UserData::streetDoor, "door", 21, ""},           {&UserData::streetFloor, "floor", 38, "42600101"},
    {&UserData::streetPlant, "plant", 37, "42500101"}, {&UserData::streetPlate, "street_plate", 26, "41a00101"},
    {&UserData::streetLamp, "lamp", 25, "41900101"},   {&UserData::streetFence, "fence", 24, "41800101"},
};

/// A share, rounded down to whole hundredths.
float Share(std::int64_t part, int whole) {
    // Multiplies before dividing, in 64 bits so that large experience cannot overflow: 250 of 400
    // gives 25000 / 400 = 62, hence 0.62. An empty whole gives 0 instead of a division by zero.
    return whole == 0 ? 0 : static_cast<float>(part * 100 / whole) / 100;
}

}  // namespace

bool UserData::IsCorrectTradePwd(std::string_view text) const {
    return !text.empty() && CommonUtils::Md5(text) == tradePwd;
}

// A copy made by CopyBaseInfo has the player's id but not `isRealData`, so its setters stay
// silent.
bool UserData::IsMyRealData() const {
    return isRealData && asks && userId == asks->MyUserId();
}

// Writes the fields directly instead of through the setters, so no events are raised.
Ptr<UserData> UserData::CopyBaseInfo() const {
    auto copy = New<UserData>();
    copy->userId = userId;
    copy->m_NickName = m_NickName;
    copy->m_nGender = m_nGender;
    copy->level = level;
    copy->vipBoneNum = vipBoneNum;
    copy->m_strHeadImg = m_strHeadImg;
    copy->m_nHeadImgVer = m_nHeadImgVer;
    return copy;
}

std::string UserData::ToString() const {
    return fmt::format("userId: {}, nickName: {}, level:{}, img:{}, ver:{}, gender:{}", userId, m_NickName, level,
                       m_strHeadImg, m_nHeadImgVer, m_nGender);
}

std::string UserData::Log() const {
    return CommonUtils::BuildStringWithSpace("[Userdata]", strUserId(), userId, m_NickName, nPlate, m_nMainPetId,
                                             m_nMainPetType);
}

// Player 45678 at version 3 gets "2/45678/3/45678.jpg" after the image folder, since 45678 / 20000
// is 2; the prefix goes before the file name only. No slash is added after the folder, so it must
// bring its own.
std::string UserData::HeadImgPath(int version, std::string_view prefix) const {
    return fmt::format("{0}{1}/{2}/{3}/{4}{2}.jpg", GameBridge::tsClient->imgFolder, userId / DIV_VAL, userId, version,
                       prefix);
}

std::string UserData::DftHeadImgPath() const {
    return HeadImgPath(m_nHeadImgVer);
}

// The version is part of the path, so an upload goes beside the present picture and not over it.
std::string UserData::DftNextVerHeadImgPath() const {
    return HeadImgPath(m_nHeadImgVer + 1);
}

std::string UserData::DftHeadImgBigPath() const {
    return HeadImgPath(m_nHeadImgVer, "big_");
}

std::string UserData::HeadImgVerPath() const {
    return fmt::format("{}_{}", DftHeadImgPath(), m_nHeadImgVer);
}

void UserData::SetLv(int value) {
    const int oldLevel = std::exchange(level, value);
    // Nobody listens until the head-up display is up, which keeps the loading screen free of celebrations.
    if (UserLevelChanged.IsEmpty() || !IsMyRealData()) return;
    // Listeners hear of the level before `asks` does, and both hear of it even if the number is
    // unchanged.
    UserLevelChanged(level);
    asks->OwnLevelSet(*this, oldLevel);
}

// A negative value is stored as 0 without raising ExpChanged.
void UserData::SetUserExp(int value) {
    userExp = std::max(value, 0);
    if (value >= 0 && IsMyRealData()) ExpChanged(true);
}

int UserData::nowLvlExp() const {
    const auto& thresholds = Constants::LVL_EXP_ARR;
    // Level 3 subtracts thresholds[2]. m_nLv is at least 1, so the index does not fall below 0,
    // and levels beyond the table use its last threshold.
    return userExp - thresholds[std::min<size_t>(m_nLv(), thresholds.size()) - 1];
}

float UserData::lvlExpPercent() const {
    return Share(nowLvlExp(), Constants::GetLvlExp(m_nLv()));
}

int UserData::TravelLv() const {
    return Constants::GetTravelLv(travelExp);
}

int UserData::NextTravelLvExp() const {
    const auto& thresholds = Constants::LVL_TRAVEL_EXP_ARR;
    return TravelLv() < std::ssize(thresholds) ? thresholds[TravelLv()] : 1;
}

float UserData::TravelLvlExpPercent() const {
    return Share(travelExp, NextTravelLvExp());
}

// The maximum has to be set first: while it is still 0, any power is cut to 0.
void UserData::SetPower(int value) {
    if (value == power) return;
    // Measured before `power` is overwritten: going from 40 to 25 gives -15, which PowerLost
    // receives. A rise raises only UserPowerChanged.
    const int delta = std::min(maxPower, value) - power;
    power = std::max(std::min(maxPower, value), 0);
    if (UserPowerChanged.IsEmpty() || !IsMyRealData()) return;
    UserPowerChanged(power);
    if (delta < 0) PowerLost(delta);
}

// Does not cut the present power to a lower maximum; that waits for the next SetPower with a
// different value.
void UserData::SetMaxPower(int value) {
    if (value != maxPower && IsMyRealData()) UserMaxPowerChanged(value);
    maxPower = value;
}

void UserData::SetCare(int value) {
    if (IsMyRealData()) UserCareChanged(value);
    care = value;
}

void UserData::FreshMoney(const JsonTable& table) {
    const auto me = asks ? asks->MyUserData() : nullptr;
    if (!table || !me || table.Int("user_id") != me->userId) return;
    me->moneyData->TakeBalance(table);
}

// Stored before the event, because VipLevel is worked out from this number.
void UserData::SetVIPBoneNum(int value) {
    vipBoneNum = value;
    if (IsMyRealData()) VipLevelChanged(VipLevel());
}

// Counts the thresholds reached, which needs vipArr in ascending order: 299 bones give level 0,
// 300 give 1, and 218888 give 8.
int UserData::VipLevel() const {
    return static_cast<int>(std::ranges::upper_bound(vipArr, vipBoneNum) - vipArr.begin());
}

// The level is also the index of the next threshold: level 0 gives 300, and level 8 is held at
// index 7, which gives 218888.
int UserData::NextVipValue() const {
    return vipArr[std::min<size_t>(VipLevel(), vipArr.size() - 1)];
}

bool UserData::IsVipExtremeCardExpire() const {
    return nowServerDateTime >= CommonUtils::DateParse(vipExtremeCardExpire);
}

bool UserData::IsHaveFreeMLXC() const {
    return (ExtremeVIP() > 0 ? FreeCharmShows : 0) > vipDailyMLXC;
}

bool UserData::isActOnlinePackage() const {
    return onlinePackageId < OnlinePackageCount && TsPlat::GetPlat() == "2301";
}

// Platform 2500 shows the package in any language; elsewhere the game must be in Chinese and the
// platform not one of the three excluded.
bool UserData::showGiftPackage() const {
    if (isIgnoreOnline || giftPackage != 0 || !isGiftPackage) return false;
    const std::string plat = TsPlat::GetPlat();
    const bool chinese = TsCfgMgr::i().tsCfgData.lang == Lang::CN;
    return plat == "2500" || (chinese && plat != "2200" && plat != "2700" && plat != "2000");
}

void UserData::SetFamilyBuyed(std::string_view itemId) {
    // The table starts as null and is created with the first purchase. The 1 is only a marker, as
    // IsFamilyBuyed looks for the key.
    if (!familyBuy) familyBuy = JsonTable();
    familyBuy.Set(itemId, 1);
}

Ptr<PetData> UserData::m_MainPetData() {
    // The replacement is stored, so later calls and m_strMainPetID name the same pet.
    if (!HasPets(m_nMainPetId) && !m_petDict.empty()) m_nMainPetId = m_petDict.begin()->first;
    return GetPetData(m_nMainPetId);
}

// The window and the door have no standard part, so their empty slots give an empty id.
std::string UserData::StreetItemId(StreetUsedItemData UserData::*slot) const {
    const std::string& itemId = (this->*slot).itemId;
    return itemId.empty() ? std::ranges::find(StreetSlots, slot, &StreetSlot::item)->standardId : itemId;
}

void UserData::ParseStreet(const JsonTable& table) {
    // Runs over every slot, so one whose key is absent is still parsed and falls back to its
    // standard part.
    for (const StreetSlot& slot : StreetSlots) (this->*slot.item).Parse(table.Table(slot.key), slot.standardId);
}

void UserData::ResetStreet(const BagItem& item) {
    for (const StreetSlot& slot : StreetSlots)
        if (slot.sub == item.Sub()) this->*slot.item = {item.sId, item.expireDay.ToString()};
}

}  // namespace tamsel
