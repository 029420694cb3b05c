/*
 * Turns the tables in family replies into records, and derives from them the texts, paths and
 * dates that windows show. Names and free texts are decoded from Base64 and picture paths from URL
 * encoding, while most times stay text until they are asked for. FamilyInfoData::Parse reads the
 * family itself and, when given a request, passes that request on to FamilyMgr for the five lists.
 * Position names go into FamilyMgr's shared table, so its positions must exist before the player's
 * own family is read. Events later take their position names from that manager.
 */
#include "family/FamilyData.h"

#include <fmt/format.h>

#include "client/BaseData.h"
#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "common/Guards.h"
#include "family/FamilyMgr.h"
#include "family/FamilyProtocol.h"
#include "lang/LangMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using C = FamilyConst;

/// The family pictures' folder, below the game's own.
constexpr char FamilyFolder[] = "family/";
/// Families keep their pictures in folders of this many.
constexpr int FamiliesAFolder = 20000;

// Names and free texts arrive in Base64; a plain Text call would show them in encoded form.
std::string Decoded(const JsonTable& table, const char* key) {
    return CommonUtils::Base64Decode(table.Text(key));
}

}  // namespace

DateTime LatestDate() {
    return DateTime(9999, 12, 31, 23, 59, 59);
}

// Gives the shop time a real value until a shop table has been read.
FamilyInfoData::FamilyInfoData() : shopFreshTime(DateTime::Now()) {}

// An existing record is updated in place, so whoever holds its pointer sees the new values. A null
// infoData asks for a new record, and a null dto marks a family whose lists and position names are
// not wanted.
Ptr<FamilyInfoData> FamilyInfoData::Parse(const JsonTable& table, Ptr<FamilyInfoData> infoData, FamilyDto* dto) {
    if (!table) {
        DebugTool::LogError("[FamilyInfoData.Parse] no family table");
        return nullptr;
    }
    if (!infoData) infoData = New<FamilyInfoData>();
    FamilyInfoData& info = *infoData;
    // These outer fields are overwritten by each reply, with no fall-back to the former value.
    info.id = table.Int(C::ID);
    info.name = Decoded(table, C::FAMILY_NAME);
    info.donateMoney = table.Int(C::DONATE_MONEY);
    info.liveness = table.Int(C::LIVENESS);
    info.familyLv = table.Int(C::FAMILY_LEVEL);
    info.createTimeStr = table.Text(C::GMT_CREATE);
    info.leaderUserId = table.Int(C::USER_ID);
    const JsonTable json = table.Table(C::DATA_JSON);
    // The record is still returned with its outer fields filled. The tree, the shop, the position
    // names and the five lists are not touched in this case.
    if (!json) {
        DebugTool::LogError("[FamilyInfoData.Parse] family {} has no {}", info.id, C::DATA_JSON);
        return infoData;
    }
    // The current value serves as the default, so a reply that omits the key leaves it alone:
    // version 3 stays 3. The Has tests below do the same for texts.
    info.headVer = json.Int(C::HEAD_IMG_VER, info.headVer);
    if (json.Has(C::HEAD_IMG)) info.headUrl = CommonUtils::URLDecode(json.Text(C::HEAD_IMG));
    info.memNub = json.Int(C::MEM_NUM, info.memNub);
    if (json.Has(C::NICK_NAME)) info.leaderUserName = Decoded(json, C::NICK_NAME);
    if (json.Has(C::DECLARATION)) info.declaration = Decoded(json, C::DECLARATION);
    // Called without a Has test, unlike the shop: a reply that brings no tree resets the tree's
    // counts.
    info.ReadTree(json.Table(C::TREE));
    info.shopLv = json.Int(C::SHOP_LEVEL, info.shopLv);
    info.storageLv = json.Int(C::STORAGE_LEVEL, info.storageLv);
    info.storageMoneyContributionLimit = json.Int(C::STORAGE_CONTRIBUTION_LIMIT, info.storageMoneyContributionLimit);
    // Only the player's own family names the positions that every window shows.
    if (dto && !json.Text(C::POSITION).empty()) info.ReadPositionNames(json.Text(C::POSITION));
    if (json.Has(C::SHOP_DATA)) info.ReadShop(json.Table(C::SHOP_DATA));
    if (dto) {
        FamilyMgr& mgr = FamilyMgr::i();
        mgr.ParseFamilyMem(*dto);
        mgr.ParseFamilyNotice(*dto);
        mgr.ParseFamilyMsgBorad(*dto);
        mgr.ParseFamilyDynamic(*dto);
        mgr.ParseFamilyRequest(*dto);
    }
    return infoData;
}

