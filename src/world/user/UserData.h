// One player as the client knows them: the player's own record, or that of somebody met in the game.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/Hook.h"
#include "world/user/MoneyData.h"
#include "world/user/StreetUsedItemData.h"
#include "world/user/UserConst.h"

namespace engine {
class Texture;
}

namespace tamsel {

class BagItem;
class PetData;

/// Bits: 1 feeds, 2 picks up experience.
enum class CareRobotType : std::uint8_t { None, Auto_Feed, Auto_Pick_Exp, Auto_Feed_Pick };

/// Bits: 1 keeps strangers out, 2 picks up coins, 4 forbids messages.
enum class GuardRobotType : std::uint8_t {
    None,
    Prevent_Stranger,
    Auto_Pick_Coin,
    Prevent_Stranger_Pick_Coin,
    Forbit_LevMsg,
    Prevent_Stranger_Forbit_LevMsg,
    Auto_Pick_Coin_Forbit_LevMsg,
    ALL
};

class UserData;

/// What a record asks of the game: which record is the player's own, and what setting his level sets off. The users'
/// manager answers while it is there; until then no record is the player's.
class UserRecordAsks {
public:
    virtual int MyUserId() const = 0;
    /// Null until the player's data has arrived.
    virtual Ptr<UserData> MyUserData() const = 0;
    /// The player's own level has been set, from `before`, while the head-up display listens.
    virtual void OwnLevelSet(const UserData& me, int before) = 0;

protected:
    ~UserRecordAsks() = default;
};

class UserData : public BaseData {
public:
    /// Who answers what the records ask, or null.
    static inline UserRecordAsks* asks = nullptr;

    using Pets = std::vector<Ptr<PetData>>;

    /// Raised for the player's own stored record only. Care and maximum power are announced before they are stored.
    static inline Event<int> UserPowerChanged, UserLevelChanged, UserCareChanged, UserMaxPowerChanged, VipLevelChanged;
    static inline Event<bool> ExpChanged;
    /// The player's own record names another family than before (0 for none): an agreed request or a departure.
    static inline Event<int> FamilyChanged;
    /// The player's own power has dropped by this much (a negative number), while its change is shown. The head-up
    /// display answers.
    static inline Hook<void(int loss)> PowerLost;

    /// The seconds to wait for each package of online time.
    static constexpr std::array NEED_TIME_ARR = {300, 900, 1800, 3600, 7200, 0, 0, 0};
    /// The bones that VIP levels 1 to 8 take.
    static constexpr std::array vipArr = {300, 1800, 4800, 12800, 35800, 68000, 128000, 218888};

    // Identity and profile.

    std::string strUserId() const { return std::to_string(userId); }
    bool m_IsBoy() const { return m_nGender == UserConst::GENDER_MALE; }
    void SetIsBoy(bool boy) { m_nGender = boy ? UserConst::GENDER_MALE : UserConst::GENDER_FEMALE; }
    bool isInvalidPlate() const { return nPlate == 0; }
    bool IsCorrectTradePwd(std::string_view text) const;
    bool IsMyRealData() const;
    /// A record with just what a row of a list shows.
    Ptr<UserData> CopyBaseInfo() const;
    std::string ToString() const;
    std::string Log() const;

    bool isRealData = false;  ///< Kept in the manager's table, and not a passing copy.
    std::string m_NickName, m_Birthday, m_nAddress, m_nSign;
    int m_nGender = UserConst::GENDER_NONE;
    int nPlate = 0;        ///< The house's number in the street.
    std::string tradePwd;  ///< Its MD5 digest; empty if none is set.
    int changeName = 0;    ///< 1 once the nickname has been changed.
    int m_nPopu = 0;
    bool mIsOnline = false;
    int mChatBubbleType = 1;
    double m_nPosX = 0, m_nPosY = 0;  ///< Latitude and longitude.

    // The head picture. Its paths are the same on the server and under the device's folder.

    std::string DftHeadImgPath() const;
    /// Where a new picture is uploaded to.
    std::string DftNextVerHeadImgPath() const;
    std::string DftHeadImgBigPath() const;
    /// The name under which a download is cached.
    std::string HeadImgVerPath() const;

    std::string m_strHeadImg;
    int m_nHeadImgVer = 0;
    Ptr<Texture> headIcon;

    // Level, power and care.

