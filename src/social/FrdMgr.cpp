/*
 * Holds the four user lists as two maps by type, one of ids and one of entries, with two lookups
 * by user id that outlive a user's place on a list. Requests go out through FrdLogic; a successful
 * reply comes back through FrdAction, which calls the parse methods or AddData and DelData here,
 * and FrdCallBack tells the panel while the player is in the street. A list reply must store the
 * users' records before its lists are read, because an id without a record is skipped. The friend
 * list also carries the player's own entry, which FriendCount and the achievements' number leave
 * out.
 */
#include "social/FrdMgr.h"

#include <algorithm>

#include "client/GameBridge.h"
#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "common/FileMgr.h"
#include "engine/core/Time.h"
#include "game/GlobalParameters.h"
#include "game/Root.h"
#include "lang/LocalLang.h"
#include "pet/Pet.h"
#include "social/FrdProtocol.h"
#include "social/SocialFacts.h"
#include "ui/NoticeUI.h"
#include "ui/TipMgr.h"
#include "world/Facts.h"
#include "world/pet/PetConst.h"
#include "world/pet/PetData.h"
#include "world/pet/PetDataMgr.h"
#include "world/user/UserConst.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// The level of the own entry's placeholder, above any player's, so that it sorts first.
constexpr int OwnEntryLevel = 10000;
/// The friend list comes this long after the loading step, the near players this long after the street.
constexpr float GetAfterSeconds = 4, NearAfterSeconds = 5;
constexpr double NearEverySeconds = 3600;
/// The per-user file that once held the lists; it is emptied and never written.
constexpr char FrdFileKey[] = "frd";
constexpr int ListTypes[] = {FrdConst::TYPE_FRD, FrdConst::TYPE_NEAR, FrdConst::TYPE_BLACK, FrdConst::TYPE_BLACKED};

int MyId() {
    return UserMgr::i().MyUserId();
}

Ptr<FrdItemData> EntryOf(int userId, Ptr<UserData> user) {
    auto entry = New<FrdItemData>(std::move(user));
    entry->userId = entry->mUserId = userId;
    return entry;
}

/// The player's own place in degrees: the record's, or where the device is when the record lacks it.
std::pair<double, double> MyPlace() {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (me && me->m_nPosX != 0 && me->m_nPosY != 0) return {me->m_nPosX, me->m_nPosY};
    const LocationInfo device = Root::DeviceLocation();
    return {device.latitude, device.longitude};
}

/// Whole metres from the player to a user, or -1 when either place is unknown: a place of 0, 0 is none, and a
/// distance to it would be thousands of kilometres that nobody walked.
int MetresTo(const UserData& user) {
    const auto [lat, lng] = MyPlace();
    if (lat == 0 || lng == 0 || user.m_nPosX == 0 || user.m_nPosY == 0) return -1;
    return static_cast<int>(CommonUtils::GetDistance(lat, lng, user.m_nPosX, user.m_nPosY));
}

Routine SendLater(float seconds, void (FrdLogic::*send)()) {
    co_await Seconds(seconds);
    // The client is checked again after the wait, as it may have gone in the meantime, and the
    // logic is looked up only then.
    if (GameBridge::tsClient) (GetLogic<FrdLogic>().*send)();
}

void Start(Routine routine) {
    if (GameBridge::tsClient) GameBridge::tsClient->StartRoutine(std::move(routine));
}

}  // namespace

int FrdConst::GetFrdType(std::string_view key) {
    if (key == FRD_LIST) return TYPE_FRD;
    if (key == NEAR_LIST) return TYPE_NEAR;
    if (key == BLACK_LIST) return TYPE_BLACK;
    if (key == BLACKED_LIST) return TYPE_BLACKED;
    return -1;
}

std::string_view FrdConst::GetFrdTypeStr(int type) {
    switch (type) {
        case TYPE_FRD: return FRD_LIST;
        case TYPE_NEAR: return NEAR_LIST;
        case TYPE_BLACK: return BLACK_LIST;
        case TYPE_BLACKED: return BLACKED_LIST;
        default: return {};
    }
}

FrdMgr::FrdMgr() {
    // Indexing creates the empty lists. FriendCount uses `at`, which throws on a missing key, and
    // GetFrdListByType answers null for one, so both rely on the keys being there before any reply
    // has come.
    for (const int type : ListTypes) {
        mDictFrd[type];
        mDictId[type];
    }
}

// Membership

bool FrdMgr::Contains(int type, int userId) const {
    const auto ids = mDictId.find(type);
    return ids != mDictId.end() && std::ranges::find(ids->second, userId) != ids->second.end();
}

bool FrdMgr::ContainsFrd(int userId) const {
    const bool yes = Contains(FrdConst::TYPE_FRD, userId);
    DebugTool::Log("[FrdMgr] friend {}: {}", userId, yes);
    return yes;
}