void FamilyInfoData::ReadTree(const JsonTable& tree) {
    if (!tree) {
        waterAllCount = waterCount = 0;
        harvest = false;
        treeRipeTime = LatestDate();
        return;
    }
    waterAllCount = tree.Int(C::ALL_COUNT);
    treeRipeTime = CommonUtils::DateParse(tree.Text(C::ALL_TIME));
    // The player's part is cleared before the look-up, because the tree has no entry for a player
    // who is not listed. Without this, a reused record would keep the values of an earlier reply.
    waterCount = todayWaterCount = 0;
    harvest = false;
    waterTime = DateTime();
    const JsonTable mine = tree.Table(UserMgr::i().strMyUserId());
    if (!mine) return;
    waterCount = mine.Int(C::WATER_CNT);
    waterTime = CommonUtils::DateParse(mine.Text(C::WATER_TIME));
    // The count belongs to the day of the last watering. With three waterings yesterday and none
    // today it becomes 0. The server's date decides, not the device's clock.
    todayWaterCount = CommonUtils::IsSameDay(waterTime, BaseData::nowServerDateTime) ? mine.Int(C::WATER_TODAY_CNT) : 0;
    harvest = mine.Int(C::HARVEST) == C::HARVEST_YES;
}

// Each name in Base64, joined by "|", and the whole in Base64 again; the first names the leader.
void FamilyInfoData::ReadPositionNames(const std::string& joined) {
    // Only the outer layer of Base64 comes off here; each name stays encoded until it is stored in
    // the loop below.
    positionName = CommonUtils::Base64Decode(joined);
    DebugTool::Log("[FamilyInfoData.ReadPositionNames] family {} names its positions", id);
    // The split cannot cut through a name, since the Base64 alphabet has no "|".
    const std::vector<std::string> pieces = text::Split(positionName, '|');
    for (size_t k = 0; k < pieces.size(); ++k) {
        // Counts down from the leader: piece 0 gives 6, piece 1 gives 5, and piece 5 gives 1. The
        // remainder keeps the result within 1 to 6, so a seventh piece would name the leader
        // again.
        const int position = static_cast<int>(FamilyPositionEnum::Leader) - static_cast<int>(k % 6);
        if (FamilyPosition* named = FamilyMgr::i().GetFamilyPosition(position))
            named->name = CommonUtils::Base64Decode(pieces[k]);
        else
            DebugTool::LogError("[FamilyInfoData.ReadPositionNames] no position {}", position);
    }
    // Records whose names the shared position table now carries, since the table has room for one
    // family's names at a time.
    FamilyMgr::i().namedBy = id;
}

void FamilyInfoData::ReadShop(const JsonTable& shop) {
    // The new offer replaces the old one entirely. The item ids are the keys of the entries; their
    // values are ignored.
    shopDataDict.clear();
    for (const auto& [key, value] : shop.Table(C::ITEM_ID).Entries()) shopDataDict[key] = key;
    shopFreshTime = CommonUtils::DateParse(shop.Text(C::SHOP_FRESH_TIME));
}

DateTime FamilyInfoData::createTime() const {
    return CommonUtils::DateParse(createTimeStr);
}

// Looked up at each call, so the row follows familyLv when a later reply changes the level.
const FamilyLevel* FamilyInfoData::familyCfg() const {
    return FamilyMgr::i().GetFamilyLevel(familyLv);
}

