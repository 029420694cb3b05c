/*
 * Loads the family's rule tables from XML, keeps the family records and caches the lists of the
 * player's family by command. A reply is parsed into records. The browsed list, the player's own
 * family and the cached lists are held apart, so clearing the first leaves the other two alone.
 * Rights come from joining two tables: loading the powers writes them into the positions already
 * loaded, and later checks ask the position alone. List requests look in the cache first and go to
 * the server when the entry is absent or too old.
 */
#include "family/FamilyMgr.h"

#include <algorithm>

#include "client/GameBridge.h"
#include "common/DebugTool.h"
#include "common/Xml.h"
#include "family/FamilyProtocol.h"
#include "world/user/MoneyData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using C = FamilyConst;

/// Rebuilds `table` from the rows of `xml`, each read by `read`; an empty text leaves it as it is.
template <class Record, class Read>
void ReadTable(std::string_view xml, std::map<int, Ptr<Record>>& table, Read read) {
    if (xml.empty()) return;
    // Ids that the new text no longer has must vanish. Raw pointers obtained from the getters
    // should not be kept across a reload, since the table lets go of its old records here.
    table.clear();
    for (const XmlRow& row : XMLFactory::ParseXML(xml).Nodes()) {
        if (row.Attributes().empty()) throw std::runtime_error("a family table holds something that is no row");
        auto record = New<Record>();
        read(row, *record);
        // The key is the id that `read` has just filled in, so `read` must set it. Of two rows
        // with the same id the later one stays.
        table[record->id] = record;
    }
}

// A missing id is logged and gives null, so callers have to test the result. The table keeps the
// ownership; the pointer is only borrowed.
template <class Record>
Record* Find(const std::map<int, Ptr<Record>>& table, int id, const char* what) {
    const auto found = table.find(id);
    if (found != table.end()) return found->second.get();
    DebugTool::LogError("[FamilyMgr] no {} {}", what, id);
    return nullptr;
}

JsonTable FamilyJson(const BaseDto& dto) {
    return dto.Recd().Table(C::DATA).Table(C::DATA_JSON);
}

}  // namespace

void FamilyMgr::SetXmlFamilyLevel(std::string_view xml) {
    ReadTable(xml, familyLevel2Id, [](const XmlRow& row, FamilyLevel& level) {
        level.id = row.Int("id");
        level.name = row.Text("name");
        level.total_num = row.Int("total_num");
        level.leader = row.Int("leader");
        level.sub_leader = row.Int("sub_leader");
        level.mem_one = row.Int("mem_one");
        level.mem_two = row.Int("mem_two");
        level.mem_three = row.Int("mem_three");
        level.mem_normal = row.Int("mem_normal");
        level.money = row.Int("money");
        level.liveness = row.Int("liveness");
        level.SetTop(row.Int("top"));
    });
}

void FamilyMgr::SetXmlFamilyPosition(std::string_view xml) {
    ReadTable(xml, familyPosition2Id, [](const XmlRow& row, FamilyPosition& position) {
        position.id = row.Int("id");
        // Two copies, because `name` may later be replaced by a family's own wording, while
        // `initName` stays as the text ForgetMyFamily puts back.
        position.name = position.initName = row.Text("name");
        position.limit_level = row.Int("limit_level");
        position.limit_liveness = row.Int("limit_liveness");
        position.limit_donate_money = row.Int("donate_money");
        position.limit_num = row.Int("limit_num");
    });
    namedBy = 0;
}

void FamilyMgr::SetXmlFamilyPower(std::string_view xml) {
    ReadTable(xml, familyPower2Id, [](const XmlRow& row, FamilyPower& power) {
        power.id = row.Int("id");
        power.name = row.Text("name");
        power.limit_position = row.Int("limit_position");
        power.limit_level = row.Int("limit_level");
        power.limit_liveness = row.Int("limit_liveness");
        power.donate_money = row.Int("donate_money");
        power.limit_num = row.Int("limit_num");
    });
    // New position records start without these grants, so reloading the positions calls for
    // loading the powers again afterwards.
    for (const auto& [id, power] : familyPower2Id) AddToPosition(power);
}

void FamilyMgr::SetXmlFamilyStorageLevel(std::string_view xml) {
    ReadTable(xml, familyStorageLevel2Id, [](const XmlRow& row, FamilyStorageLevel& level) {
        level.id = row.Int("id");
        level.name = row.Text("name");
        level.money = row.Int("money");
        level.familyLv = row.Int("family_lv");
        level.cellNum = row.Int("cell_num");
        // A family level's row says itself whether it is the top; here the top is fixed at id 5,
        // so a table with further levels needs a change here too.
        level.isTop = level.id == 5;
    });
}