    int m_nLv() const { return std::max(level, 1); }
    /// The player's own level is told to whoever listens, and to `asks`.
    void SetLv(int value);
    int UserExp() const { return userExp; }
    void SetUserExp(int value);
    /// The experience gained within the present level, and its share of that level in whole hundredths.
    int nowLvlExp() const;
    float lvlExpPercent() const;

    int TravelLv() const;
    int NextTravelLvExp() const;
    float TravelLvlExpPercent() const;

    int Power() const { return power; }
    /// Keeps within 0 and the maximum.
    void SetPower(int value);
    int MaxPower() const { return maxPower; }
    void SetMaxPower(int value);
    int m_nCare() const { return care; }
    void SetCare(int value);

    int travelExp = 0;
    DateTime doubleExpEndTime;

    // Money, and the pools from which the rewards that lie about the house are drawn.

    bool HasEnoughBone(int count) const { return moneyData->HasEnoughBone(count); }
    /// Takes a "money_data" table into the player's own record, unless it is somebody else's.
    static void FreshMoney(const JsonTable& table);

    Ptr<MoneyData> moneyData = New<MoneyData>();
    int userCarePool = 0, userExpPool = 0, petsExpPool = 0;
    int strokeCoins = 0;  ///< What stroking can still earn today.
    int settleCoins = 0, careCoins = 0, btyCoins = 0;

    // VIP.

    int VIPBoneNum() const { return vipBoneNum; }
    void SetVIPBoneNum(int value);
    int VipLevel() const;
    bool IsVip() const { return VipLevel() > 0; }
    /// The bones that the next level takes; at the top, those of the top level.
    int NextVipValue() const;
    bool IsVipExtremeCardExpire() const;
    /// The VIP level while the extreme card lasts, else 0.
    int ExtremeVIP() const { return IsVipExtremeCardExpire() ? 0 : VipLevel(); }
    /// Whether today's free charm show is still to be had.
    bool IsHaveFreeMLXC() const;
    bool IsOpenedVipPackage() const { return nIsOpenedVipPackage == UserConst::VIP_DAILY_PACKAGE_GET; }
    bool IsGotVipEnergy() const { return nIsGotVipEnergy == UserConst::DAILY_POWER_YES; }

    std::string vipExtremeCardExpire;
    int vipDailyMLXC = 0, vipDailyYGDF = 0;
    int nIsOpenedVipPackage = 0, nIsGotVipEnergy = 0;

    // Offers, awards and counters.

    bool isActOnlinePackage() const;
    bool showGiftPackage() const;

    int onlinePackageId = 0, onlineLeftSenconds = 0;
    int cbCnt = 0;  ///< Video offers used.
    int giftPackage = 0, buyActivityGift = 0, firstPayRewardGet = 0;
    bool isStar5 = false;
    int loginAwardsTimes = 0, loginAwardsResignTimes = 0, nDaiySignDays = 0;
    DateTime LastLoginAwardsTime;
    std::string dailySignDays, monthLoginDaysReward, strChargeAwardsGotId;
    int btyCnt = 0;  ///< Paid votes in the beauty contest.
    int questionMarkCnt = 0, treasureCaseCnt = 0;
    int mlycPlayCount = 0, maxBallPlayCount = 0;
    DateTime lastTradeDateTime;

    // Robots.

    /// Whether the robot's service has run out.
    bool IsFeedRobotOverrude() const { return nowServerDateTime > careRobotEndTime; }
    bool IsGuardRobotOverrude() const { return nowServerDateTime > guardRobotEndTime; }

    DateTime careRobotEndTime, guardRobotEndTime;
    CareRobotType careRobotType = CareRobotType::None;
    GuardRobotType guardRobotType = GuardRobotType::None;

    // Family.

    bool HasFamily() const { return m_nFamilyId != 0; }
    bool IsFamilyBuyed(std::string_view itemId) const { return familyBuy.Has(itemId); }
    void SetFamilyBuyed(std::string_view itemId);

    std::string m_strFamilyName;
    int m_nFamilyId = 0, m_nFamilyPositionLv = 0;
    int donateMoney = 0, todayFamilyLiveness = 0;
    JsonTable familyBuy = nullptr;  ///< Its keys are the items bought in the family's shop.

    // How many pets there is room for.