const FamilyStorageLevel* FamilyInfoData::familyStorageCfg() const {
    return FamilyMgr::i().GetFamilyStorageLevel(storageLv);
}

// Integer division picks the folder. Family 45000 at version 3 with the prefix "big_" gives 45000
// / 20000 = 2, hence "family/2/45000/3/big_45000.jpg".
std::string FamilyInfoData::PicturePath(int version, const char* prefix) const {
    return fmt::format("{}{}/{}/{}/{}{}.jpg", FamilyFolder, id / FamiliesAFolder, id, version, prefix, id);
}

// Must keep the same layout as PicturePath with an empty prefix. Family 45000 at version 3 gives
// "2/45000/3/45000.jpg".
std::string FamilyInfoData::HeadImgPathNotPrefixFolder() const {
    return fmt::format("{}/{}/{}/{}.jpg", id / FamiliesAFolder, id, headVer, id);
}

// A family without a picture also yields nothing, so a caller must test the result before using
// it.
std::optional<std::string> FamilyInfoData::HeadPath() const {
    if (headUrl.empty()) return std::nullopt;
    return ConfinedPath("family", headUrl);
}

// A missing table gives null without a log entry, so the caller has to test for it.
Ptr<FamilyMemData> FamilyMemData::Parse(const JsonTable& table) {
    if (!table) return nullptr;
    auto mem = New<FamilyMemData>();
    mem->userId = table.Int(C::USER_ID);
    mem->name = Decoded(table, C::NICK_NAME);
    mem->lv = table.Int(C::USER_LEVEL);
    mem->donateMoney = table.Int(C::DONATE_MONEY);
    mem->todayLiveNess = table.Int(C::LIVENESS);
    mem->position = table.Int(C::POSITION);
    mem->gender = table.Int(C::USER_GENDER);
    mem->plateId = table.Int(C::PLATE);
    mem->storageDueTimeStr = table.Text(C::STORAGE_DUE_TIME);
    mem->headVer = table.Int(C::HEAD_IMG_VER);
    mem->headUrl = CommonUtils::URLDecode(table.Text(C::HEAD_IMG));
    return mem;
}

std::string FamilyMemData::ToString() const {
    return fmt::format(
        "FamilyMemData userId={} name={} lv={} donateMoney={} liveness={} position={} gender={} "
        "plate={} storageDueTime={} headVer={} headUrl={}",
        userId, name, lv, donateMoney, todayLiveNess, position, gender, plateId, storageDueTimeStr, headVer, headUrl);
}

DateTime FamilyMemData::StorageDueTime() const {
    return CommonUtils::DateParse(storageDueTimeStr);
}

Ptr<FamilyRequestData> FamilyRequestData::Parse(const JsonTable& table) {
    if (!table) {
        DebugTool::LogError("[FamilyRequestData.Parse] no request table");
        return nullptr;
    }
    auto request = New<FamilyRequestData>();
    request->userId = table.Int(C::USER_ID);
    request->userName = Decoded(table, C::NICK_NAME);
    request->lv = table.Int(C::USER_LEVEL);
    request->headVer = table.Int(C::HEAD_IMG_VER);
    request->headUrl = CommonUtils::URLDecode(table.Text(C::HEAD_IMG));
    request->requestContent = Decoded(table, C::CONTENT);
    request->strTime = table.Text(C::GMT_CREATE);
    request->gender = table.Int(C::USER_GENDER);
    return request;
}

// In an ascending order the latest request comes first: one from 10:00 compared with one from
// 09:00 gives -1.
int FamilyRequestData::CompareTo(const TsWrapItemData* other) const {
    const auto* request = dynamic_cast<const FamilyRequestData*>(other);
    if (!request) {
        DebugTool::LogError("[FamilyRequestData.CompareTo] not a request");
        return 1;
    }
    return GetTime() > request->GetTime() ? -1 : 1;
}

DateTime FamilyRequestData::GetTime() const {
    return CommonUtils::DateParse(strTime);
}