bool FrdMgr::ContainsNear(int userId) const {
    return Contains(FrdConst::TYPE_NEAR, userId);
}

bool FrdMgr::ContainsBlack(int userId) const {
    const bool yes = Contains(FrdConst::TYPE_BLACK, userId);
    DebugTool::Log("[FrdMgr] black-listed {}: {}", userId, yes);
    return yes;
}

bool FrdMgr::ContainsBlacked(int userId) const {
    const bool yes = Contains(FrdConst::TYPE_BLACKED, userId);
    DebugTool::Log("[FrdMgr] black-listed by {}: {}", userId, yes);
    return yes;
}

// The lists

FrdMgr::Entries* FrdMgr::GetFrdListByType(int type) {
    const auto list = mDictFrd.find(type);
    if (list != mDictFrd.end()) return &list->second;
    DebugTool::LogError("[FrdMgr.GetFrdListByType] no list of type {}", type);
    return nullptr;
}

const std::vector<int>& FrdMgr::GetFrdUserIdList() {
    return mDictId[FrdConst::TYPE_FRD];
}

Ptr<FrdItemData> FrdMgr::GetData(int type, int userId) {
    if (Contains(type, userId)) {
        // The match is on the record's id, the same field that AddData files an entry under. The
        // check above keeps the indexing from creating a list for an unknown type.
        for (const Ptr<FrdItemData>& entry : mDictFrd[type])
            if (entry->HasRecord() && entry->mUserData->userId == userId) return entry;
    }
    DebugTool::Log("[FrdMgr.GetData] none of {},{}", type, userId);
    return nullptr;
}

Ptr<FrdItemData> FrdMgr::GetToBlackData(int userId) const {
    // DelData and ClearList leave this lookup alone, so a user taken off one list can still be
    // moved to another.
    const auto entry = frdItemDataDict.find(userId);
    return entry == frdItemDataDict.end() ? nullptr : entry->second;
}

void FrdMgr::AddData(int type, const Ptr<FrdItemData>& data, bool bNeedSaveImmediately) {
    if (!data || !data->HasRecord()) return;
    const int id = data->mUserData->userId;
    // Replaced even when the user is already listed: the list then keeps its earlier entry, while
    // GetToBlackData returns the new one.
    frdItemDataDict[id] = data;
    if (!Contains(type, id)) {
        if (type != FrdConst::TYPE_FRD && id == MyId()) return;  // the player is on no other list
        mDictId[type].push_back(id);
        mDictFrd[type].push_back(data);
        userDataDict[id] = data->mUserData;
    }
    if (bNeedSaveImmediately) SaveFrdToFile();
}

void FrdMgr::DelData(int type, int userId) {
    if (!Contains(type, userId)) return;
    std::erase(mDictId[type], userId);
    std::erase_if(mDictFrd[type], [userId](const Ptr<FrdItemData>& entry) {
        return entry->HasRecord() && entry->mUserData->userId == userId;
    });
}

void FrdMgr::ClearList(int type) {
    // Guards the indexing below, which would otherwise create lists for a type such as the -1 that
    // GetFrdType gives for an unknown key.
    if (!mDictId.contains(type)) return;
    mDictId[type].clear();
    mDictFrd[type].clear();
}

int FrdMgr::FriendCount() const {
    const std::vector<int>& ids = mDictId.at(FrdConst::TYPE_FRD);
    // The own id is left out by value, so the result also holds before the own entry has come: ids
    // {own, 7, 9} give 2 and an empty list gives 0.
    return static_cast<int>(std::ranges::count_if(ids, [](int id) { return id != MyId(); }));
}

void FrdMgr::SetChanged() {
    m_bFrdChanged = true;
    SaveFrdToFile();
}

void FrdMgr::SaveFrdToFile() {
    if (!m_bFrdChanged) DebugTool::Log("[FrdMgr.SaveFrdToFile] nothing changed");
    m_bFrdChanged = false;
}

void FrdMgr::ParseOnline(const BaseDto& dto) {
    const JsonTable online = dto.Recd().Table(FrdConst::FRD_ONLINE);
    if (!online) return;
    for (const auto& [key, value] : online.Entries()) {
        const std::string seen = value.Text();
        if (seen.empty()) continue;
        const Ptr<FrdItemData> entry = GetData(FrdConst::TYPE_FRD, CommonUtils::ParseInt(key));
        if (!entry) continue;
        DateTime at = CommonUtils::DateParse(seen);
        if (at.IsLeast()) at = DateTime::Now();
        // The comparison is strict: seen 14 minutes ago is online, 15 minutes ago is not. A time
        // ahead of the server's gives a negative span and counts as online too.
        entry->mUserData->mIsOnline = (BaseData::nowServerDateTime - at).TotalMinutes() < ONLINE_MINUTES;
    }
}