    int maxAdoptNumber() const { return std::max(adoptNumber, MinAdoptNumber); }
    void SetMaxAdoptNumber(int value) { adoptNumber = value; }
    /// The same without the cards that expire.
    int maxAdoptNumberForever() const { return std::max(adoptNumberForever, MinAdoptNumber); }
    void SetMaxAdoptNumberForever(int value) { adoptNumberForever = value; }

    int initAdoptNumber = 0;
    int maxDepotNumber = 1;
    std::vector<Ptr<BagItem>> deferredCards;  ///< Each makes room for one more pet while it lasts.

    // Pets. "My" pets are those that belong to this record's player; the others are guests.

    bool HasPets(int petId) const { return m_petDict.contains(petId); }
    bool ContainsPet(int petId) const { return HasPets(petId); }
    bool ContainsMyPet(int petId) const;
    bool ContainsAndIsMy(int petId) const { return ContainsMyPet(petId); }
    Ptr<PetData> GetPetData(int petId) const { return m_petDict.Get(petId); }
    int GetPetCnt() const { return static_cast<int>(m_petDict.size()); }
    /// If the main pet is gone, the first one takes its place.
    Ptr<PetData> m_MainPetData();
    std::string m_strMainPetID() const { return std::to_string(m_nMainPetId); }
    void AddPetData(const Ptr<PetData>& pet);
    void RemovePetData(const Ptr<PetData>& pet);

    int CalcMyPetsNotInStorageCnt() const;
    Pets GetAllVisablePetDatas(bool containsTrade = false) const;
    /// The visible pets on the floor where the player is.
    Pets GetAllVisablePetDatasInCurLoc(bool containsTrade = false) const;
    int GetAllVisablePetCnt(bool containsTrade = false) const;
    /// The pets that take up an adoption card and are more than three days old.
    int petsVisibleExpireCnt() const;
    int GetAdoptedDogNum() const;
    /// What the depot `storeState` may show, expectant mothers first.
    Pets GetAllMyVisiblePetDatasForStorage(int storeState) const;
    Pets GetAllMyPetDatas(bool containStorage, bool containsTrade) const;
    Pets GetAllMyPetVisibleDatas(bool containsTrade = false) const;
    Pets GetAllMyPetVisibleDatas(int store, bool containsTrade) const;

    const Ptr<PetData>& CurSelPetData() const { return curSelPetData; }
    void SetCurSelPetData(Ptr<PetData> pet) { curSelPetData = std::move(pet); }

    OrderedMap<int, Ptr<PetData>> m_petDict;
    int m_nMainPetId = 0, m_nMainPetType = 0;
    std::string mainPetsClotheIds;
    int parkCurSelPetId = 0;
    Vec3 parkPostion{0};
    /// In the park: what the dog that the player brought wears, item ids joined by ",".
    std::string cloth;

    // The outside of the house. An empty slot shows the standard part, if there is one.

    std::string houseItemId() const { return StreetItemId(&UserData::streetHouse); }
    std::string windowItemId() const { return StreetItemId(&UserData::streetWindow); }
    std::string doorItemId() const { return StreetItemId(&UserData::streetDoor); }
    std::string floorItemId() const { return StreetItemId(&UserData::streetFloor); }
    std::string plantItemId() const { return StreetItemId(&UserData::streetPlant); }
    std::string plateItemId() const { return StreetItemId(&UserData::streetPlate); }
    std::string lampItemId() const { return StreetItemId(&UserData::streetLamp); }
    std::string fenceItemId() const { return StreetItemId(&UserData::streetFence); }
    void ParseStreet(const JsonTable& table);
    /// Puts an item into the slot for its sub type, if there is one.
    void ResetStreet(const BagItem& item);

    StreetUsedItemData streetHouse, streetWindow, streetDoor, streetFloor;
    StreetUsedItemData streetPlant, streetPlate, streetLamp, streetFence;

private:
    static constexpr int MinAdoptNumber = 2;
    static constexpr int DIV_VAL = 20000;  ///< Players to a folder of head pictures.

    std::string HeadImgPath(int version, std::string_view prefix = {}) const;
    std::string StreetItemId(StreetUsedItemData UserData::*slot) const;
    int level = 0, userExp = 0;
    int power = 0, maxPower = 0, care = 0;
    int vipBoneNum = 0;
    int adoptNumber = MinAdoptNumber, adoptNumberForever = MinAdoptNumber;
    Ptr<PetData> curSelPetData;
};

}  // namespace tamsel