// The device's clock decides what today is, whereas the tree's daily count goes by the server's.
std::string FamilyDisplayTime(const std::string& strTime) {
    if (strTime.empty()) return "";
    const DateTime time = CommonUtils::DateParse(strTime);
    const bool today = CommonUtils::IsSameDay(time, DateTime::Now());
    return CommonUtils::GetFormatDate(time, today ? "HH:mm:ss" : "yyyy-MM-dd HH:mm:ss");
}

Ptr<FamilyNoticeData> FamilyNoticeData::Parse(const JsonTable& table) {
    if (!table) return nullptr;
    auto notice = New<FamilyNoticeData>();
    notice->id = table.Int(C::ID);
    notice->content = Decoded(table, C::CONTENT);
    notice->strTime = table.Text(C::GMT_CREATE);
    notice->userId = table.Int(C::USER_ID);
    notice->userName = Decoded(table, C::NICK_NAME);
    return notice;
}

Ptr<FamilyMsgBoradData> FamilyMsgBoradData::Parse(const JsonTable& table) {
    if (!table) return nullptr;
    auto message = New<FamilyMsgBoradData>();
    message->id = table.Int(C::ID);
    message->userId = table.Int(C::USER_ID);
    message->userName = Decoded(table, C::NICK_NAME);
    message->content = Decoded(table, C::CONTENT);
    message->headUrl = CommonUtils::URLDecode(table.Text(C::HEAD_IMG));
    message->headVer = table.Int(C::HEAD_IMG_VER);
    message->gender = table.Int(C::USER_GENDER);
    message->strTime = table.Text(C::GMT_CREATE);
    return message;
}

// The values are decoded here once, so paraArr only has to split them.
Ptr<FamilyDynamicData> FamilyDynamicData::Parse(const JsonTable& table) {
    if (!table) return nullptr;
    auto event = New<FamilyDynamicData>();
    event->id = table.Int(C::ID);
    event->type = table.Int(C::TYPE);
    event->strTime = table.Text(C::GMT_CREATE);
    event->toPostion = table.Int(C::POSITION);
    event->param = Decoded(table, C::PARAM);
    return event;
}

// The range test relies on the enum running without gaps from 1 to 11. Type 12 gives TYPE_NONE, so
// a type added at the end also needs the upper bound moved.
FamilyDynamicType FamilyDynamicData::GetFamilyDynamicType(int type) {
    const bool known = type >= static_cast<int>(FamilyDynamicType::DONATE_MONEY) &&
                       type <= static_cast<int>(FamilyDynamicType::TRANSFER_FAMILY);
    return known ? static_cast<FamilyDynamicType>(type) : FamilyDynamicType::TYPE_NONE;
}

std::string FamilyDynamicData::Format(FamilyDynamicType type, const std::vector<std::string>& values) {
    const std::string key = C::DYNAMIC_TXT_PREFIX + std::to_string(static_cast<int>(type));
    return CommonUtils::Format(LangMgr::GetMsgContent(key), values);
}

// The empty text is tested first, so an event without values gives an empty list whatever Split
// makes of it.
std::vector<std::string> FamilyDynamicData::paraArr() const {
    return param.empty() ? std::vector<std::string>{} : text::Split(param, '|');
}

// The reference points to a shared empty text or into this record, so it must not outlive the
// record. Unknown types return before the cache is consulted and leave it unset.
const std::string& FamilyDynamicData::GetDisplayContent() {
    static const std::string none;
    const FamilyDynamicType kind = GetFamilyDynamicType(type);
    if (kind == FamilyDynamicType::TYPE_NONE) return none;
    if (_displayContent) return *_displayContent;
    std::vector<std::string> values = paraArr();
    // A change of position brings its new position as a number, apart from the other values. Its
    // name is appended last, so the wording must expect it after those from param: two values
    // there make it the third.
    if (kind == FamilyDynamicType::RAISE_POSITION || kind == FamilyDynamicType::DEMOTION_POSITION)
        values.push_back(FamilyMgr::i().GetFamilyPositionName(toPostion));
    return *(_displayContent = Format(kind, values));
}

}  // namespace tamsel
