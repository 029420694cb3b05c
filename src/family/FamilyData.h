// The records of families as the replies bring them: a family, a member, a join request, and the three lists behind
// the declaration tab (notices, the message board and the dynamics).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/DateTime.h"
#include "common/Value.h"
#include "ui/TsUIWrapContent.h"

namespace tamsel {

class FamilyDto;
class FamilyLevel;
class FamilyStorageLevel;

/// A date that lies after every other: a family without a tree is never ripe.
DateTime LatestDate();

/// One family. The player's own is `FamilyMgr::GetMyFamilyInfoData()`; the others are rows of the list.
class FamilyInfoData final : public TsWrapItemData {
public:
    FamilyInfoData();

    /// Reads `table` into `infoData`, or into a new record; with a request, the five lists of the player's own
    /// family too. Null for a null table.
    static Ptr<FamilyInfoData> Parse(const JsonTable& table, Ptr<FamilyInfoData> infoData, FamilyDto* dto);

    DateTime createTime() const;
    const FamilyLevel* familyCfg() const;
    const FamilyStorageLevel* familyStorageCfg() const;

    // The picture's paths, below the client's "family/" folder: family/<id / 20000>/<id>/<version>/<id>.jpg
    std::string DftHeadImgPath() const { return PicturePath(headVer, ""); }
    std::string DftHeadImgPathNextVer() const { return PicturePath(headVer + 1, ""); }
    std::string DftHeadImgBigPath() const { return PicturePath(headVer, "big_"); }
    /// The name under which the download cache keeps the picture of this version.
    std::string HeadImgVerPath() const { return DftHeadImgPath() + "_" + std::to_string(headVer); }
    /// What follows "family/" for the picture of this version, as `headUrl` holds it after an upload.
    std::string HeadImgPathNotPrefixFolder() const;
    /// "family/" and `headUrl`, or nothing when the server's path would lead out of that folder.
    std::optional<std::string> HeadPath() const;

    int leaderUserId = 0;
    std::string leaderUserName, name;
    int familyLv = 0, storageLv = 0, shopLv = 0, memNub = 0;
    int donateMoney = 0;  ///< The family's fund.
    int liveness = 0;
    int headVer = 0;
    std::string headUrl;
    std::string declaration;
    int storageMoneyContributionLimit = 0;
    std::string createTimeStr;
    std::string positionName;  ///< The position names as they travel.

    // The tree, and the player's part in it.
    int waterCount = 0;
    DateTime treeRipeTime;
    DateTime waterTime;
    int todayWaterCount = 0;
    bool harvest = false;
    int waterAllCount = 0;

    std::map<std::string, std::string> shopDataDict;  ///< The items on offer, each mapped to itself.
    DateTime shopFreshTime;

private:
    std::string PicturePath(int version, const char* prefix) const;
    void ReadTree(const JsonTable& tree);
    void ReadPositionNames(const std::string& joined);
    void ReadShop(const JsonTable& shop);
};

/// One member of the player's family.
class FamilyMemData final : public TsWrapItemData {
public:
    static Ptr<FamilyMemData> Parse(const JsonTable& table);
    std::string ToString() const;

    bool m_IsBoy() const { return gender == 1; }
    DateTime StorageDueTime() const;

    std::string name;
    int lv = 0;
    int donateMoney = 0;
    int todayLiveNess = 0;
    int position = 0;
    int gender = 0;
    int plateId = 0;
    std::string storageDueTimeStr;
    int headVer = 0;
    std::string headUrl;
};

/// A player who asked to join.
class FamilyRequestData final : public TsWrapItemData {
public:
    static Ptr<FamilyRequestData> Parse(const JsonTable& table);
    /// -1 when this request is the later one; 1 when it is earlier, at the same time, or `other` is no request.
    int CompareTo(const TsWrapItemData* other) const;

    bool m_IsBoy() const { return gender == 1; }
    DateTime GetTime() const;

    std::string userName;
    int lv = 0;
    int headVer = 0;
    std::string headUrl;
    std::string requestContent;
    std::string strTime;
    int gender = 0;
};

/// "HH:mm:ss" for a time of today, the whole date otherwise, and nothing for no time.
std::string FamilyDisplayTime(const std::string& strTime);

class FamilyNoticeData final : public TsWrapItemData {
public:
    static Ptr<FamilyNoticeData> Parse(const JsonTable& table);
    std::string DisplayTime() const { return FamilyDisplayTime(strTime); }

    std::string content, strTime, userName;
};

class FamilyMsgBoradData final : public TsWrapItemData {
public:
    static Ptr<FamilyMsgBoradData> Parse(const JsonTable& table);
    std::string DisplayTime() const { return FamilyDisplayTime(strTime); }
    bool m_IsBoy() const { return gender == 1; }

    std::string userName, content, headUrl, strTime;
    int headVer = 0, gender = 0;
};

enum class FamilyDynamicType {
    TYPE_NONE = 0,
    DONATE_MONEY = 1,
    UPGRADE_FAMILY = 2,
    JOIN_FAMILY = 3,
    EXIT_FAMILY = 4,
    RAISE_POSITION = 5,
    DEMOTION_POSITION = 6,
    FIRE_MEM = 7,
    UPGRADE_STORAGE = 8,
    UPGRADE_SHOP = 9,
    SET_STORAGE_LIMIT = 10,
    TRANSFER_FAMILY = 11,
};

/// An event of the family's log, worded from the text "FAMILY_DYNAMIC_<type>" and its values.
class FamilyDynamicData final : public TsWrapItemData {
public:
    static Ptr<FamilyDynamicData> Parse(const JsonTable& table);
    static FamilyDynamicType GetFamilyDynamicType(int type);
    static std::string Format(FamilyDynamicType type, const std::vector<std::string>& values);

    /// Worded once, at the first use: a later change of the position names leaves a shown event as it was.
    const std::string& GetDisplayContent();
    std::string DisplayTime() const { return FamilyDisplayTime(strTime); }
    std::vector<std::string> paraArr() const;

    int type = 0;
    std::string strTime;
    int toPostion = 0;
    std::string param;

private:
    std::optional<std::string> _displayContent;
};

/// A list of the player's family as the last reply that carried it left it.
struct CacheListData {
    DateTime receiveTime;
    TsUIWrapContent::List datas;
};

/// The order in which a member list is wanted.
enum class FamilyMemRequestType { Mem = 0, Position = 1 };

}  // namespace tamsel
