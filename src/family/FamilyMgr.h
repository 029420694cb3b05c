// The family's tables and records: what each position may do, the family list as it is browsed, the player's own
// family, and the five lists of the player's family, each kept for five minutes after the reply that brought it.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/Hook.h"
#include "common/Manager.h"
#include "family/FamilyCfg.h"
#include "family/FamilyConst.h"
#include "family/FamilyData.h"

namespace tamsel {

class BaseDto;

class FamilyMgr final : public Manager<FamilyMgr> {
public:
    /// The profile window, if it is open, shows the player's family as the last reply left it.
    static inline Hook<void()> FreshProfile;
    /// Whether that player is among the friends, and asking one to be a friend; the friends answer.
    static inline Hook<bool(int userId)> IsFriend;
    static inline Hook<void(int userId)> AddFriend;

    /// A cached list lives this many minutes.
    static constexpr double DUA_TIME_IN_MINUTE = 5;

    static void GC() { Drop(); }

    // The tables. An empty text leaves a table as it is; positions must be read before powers.

    void SetXmlFamilyLevel(std::string_view xml);
    void SetXmlFamilyPosition(std::string_view xml);
    void SetXmlFamilyPower(std::string_view xml);
    void SetXmlFamilyStorageLevel(std::string_view xml);

    const FamilyLevel* GetFamilyLevel(int level) const;
    const FamilyStorageLevel* GetFamilyStorageLevel(int level) const;
    FamilyPosition* GetFamilyPosition(int position);
    FamilyPosition* GetFamilyPosition(FamilyPositionEnum position) {
        return GetFamilyPosition(static_cast<int>(position));
    }
    std::string GetFamilyPositionName(int position);
    std::string GetFamilyPositionName(FamilyPositionEnum position) {
        return GetFamilyPositionName(static_cast<int>(position));
    }
    static std::string GetFamilyPositionSprName(int position);

    /// Grants the power to every position from its lowest up.
    void AddToPosition(const Ptr<FamilyPower>& power);
    bool MeetPower(int position, int power) const;
    bool MeetPower(int position, FamilyPowerEnum power) const { return MeetPower(position, static_cast<int>(power)); }
    /// By the player's member record once the members came, and by the player's own record until then.
    bool MeetMyPower(FamilyPowerEnum power) const;
    /// The player's position as MeetMyPower reads it.
    int MyPosition() const;

    // The records

    void ClearCache();
    /// Forgets the player's family: its record and its cached lists. After a dismissal or an exit, and when the
    /// player's record names another family.
    void ForgetMyFamily();

    void ParseFamilyList(BaseDto& dto);
    void ParseSearchFamily(BaseDto& dto);
    void ParseMyFamilyInfo(BaseDto& dto);
    /// The player's record was read: a change of family forgets the old one.
    void CheckMyFamilyId(int familyId);

    void ParseFamilyMem(BaseDto& dto);
    void ParseFamilyNotice(BaseDto& dto);
    void ParseFamilyMsgBorad(BaseDto& dto);
    void ParseFamilyDynamic(BaseDto& dto);
    void ParseFamilyRequest(BaseDto& dto);

    std::vector<Ptr<FamilyInfoData>>& GetFamilyList() { return familyInfoDatas; }
    const Ptr<FamilyInfoData>& GetMyFamilyInfoData() const { return myInfoData; }
    void SetMyFamilyInfoData(Ptr<FamilyInfoData> info) { myInfoData = std::move(info); }

    /// The cached list of that command, or an empty one.
    TsUIWrapContent::List GetCacheData(std::string_view cmd) const;
    Ptr<FamilyMemData> GetFamilyMem(int userId) const;
    Ptr<FamilyMemData> GetMyFamilyMem() const;
    static void SortMem(FamilyMemRequestType reqMemType, TsUIWrapContent::List& list);
    /// Higher ids first.
    static void Sort(TsUIWrapContent::List& list);

    /// Answers a list command from the cache within five minutes of its reply, and sends it otherwise.
    void RequestListCacheData(const Ptr<FamilyDto>& dto);
    /// Whether the player asked to join that family already while the list was open; records it otherwise.
    bool HasSendRequest(const FamilyDto& dto);

    /// The family whose position names the positions carry; 0 for the table's own.
    int namedBy = 0;

private:
    template <class Record>
    void ParseList(BaseDto& dto, const char* key, const char* cmd, bool sorted);
    void SetToNull(const std::string& cmd);
    void AddToCache(const std::string& cmd, TsUIWrapContent::List list);

    std::map<int, Ptr<FamilyLevel>> familyLevel2Id;
    std::map<int, Ptr<FamilyPosition>> familyPosition2Id;
    std::map<int, Ptr<FamilyPower>> familyPower2Id;
    std::map<int, Ptr<FamilyStorageLevel>> familyStorageLevel2Id;

    std::map<std::string, CacheListData, std::less<>> cacheDatas2Cmd;
    std::vector<Ptr<FamilyInfoData>> familyInfoDatas;
    std::vector<int> requestFamilyIds;
    Ptr<FamilyInfoData> myInfoData;
};

}  // namespace tamsel