void FrdMgr::FreshFrdNumForAchievement() {
    Entries& friends = mDictFrd[FrdConst::TYPE_FRD];
    // Only the entries are reordered; the ids keep their order of arrival, so the same index in
    // the two lists need not mean the same user.
    std::ranges::stable_sort(friends, &FrdItemData::CompareByLv);
    // One is taken off for the player's own entry: three entries report 2 friends. The lower bound
    // keeps an empty list from reporting -1.
    Facts::Tell(FriendsCounted{std::max(static_cast<int>(friends.size()) - 1, 0)});
}

// The values are visit, delete, add and black-list, and only 1 allows. A friend may be visited,
// deleted or black-listed but not added again. Types not named here, the near players among them,
// allow nothing.
UserOperData FrdMgr::GetUserOperData(int type) {
    switch (type) {
        case FrdConst::TYPE_FRD: return {1, 1, 0, 1};
        case FrdConst::TYPE_BLACK: return {0, 1, 1, 0};
        case FrdConst::TYPE_BLACKED: return {0, 0, 1, 0};
        case FrdConst::TYPE_OTHER: return {1, 0, 1, 0};
        default: return {0, 0, 0, 0};
    }
}

void FrdMgr::GC() {
    Drop();
}

// Friend operations

void FrdMgr::SendAdd(int tUserId) {
    // mListAdd is filled by AddSend on a successful reply, so a request that failed can be sent
    // again, while one that went through ends here without a message.
    if (HasSentAdd(tUserId)) return;
    if (ContainsBlacked(tUserId)) return TipMgr::i().Alert(LocalLang::IN_BLACKED);
    // The player's own id is in this count, so once the list has come the limit of 100 is reached
    // with 99 friends.
    if (static_cast<int>(GetFrdUserIdList().size()) >= MAX_FRD_CNT) return TipMgr::i().Alert(LocalLang::FRD_CNT_MAX);
    GetLogic<FrdLogic>().AddFrd(tUserId);
}

void FrdMgr::AddSend(int tUserId) {
    if (!HasSentAdd(tUserId)) mListAdd.push_back(tUserId);
    NoticeUI::INote(LocalLang::SEND_FRD_MSG_SUCCESS);
}

bool FrdMgr::HasSentAdd(int tUserId) const {
    return std::ranges::find(mListAdd, tUserId) != mListAdd.end();
}

void FrdMgr::SendDel(int tUserId) {
    GetLogic<FrdLogic>().DelFrd(tUserId);
}

void FrdMgr::SendBlack(int tUserId) {
    FrdLogic::DoBlack(tUserId);  // at once; a refusal does not undo it
    GetLogic<FrdLogic>().BlackFrd(tUserId);
}

void FrdMgr::AskBlack(int tUserId) {
    GetLogic<FrdLogic>().BlackFrd(tUserId);
}

void FrdMgr::AskPets(int userId, ParamDtoDelegate shown) {
    const auto dto = GetDto<PetDto>();
    dto->strUserId = std::to_string(userId);
    dto->netResponseCallback = [](BaseDto& reply) {
        if (reply.IsSuccess()) RacerPetsCame(reply.Recd());
    };
    dto->uiCallback = std::move(shown);
    GetLogic<PetLogic>().GetPetsByUserId(dto);
}

void FrdMgr::OnClickSendBlack(const Ptr<UserData>& userData) {
    if (!userData) return;
    DebugTool::LogError("[FrdMgr.OnClickSendBlack] {}", userData->ToString());
    TipMgr::i().ConfirmWithNoTitle(LocalLang::IF_BLACK_HIM, Callback([this, userData] { OnClickBlack(userData); }));
}

void FrdMgr::OnClickBlack(const Ptr<UserData>& userData) {
    if (!userData) return;
    const int id = userData->userId;
    // DoBlack can put a user on the black list only if this lookup has an entry, so a missing one
    // is made from a copy of the basic record before SendBlack runs.
    if (!GetToBlackData(id)) {
        DebugTool::LogError("[FrdMgr.OnClickBlack] no entry yet for {}", userData->ToString());
        userDataDict.try_emplace(id, userData);
        frdItemDataDict[id] = EntryOf(id, userData->CopyBaseInfo());
    }
    SendBlack(id);
}

// Loading and replies

void FrdMgr::LoadFrdData(bool isLoad) {
    if (!isGeted) {
        FileMgr::i().Clear(FrdFileKey);
        DebugTool::Log("[FrdMgr.LoadFrdData] asking for the friend list");
        Start(SendLater(GetAfterSeconds, &FrdLogic::GetFrd));
        // Set when the request is scheduled, not when it is answered, so further calls during the
        // four seconds' wait start no second one.
        isGeted = true;
    }
    const double now = engine::Time::Real();
    // The starting value of -99999 lets the first call through: at 50 seconds the gap is 100049,
    // above 3600. With 50 then stored, the next request has to wait until after 3650.
    if (!isLoad && now - preSendNearTime > NearEverySeconds) {
        Start(SendLater(NearAfterSeconds, &FrdLogic::GetNear));
        preSendNearTime = now;
    }
}

