// The family's tables and records: what each position may do, the family list as it is browsed, the player's own
// family, and the five lists of the player's family, each kept for five minutes after the reply that brought it.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "client/BaseDto.h"
#include "common/Hook.h"
#include "common/Manager.h"
#include "family/FamilyCfg.h"
#include "family/FamilyConst.h"
#include "family/FamilyData.h"
#include "game/tool/Money.h"

namespace tamsel {

class PetData;

/// Whether the tree may be watered or harvested now; anything but `Go` sent nothing.
enum class FamilyTreeVerdict { Go, NoWaterLeft, TooSoon, NoPower, NotWatered, Harvested };
/// Whether the family, or its storage, may rise to the next level; anything but `Go` sent nothing.
enum class FamilyUpgradeVerdict { Go, Top, NoPower, Lacking };
/// Whether an item of the family shop may be bought; anything but `Go` sent nothing.
enum class FamilyBuyVerdict { Go, NoItem, LowLevel, Bought };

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

    // The requests. Each builds its request, takes ahead what it spends and sends it; what the reply changes is
    // settled here or in the Action, and a refusal gives back what was taken. `shown` is the window's and only
    // hears the reply.

    void AskFamilyList(int count, bool endFresh, ParamDtoDelegate shown);
    void Search(int familyId, ParamDtoDelegate shown);
    /// What the player lacks to found a family: the level, the coins or the bones.
    static GameTool::Refusal CanCreate();
    /// Takes the founding's coins and bones ahead. A refusal, which the window says, sent nothing.
    GameTool::Refusal CreateFamily(const std::string& name, const std::string& declaration, ParamDtoDelegate shown);
    /// False, sending nothing, for a family asked already while the list is open.
    bool RequestJoin(int familyId, const std::string& word, ParamDtoDelegate shown);
    void AskFamilyInfo(int familyId, ParamDtoDelegate shown);
    /// Asks for the player's own record, which says whether the player is still in the family.
    void AskMyRecord();
    /// Why the player may not give `amount` bones to the family: none, or more than the player holds.
    static GameTool::Refusal CanDonate(int amount);
    /// Takes the bones ahead. A refusal sent nothing.
    GameTool::Refusal Donate(int familyId, int amount, ParamDtoDelegate shown);
    /// A dismissal when `dismiss`, an exit otherwise.
    void Leave(int familyId, bool dismiss, ParamDtoDelegate shown);
    /// Why the player may not open the family's storage for a time: the position's power, or the bones.
    GameTool::Refusal CanOpenStorage() const;
    /// Takes the opening's bones ahead. A refusal sent nothing.
    GameTool::Refusal OpenStorage(int familyId, ParamDtoDelegate shown);
    /// Why the player may not keep dogs in the family's storage: less given to the family than it asks.
    GameTool::Refusal CanUseStorage(const FamilyInfoData& family) const;
    /// Whether the player's time in the family's storage has run out, or is not known yet.
    bool IsStorageOverdue() const;
    /// Why the player's dogs may not take these places, each paired with where it goes, in `family`'s storage, if
    /// anything: none moves, none is left with the player, the storage has too few cells, or `CanUseStorage` refuses.
    GameTool::Refusal CanSaveStoragePets(const FamilyInfoData& family,
                                         const std::vector<std::pair<Ptr<PetData>, int>>& places) const;

    void AskNotices(int familyId, ParamDtoDelegate shown);
    void AskMsgBoard(int familyId, ParamDtoDelegate shown);
    void AskDynamics(int familyId, ParamDtoDelegate shown);
    void PublishNotice(int familyId, const std::string& text, ParamDtoDelegate shown);
    void PublishMsg(int familyId, const std::string& text, ParamDtoDelegate shown);
    /// The family's declaration becomes `text` once the server agrees.
    void PublishDeclaration(const Ptr<FamilyInfoData>& family, const std::string& text, ParamDtoDelegate shown);