const FamilyLevel* FamilyMgr::GetFamilyLevel(int level) const {
    return Find(familyLevel2Id, level, "family level");
}

const FamilyStorageLevel* FamilyMgr::GetFamilyStorageLevel(int level) const {
    return Find(familyStorageLevel2Id, level, "storage level");
}

FamilyPosition* FamilyMgr::GetFamilyPosition(int position) {
    return Find(familyPosition2Id, position, "position");
}

// Gives the name the position bears now, which may be a family's own. An unknown position gives an
// empty text and, unlike GetFamilyPosition, no log entry.
std::string FamilyMgr::GetFamilyPositionName(int position) {
    const auto found = familyPosition2Id.find(position);
    return found == familyPosition2Id.end() ? "" : found->second->name;
}

std::string FamilyMgr::GetFamilyPositionSprName(int position) {
    // The empty first entry lets the position serve as the index: 1 gives "mem", 5 gives
    // "sub_leader", and 0 or 7 fall outside the range and give an empty text.
    static constexpr const char* Sprites[] = {"", "mem", "mem_three", "mem_two", "mem_one", "sub_leader", "leader"};
    return position >= 1 && position <= 6 ? Sprites[position] : "";
}

// A higher id means a higher rank. A power with `limit_position` 4 goes to positions 4, 5 and 6
// but not to 3. The positions share the one power record.
void FamilyMgr::AddToPosition(const Ptr<FamilyPower>& power) {
    for (const auto& [id, position] : familyPosition2Id)
        if (id >= power->limit_position) position->AddPower(power);
}

// An unknown position has no power at all, and asking about it is not logged.
bool FamilyMgr::MeetPower(int position, int power) const {
    const auto found = familyPosition2Id.find(position);
    return found != familyPosition2Id.end() && found->second->ContainsPower(power);
}

// The member record is read from the cache whatever its age. When neither record is there the
// result is 0, which MeetPower refuses unless the table has a position 0.
int FamilyMgr::MyPosition() const {
    if (const Ptr<FamilyMemData> me = GetMyFamilyMem()) return me->position;
    const Ptr<UserData> user = UserMgr::i().MyUserData();
    return user ? user->m_nFamilyPositionLv : 0;
}

bool FamilyMgr::MeetMyPower(FamilyPowerEnum power) const {
    return MeetPower(MyPosition(), static_cast<int>(power));
}

// Both belong to browsing and go together: once the list is dropped, a family asked before may be
// asked again. The player's own family is untouched.
void FamilyMgr::ClearCache() {
    familyInfoDatas.clear();
    requestFamilyIds.clear();
}

void FamilyMgr::ForgetMyFamily() {
    myInfoData = nullptr;
    cacheDatas2Cmd.clear();
    // The positions go back to the table's names.
    for (const auto& [id, position] : familyPosition2Id) position->name = position->initName;
    namedBy = 0;
}

// Without a held family there is nothing to compare, and nothing is forgotten.
void FamilyMgr::CheckMyFamilyId(int familyId) {
    if (myInfoData && myInfoData->id != familyId) ForgetMyFamily();
}

// Pages add up: each reply is merged into the families already held and the whole list is sorted
// anew, so a family from a later page can move to the front.
void FamilyMgr::ParseFamilyList(BaseDto& dto) {
    const JsonTable families = dto.Recd().Table(C::DATA);
    if (!families || families.IsEmpty()) {
        DebugTool::LogError("[FamilyMgr.ParseFamilyList] an empty page");
        // Without its callback the request no longer reports an empty page to the window.
        dto.uiCallback = nullptr;
        return;
    }
    for (const auto& [key, value] : families.Entries()) {
        const JsonTable table = value.As<JsonTable>();
        if (!table) continue;
        const Ptr<FamilyInfoData> family = FamilyInfoData::Parse(table, nullptr, nullptr);
        if (!family) continue;
        const auto same =
            std::ranges::find_if(familyInfoDatas, [&](const auto& held) { return held->id == family->id; });
        // A family can come on two pages. The newer record takes the old one's place, which keeps
        // ids unique in the list.
        if (same != familyInfoDatas.end()) {
            DebugTool::Log("[FamilyMgr.ParseFamilyList] family {} again", family->id);
            *same = family;
        } else {
            familyInfoDatas.push_back(family);
        }
    }
    // Level decides first, then the fund, then liveness, each from high to low. Level 5 with a
    // fund of 10 stands before level 4 with 900; full ties keep their order.
    std::ranges::stable_sort(familyInfoDatas, [](const auto& a, const auto& b) {
        return std::tie(a->familyLv, a->donateMoney, a->liveness) > std::tie(b->familyLv, b->donateMoney, b->liveness);
    });
}