void FrdMgr::FrdCallBack(BaseDto& dto) {
    DebugTool::Log("[FrdMgr.FrdCallBack] {}", dto.cmd);
    if (GlobalParameters::CurLocation() == Location::Street) FreshPanel(dto.cmd);
}

void FrdMgr::FrdCallBack() {
    if (GlobalParameters::CurLocation() == Location::Street) FreshPanel(FrdConst::CMD_GET);
}

void FrdMgr::ParseFrdGet(const JsonTable& json) {
    DebugTool::Log("[FrdMgr.ParseFrdGet]");
    const JsonTable users = json.Table(UserConst::DATA);
    if (!users) return;
    for (const auto& [key, value] : users.Entries()) {
        const JsonTable table = value.As<JsonTable>();
        if (!table) continue;
        if (const Ptr<UserData> user = UserMgr::i().ParseUserData(table, false)) userDataDict[user->userId] = user;
    }
    const JsonTable lists = json.Table(FrdConst::DATA).Table(FrdConst::DATA_JSON);
    for (const std::string_view key : {FrdConst::FRD_LIST, FrdConst::BLACK_LIST, FrdConst::BLACKED_LIST})
        ParseList(lists, key);
    m_strFrdLastRecieveTime = BaseData::nowServerTime;
    SaveFrdToFile();
}

void FrdMgr::AddOwnEntry() {
    auto own = New<UserData>();
    own->userId = MyId();
    own->SetLv(OwnEntryLevel);
    AddData(FrdConst::TYPE_FRD, EntryOf(MyId(), own), false);
}

void FrdMgr::ParseList(const JsonTable& table, std::string_view key) {
    // A missing key leaves the list as it was, while a key whose value is no table empties it
    // below.
    if (!table || !table.Has(key)) return;
    DebugTool::Log("[FrdMgr.ParseList] {}", key);
    const int type = FrdConst::GetFrdType(key);
    ClearList(type);
    const JsonTable users = table.Table(key);
    if (!users) return;
    // Comes after the clearing and before the loop so that the own id is first in the id list. If
    // the reply names the player too, AddData finds the id listed and adds no second entry.
    if (type == FrdConst::TYPE_FRD) AddOwnEntry();
    for (const auto& [idText, value] : users.Entries()) {
        const int id = CommonUtils::ParseInt(idText);
        const auto user = userDataDict.find(id);
        if (user == userDataDict.end()) {
            DebugTool::LogError("[FrdMgr.ParseList] no record of {}", id);
            continue;
        }
        const Ptr<FrdItemData> entry = EntryOf(id, user->second);
        entry->visit = value.As<JsonTable>().Int(FrdConst::VISIT);
        entry->mDistance = MetresTo(*user->second);
        AddData(type, entry, false);
    }
    // Sorting and counting wait until the list is full, or the achievements would be told a
    // partial number.
    if (type == FrdConst::TYPE_FRD) FreshFrdNumForAchievement();
}

void FrdMgr::ParseFrdGetNear(const JsonTable& json) {
    DebugTool::Log("[FrdMgr.ParseFrdGetNear]");
    const JsonTable near = json.Table(FrdConst::DATA);
    // A reply without its table keeps the earlier near players, since the clearing comes only
    // after this check.
    if (!near) return;
    ClearList(FrdConst::TYPE_NEAR);
    for (const auto& [idText, value] : near.Entries()) {
        const JsonTable table = value.As<JsonTable>();
        const int id = CommonUtils::ParseInt(idText);
        if (!table || !table.Has(UserConst::DATA) || id == MyId()) continue;
        const Ptr<UserData> user = UserMgr::i().ParseUserData(table.Table(UserConst::DATA), false);
        if (!user) continue;
        const Ptr<FrdItemData> entry = EntryOf(id, user);
        entry->mDistance = MetresTo(*user);
        // A user whose pet gives no record stays in the list; a pet that does becomes the user's
        // main one.
        if (const Ptr<PetData> pet = PetDataMgr::i().ParsePetData(table.Table(PetConst::DATA), false)) {
            user->AddPetData(pet);
            user->m_nMainPetId = pet->m_nPetId;
            user->m_nMainPetType = pet->m_PetType();
        }
        AddData(FrdConst::TYPE_NEAR, entry, false);
    }
    m_strFrdLastRecieveTime = BaseData::nowServerTime;
    SaveFrdToFile();
}

}  // namespace tamsel