    void AskMembers(int familyId, ParamDtoDelegate shown);
    void AskRequests(int familyId, ParamDtoDelegate shown);
    void Fire(int familyId, int userId, ParamDtoDelegate shown);
    void Transfer(int familyId, int userId, ParamDtoDelegate shown);
    /// Raises (`step` 1) or lowers (-1) the member; the reply moves that record, whichever row shows it by then.
    void ChangePosition(const Ptr<FamilyMemData>& member, int step, ParamDtoDelegate shown);
    void AnswerRequest(int userId, bool agree, ParamDtoDelegate shown);

    static bool CanAffordRename(const FamilyInfoData& family) {
        return family.donateMoney >= FamilyConst::MODIFY_NAME_COST;
    }
    /// Takes the cost from the family's fund ahead; the family bears the typed name once the server agrees. False,
    /// sending nothing, if the fund cannot pay it.
    bool ModifyName(const Ptr<FamilyInfoData>& family, const std::string& name, ParamDtoDelegate shown);
    /// The six names from the leader down; the positions bear them once the server agrees.
    void ModifyPositionNames(int familyId, const std::array<std::string, 6>& names, ParamDtoDelegate shown);
    /// How six names travel: each in Base64, joined by FamilyConst::SPLIT_CHAR.
    static std::string JoinNames(const std::array<std::string, 6>& names);
    FamilyUpgradeVerdict CanUpgrade(const FamilyInfoData& family, const FamilyLevel& from, const FamilyLevel& to) const;
    FamilyUpgradeVerdict CanUpgrade(const FamilyInfoData& family, const FamilyStorageLevel& from,
                                    const FamilyStorageLevel& to) const;
    /// Takes the next level's fund and liveness ahead.
    FamilyUpgradeVerdict Upgrade(const Ptr<FamilyInfoData>& family, const FamilyLevel& from, const FamilyLevel& to,
                                 ParamDtoDelegate shown);
    /// Takes the next storage level's fund ahead.
    FamilyUpgradeVerdict Upgrade(const Ptr<FamilyInfoData>& family, const FamilyStorageLevel& from,
                                 const FamilyStorageLevel& to, ParamDtoDelegate shown);
    /// The family's storage asks this contribution once the server agrees. False, and nothing sent, without the power.
    bool SetStorageLimit(const Ptr<FamilyInfoData>& family, int limit, ParamDtoDelegate shown);
    /// Each pet that moves goes to its store once the server agrees. A refusal (`CanSaveStoragePets`, or the time in
    /// the storage run out) sent nothing.
    GameTool::Refusal SaveStoragePets(int familyId, const FamilyInfoData& family,
                                      const std::vector<std::pair<Ptr<PetData>, int>>& places, ParamDtoDelegate shown);

    /// How long the player waits before watering the tree again.
    static TimeSpan WaterWait(const FamilyInfoData& tree);
    static FamilyTreeVerdict CanWater(const FamilyInfoData& tree);
    static FamilyTreeVerdict CanHarvest(const FamilyInfoData& tree);
    /// Counts the watering and takes its power ahead; a refusal gives both back.
    FamilyTreeVerdict Water(const Ptr<FamilyInfoData>& tree, ParamDtoDelegate shown);
    /// Marks the harvest ahead; the reply brings the bones.
    FamilyTreeVerdict Harvest(const Ptr<FamilyInfoData>& tree, ParamDtoDelegate shown);

    FamilyBuyVerdict CanBuy(const std::string& itemId) const;
    /// Marks the item bought ahead; a refusal takes the mark away again.
    FamilyBuyVerdict Buy(const std::string& itemId, ParamDtoDelegate shown);

    /// Sends the picture at `path` as the family's next one; the family's record takes it once it went through.
    void UploadHead(const Ptr<FamilyInfoData>& family, const std::string& path, ParamDtoDelegate shown);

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