// The result travels in the request's own `wrapDatas` and does not enter the browsed list.
void FamilyMgr::ParseSearchFamily(BaseDto& dto) {
    const JsonTable found = dto.Recd().Table(C::DATA);
    if (!found) return DebugTool::LogError("[FamilyMgr.ParseSearchFamily] nothing found");
    if (const Ptr<FamilyInfoData> family = FamilyInfoData::Parse(found, nullptr, nullptr))
        dto.ParseDto<FamilyDto>().wrapDatas = {family};
}

void FamilyMgr::ParseMyFamilyInfo(BaseDto& dto) {
    const JsonTable table = dto.Recd().Table(C::DATA);
    if (!table) return DebugTool::LogError("[FamilyMgr.ParseMyFamilyInfo] no family in the reply");
    // Has to come before the parse: the cached lists and position names belong to the former
    // family and must not be shown with the new one.
    if (myInfoData && myInfoData->id != table.Int(C::ID)) ForgetMyFamily();
    // For the same family the existing object is handed to Parse again, so whoever holds its Ptr
    // keeps holding the current record.
    if (!myInfoData) myInfoData = New<FamilyInfoData>();
    FamilyInfoData::Parse(table, myInfoData, dynamic_cast<FamilyDto*>(&dto));
    // A donation or an opened storage comes back with the members, whose contributions and periods it changed.
    if (FamilyJson(dto).Has(C::MEM_DATA)) ParseFamilyMem(dto);
    if (dto.RecHasKey(UserConst::DATA)) UserMgr::i().ParseUserData(dto.Recd().Table(UserConst::DATA), true);
    // Before the window hears of it, which a harvest's gain needs.
    if (const JsonTable money = dto.Recd().Table(MoneyConst::DATA)) UserData::FreshMoney(money);
    // Comes last, so that the profile is drawn after the members, the player's record and the
    // money of this reply are in place.
    FreshProfile();
}

// Replaces one cached list from a reply. If the family data or `key` is missing, the old list and
// its time stay. If `key` is there but holds no table, the list ends up empty with a new time.
// Entries that are no table or do not parse are left out without losing the rest.
template <class Record>
void FamilyMgr::ParseList(BaseDto& dto, const char* key, const char* cmd, bool sorted) {
    const JsonTable json = FamilyJson(dto);
    if (!json) return DebugTool::LogError("[FamilyMgr.ParseList] no family data for {}", cmd);
    if (!json.Has(key)) return;
    SetToNull(cmd);
    const JsonTable rows = json.Table(key);
    if (!rows) return DebugTool::LogError("[FamilyMgr.ParseList] {} is no table", key);
    TsUIWrapContent::List list;
    for (const auto& [id, value] : rows.Entries())
        if (const JsonTable row = value.template As<JsonTable>())
            if (auto record = Record::Parse(row)) list.push_back(std::move(record));
    if (sorted) Sort(list);
    AddToCache(cmd, std::move(list));
}

// Members and requests keep the order of the reply; notices, messages and dynamics are sorted by
// id. Members get their order later through SortMem, which depends on the view.
void FamilyMgr::ParseFamilyMem(BaseDto& dto) {
    ParseList<FamilyMemData>(dto, C::MEM_DATA, C::CMD_GET_MEM, false);
}
void FamilyMgr::ParseFamilyNotice(BaseDto& dto) {
    ParseList<FamilyNoticeData>(dto, C::NOTICE_DATA, C::CMD_GET_NOTICE, true);
}
void FamilyMgr::ParseFamilyMsgBorad(BaseDto& dto) {
    ParseList<FamilyMsgBoradData>(dto, C::MSG_BOARD_DATA, C::CMD_GET_MSG_BORAD, true);
}
void FamilyMgr::ParseFamilyDynamic(BaseDto& dto) {
    ParseList<FamilyDynamicData>(dto, C::DYNAMIC_DATA, C::CMD_GET_DYNAMIC, true);
}
void FamilyMgr::ParseFamilyRequest(BaseDto& dto) {
    ParseList<FamilyRequestData>(dto, C::REQUEST_DATA, C::CMD_GET_REQUEST, false);
}

// Creates the entry if there is none. The new time makes the empty list count as an answer, so it
// is not asked for again at once.
void FamilyMgr::SetToNull(const std::string& cmd) {
    if (cmd.empty()) return;
    CacheListData& entry = cacheDatas2Cmd[cmd];
    entry.datas.clear();
    entry.receiveTime = DateTime::Now();
}

void FamilyMgr::AddToCache(const std::string& cmd, TsUIWrapContent::List list) {
    if (cmd.empty()) return DebugTool::LogError("[FamilyMgr.AddToCache] no command");
    CacheListData& entry = cacheDatas2Cmd[cmd];
    DebugTool::Log("[FamilyMgr.AddToCache] {}: {}", cmd, list.size());
    entry.datas = std::move(list);
    entry.receiveTime = DateTime::Now();
}

// The list is a copy but its rows are shared: sorting it leaves the cache as it is, while changing
// a row changes the cached record. The age is not checked here.
TsUIWrapContent::List FamilyMgr::GetCacheData(std::string_view cmd) const {
    const auto found = cacheDatas2Cmd.find(cmd);
    return found == cacheDatas2Cmd.end() ? TsUIWrapContent::List{} : found->second.datas;
}

Ptr<FamilyMemData> FamilyMgr::GetFamilyMem(int userId) const {
    const auto found = cacheDatas2Cmd.find(std::string_view(C::CMD_GET_MEM));
    if (found == cacheDatas2Cmd.end()) return nullptr;
    // The cache holds rows of the base type, so each is cast first and one of another kind is
    // passed over.
    for (const Ptr<TsWrapItemData>& row : found->second.datas)
        if (auto mem = std::dynamic_pointer_cast<FamilyMemData>(row); mem && mem->userId == userId) return mem;
    return nullptr;
}

Ptr<FamilyMemData> FamilyMgr::GetMyFamilyMem() const {
    return GetFamilyMem(UserMgr::i().MyUserId());
}

// Orders by position from high to low, and for `Mem` puts the player on top. With the player at 2
// and others at 6 and 5, `Mem` gives 2, 6, 5 and `Position` gives 6, 5, 2. Other request types
// leave the list as it came.
void FamilyMgr::SortMem(FamilyMemRequestType reqMemType, TsUIWrapContent::List& list) {
    const int me = UserMgr::i().MyUserId();
    const auto rank = [&](const Ptr<TsWrapItemData>& row) {
        const auto mem = std::dynamic_pointer_cast<FamilyMemData>(row);
        const bool first = reqMemType == FamilyMemRequestType::Mem && mem && mem->userId == me;
        return std::pair(first, mem ? mem->position : 0);
    };
    if (reqMemType != FamilyMemRequestType::Mem && reqMemType != FamilyMemRequestType::Position) return;
    std::ranges::stable_sort(list, [&](const auto& a, const auto& b) { return rank(a) > rank(b); });
}

void FamilyMgr::Sort(TsUIWrapContent::List& list) {
    if (list.size() < 2) return DebugTool::Log("[FamilyMgr.Sort] {} rows", list.size());
    std::ranges::stable_sort(list, [](const auto& a, const auto& b) { return a->id > b->id; });
}

// The key is the command without the family id, which holds only because ForgetMyFamily empties
// the cache when the family changes. An entry exactly five minutes old still answers.
void FamilyMgr::RequestListCacheData(const Ptr<FamilyDto>& dto) {
    const auto found = cacheDatas2Cmd.find(dto->cmd);
    if (found == cacheDatas2Cmd.end() ||
        (DateTime::Now() - found->second.receiveTime).TotalMinutes() > DUA_TIME_IN_MINUTE)
        return GameBridge::tsClient->SendHTTP(dto);
    // Result and rows must be set before the callback, which runs inside this call and not later
    // as with a sent request.
    dto->SetIsSuccess(true);
    dto->wrapDatas = found->second.datas;
    dto->ExecuteUICallback();
}

// Asking also marks the family, so call it only when the request is about to go out. The marks
// last until ClearCache.
bool FamilyMgr::HasSendRequest(const FamilyDto& dto) {
    if (std::ranges::find(requestFamilyIds, dto.familyId) != requestFamilyIds.end()) return true;
    requestFamilyIds.push_back(dto.familyId);
    return false;
}

}  // namespace tamsel
