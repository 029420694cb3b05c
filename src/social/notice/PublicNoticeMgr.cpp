/*
 * Turns the server's notice tables and world messages into rows, keeps them in one record per type
 * and starts the requests that refill those records. GetRecord is the way in: it makes a record on
 * first use, and for the players' notices it looks in the cache file first. Replies reach
 * ParseData and DelMsg, while tables pass through ParseRecord to the main thread, where they are
 * merged. World messages are built by ParseWorldDataToSystemNotice and put in front of the
 * system's notices. InitFiles has to register the cache files before GetRecord can read them.
 */
#include "social/notice/PublicNoticeMgr.h"

#include "client/BaseData.h"
#include "client/GameBridge.h"
#include "common/Coding.h"
#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "common/FileMgr.h"
#include "common/Format.h"
#include "common/Text.h"
#include "lang/LangMgr.h"
#include "lang/LocalLang.h"
#include "social/RecordList.h"
#include "social/notice/PublicNoticeConst.h"
#include "social/notice/PublicNoticeProtocol.h"
#include "world/items/ItemMgr.h"
#include "world/platform/TsPlat.h"
#include "world/user/MoneyData.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr int SystemType = static_cast<int>(PublicNoticeMgr::PublicNoticeType::SystemNotice);

/// The flower message's parameters: sender, receiver, item, sender's id, receiver's id, and then the sender's head
/// picture, its version and gender.
enum FlowerParam { Sender, Receiver, Item, SenderId, ReceiverId, Head, HeadVer, Gender, FlowerParams };
// The five parameters up to the receiver's id (indexes 0 to 4) are required; the three about the
// head picture may be absent.
constexpr int FlowerParamsNeeded = ReceiverId + 1;

// Changes to the records are posted through here. With no client set, the call runs at once on the
// caller's thread.
void RunOnMainThread(MainThreadEvent call) {
    if (GameBridge::tsClient)
        GameBridge::tsClient->DispatchToMainThread(std::move(call));
    else
        call();
}

}  // namespace

// A notice

void PublicNoticeData::Parse(const JsonTable& table) {
    if (!table) return;
    id = table.Int(PublicNoticeConst::ID);
    publishTime = table.Text(PublicNoticeConst::GMT_CREATE);
    word = table.Base64Text(PublicNoticeConst::CONTENT);
    type = table.Int(PublicNoticeConst::TYPE);
    lantern = table.Int(PublicNoticeConst::LANTERN);
    userData = ParseRecordUser(table);
}

// The words are fields parted by '|', the message's id first and then the parameters in the order
// of FlowerParam. Another id, or fewer than five parameters, leaves the notice without words or
// author. The two names arrive in Base64 because a bare '|' in a nickname would shift the fields
// after it.
void PublicNoticeData::ParseContent(const std::string& content) {
    if (content.empty()) return;
    std::vector<std::string> fields = text::Split(content, '|');
    const std::string msgId = fields.front();
    std::vector<std::string> params(fields.begin() + 1, fields.end());
    if (msgId != PublicNoticeConst::GIFT_SEND_FLOWER || params.size() < FlowerParamsNeeded) return;
    params[Sender] = CommonUtils::Base64Decode(params[Sender]);
    params[Receiver] = CommonUtils::Base64Decode(params[Receiver]);
    userData = New<UserData>();
    userData->m_NickName = params[Sender];
    // The sender's id is kept on the notice itself and not in userData, which is why VisitedUserId
    // treats world rows apart.
    userId = CommonUtils::ParseInt(params[SenderId]);
    tUserId = CommonUtils::ParseInt(params[ReceiverId]);
    // Only a message with all eight parameters fills in the picture and gender; with five to
    // seven, the author has just a name.
    if (params.size() >= FlowerParams) {
        userData->m_strHeadImg = CommonUtils::URLDecode(params[Head]);
        userData->m_nHeadImgVer = CommonUtils::ParseInt(params[HeadVer]);
        userData->m_nGender = CommonUtils::ParseInt(params[Gender]);
    }
    const std::string itemId = params[Item];
    const Ptr<ItemDescription> described = ItemMgr::i().GetItemDes(itemId);
    // From here the parameter holds the item's name in place of its id, as the text is meant for
    // the player. An unknown item becomes an empty string, so that the later parameters keep their
    // places.
    params[Item] = ItemMgr::i().HasItem(itemId) && described ? described->name : std::string();
    const std::string& text = LangMgr::GetMsgContent(PublicNoticeConst::GIFT_SEND_FLOWER);
    // A template that doesn't fit the parameters makes the formatting throw; the bare template is
    // then shown, and the row is still listed.
    try {
        word = CommonUtils::Format(text, params);
    } catch (const std::exception&) {
        word = text;
    }
    if (described) word += described->des;
}

// Writes the notice under the keys that Parse reads, with the words in Base64 again. The author's
// fields are left out when there is no author.
JsonTable PublicNoticeData::ToLocalTable() const {
    JsonTable table = {{PublicNoticeConst::ID, id},
                       {PublicNoticeConst::GMT_CREATE, publishTime},
                       {PublicNoticeConst::CONTENT, CommonUtils::Base64Encode(word)},
                       {PublicNoticeConst::TYPE, type},
                       {PublicNoticeConst::LANTERN, lantern}};
    if (userData) {
        table.Set(PublicNoticeConst::NICK_NAME, CommonUtils::Base64Encode(userData->m_NickName));
        table.Set(PublicNoticeConst::USER_ID, userData->userId);
        table.Set("head_img", CommonUtils::URLEncode(userData->m_strHeadImg));
        table.Set("head_img_ver", userData->m_nHeadImgVer);
        table.Set("user_gender", userData->m_nGender);
    }
    return table;
}

std::string PublicNoticeData::Content() const {
    if (!userData || userData->m_NickName.empty()) return word;  // nobody to name
    return LocalLang::NAME_AND_WORDS(userData->m_NickName, word);
}

std::string PublicNoticeData::DisplayPublishTime() const {
    return RecordTime(publishTime);
}

int PublicNoticeData::VisitedUserId() const {
    if (fromWorld) return userId;
    return userData ? userData->userId : 0;
}

// A list

bool PublicNoticeRecord::IsInValid() const {
    return !CommonUtils::IsSameDay(lastFreshTime, DateTime::Now());
}

bool PublicNoticeRecord::NeedUpdateUI() const {
    const bool stale = RecordStale(lastFreshTime, REQUEST_MAX_INTERVAL);
    DebugTool::Log("[PublicNoticeRecord.NeedUpdateUI] {} since {}", stale, lastFreshTime.ToString());
    return stale;
}

// The notices are keyed by their id as text, beside the highest id, the fill time and the type;
// InitLocalData reads a table of this shape.
JsonTable PublicNoticeRecord::ToTable() const {
    JsonTable notices;
    for (const Ptr<PublicNoticeData>& data : datas) notices.Set(std::to_string(data->id), data->ToLocalTable());
    return {{PublicNoticeConst::MAX_ID, maxId},
            {PublicNoticeConst::GMT_CREATE, lastFreshTime.ToString(CommonUtils::DATE_FORMAT_YYYY_MM_DD_HHMMSS)},
            {PublicNoticeConst::TYPE, type},
            {PublicNoticeConst::DATA_JSON, notices}};
}

// The manager

std::string PublicNoticeMgr::GetFileKey(int type) {
    return std::string(FILE_NAME) + std::to_string(type);
}

// Type 2 gives "public_notice/public_notice_2_" followed by the two client versions, so a client
// of another version looks for another file and doesn't read this one.
std::string PublicNoticeMgr::GetFileName(int type) {
    return fmt::format("{0}/{0}_{1}_{2}_{3}", FILE_NAME, type, BaseData::clientNativeVer, BaseData::clientNativeGGVer);
}

void PublicNoticeMgr::InitFiles() {
    for (const PublicNoticeType type : {PublicNoticeType::SystemNotice, PublicNoticeType::PublicNotice}) {
        const int number = static_cast<int>(type);
        FileMgr::i().AddFile(GetFileKey(number), TsPlat::rwPath + GetFileName(number));
    }
}

// The reference stays good while other types are added, since a std::map doesn't move its
// elements; it ends with the manager.
PublicNoticeRecord& PublicNoticeMgr::GetRecord(int type) {
    const auto held = records2Type.find(type);
    if (held != records2Type.end()) return held->second;
    return records2Type.emplace(type, InitLocalData(type)).first->second;
}

PublicNoticeRecord PublicNoticeMgr::InitLocalData(int type) {
    PublicNoticeRecord record;
    record.type = type;
    // The system's notices skip the cache and start with an empty record, so their first request
    // carries a highest id of 0.
    if (type == SystemType) return record;
    const std::string key = GetFileKey(type);
    const JsonTable cached = FileMgr::i().GetVal<JsonTable>(key, PublicNoticeConst::DATA);
    if (!cached) return record;
    record.lastFreshTime = CommonUtils::DateParse(cached.Text(PublicNoticeConst::GMT_CREATE));
    // A time that comes out as the least one is replaced by now, which lets the cached notices
    // pass the check of the day below.
    if (record.lastFreshTime.IsLeast()) record.lastFreshTime = DateTime::Now();
    // The cache of another day is cleared and the record goes back without notices. Its maxId is
    // still 0, so the next request doesn't claim to know the old ones.
    if (record.IsInValid()) {
        DebugTool::Log("[PublicNoticeMgr.InitLocalData] out of date: {}", record.lastFreshTime.ToString());
        FileMgr::i().Clear(key);
        return record;
    }
    record.maxId = cached.Int(PublicNoticeConst::MAX_ID);
    ParseDatas(cached.Table(PublicNoticeConst::DATA_JSON), record.datas);
    return record;
}

void PublicNoticeMgr::ParseDatas(const JsonTable& datas, std::vector<Ptr<PublicNoticeData>>& listData) {
    MergeRecords(datas, listData, COUNT_LIMIT);
}

// A reply without a notice table changes nothing, not even the world rows. The notices are handed
// over before the world messages, which belong on top of them.
void PublicNoticeMgr::ParseData(const PublicNoticeDto& dto) {
    const JsonTable notices = dto.Recd().Table(PublicNoticeConst::DATA);
    if (!notices) return;
    ParseRecord(notices);
    if (dto.type != SystemType) return;
    // The type and the list are captured by value because the dto is only borrowed for this call.
    // The manager may have been dropped by GC before the posted call runs, hence the Exists test.
    RunOnMainThread([type = dto.type, world = dto.Recd().List(PublicNoticeConst::WORLD_MSG_DATA)] {
        if (Exists()) i().AddWorldRows(type, world);
    });
}

void PublicNoticeMgr::AddWorldRows(int type, const JsonList& world) {
    if (!world) return;
    std::vector<Ptr<PublicNoticeData>>& list = GetRecord(type).datas;
    const std::vector<JsonTable> messages = world.Tables();
    // Each new row goes to the very front, so the messages are walked from last to first to keep
    // their order: for A, B, C the inserts are C, B, A, and the list then begins A, B, C.
    for (auto message = messages.rbegin(); message != messages.rend(); ++message) {
        const int id = message->Int(PublicNoticeConst::ID);
        // Only world rows are compared, so a notice that happens to have the same number doesn't
        // keep a world message out.
        const bool held = std::ranges::any_of(list, [id](const auto& row) { return row->fromWorld && row->id == id; });
        if (!held) list.insert(list.begin(), ParseWorldDataToSystemNotice(*message));
    }
}

void PublicNoticeMgr::ParseRecord(const JsonTable& table) {
    RunOnMainThread([table] {
        if (Exists()) i().ParseRecordMainThread(table);
    });
}

// The table names its own type, and that type's record is made first if it isn't held yet. Setting
// the fill time makes a table from the poll count as a refresh too, so NeedUpdateUI measures from
// it.
void PublicNoticeMgr::ParseRecordMainThread(const JsonTable& table) {
    if (!table) return;
    PublicNoticeRecord& record = GetRecord(table.Int(PublicNoticeConst::TYPE));
    record.maxId = table.Int(PublicNoticeConst::MAX_ID);
    ParseDatas(table.Table(PublicNoticeConst::DATA_JSON), record.datas);
    record.lastFreshTime = DateTime::Now();
}

Ptr<PublicNoticeData> PublicNoticeMgr::ParseWorldDataToSystemNotice(const JsonTable& worldTable) {
    auto notice = New<PublicNoticeData>();
    notice->fromWorld = true;
    notice->id = worldTable.Int(PublicNoticeConst::ID);
    notice->publishTime = worldTable.Text(PublicNoticeConst::GMT_CREATE);
    notice->ParseContent(worldTable.Base64Text(PublicNoticeConst::CONTENT));
    return notice;
}

void PublicNoticeMgr::AddWorldDataToNoticeList(const JsonTable& worldTable) {
    std::vector<Ptr<PublicNoticeData>>& list = GetRecord(SystemType).datas;
    list.insert(list.begin(), ParseWorldDataToSystemNotice(worldTable));
}

// A notice that is no longer held is only logged, so a second reply for the same id does no harm
// to the list.
void PublicNoticeMgr::DelMsg(const PublicNoticeDto& dto) {
    std::vector<Ptr<PublicNoticeData>>& list = GetRecord(dto.type).datas;
    const auto held = std::ranges::find(list, dto.id, &PublicNoticeData::id);
    if (held == list.end()) return DebugTool::Log("[PublicNoticeMgr.DelMsg] no notice {} of type {}", dto.id, dto.type);
    list.erase(held);
}

// Requests

void PublicNoticeMgr::Ask(int type, bool limitTime, ParamDtoDelegate held, ParamDtoDelegate shown) {
    const auto dto = GetDto<PublicNoticeDto>();
    dto->uiCallback = std::move(shown);
    dto->uiLocalDataCallback = std::move(held);
    dto->needToLimitTime = limitTime;
    dto->type = type;
    GetLogic<PublicNoticeLogic>().GetPublicNoticeData(dto);
}

// Exactly 5 bones are enough and 4 are not; without user data the answer is no.
bool PublicNoticeMgr::CanPublish() {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    return me && me->moneyData->TotalBone() >= PublicNoticeConst::BONE_IN_PUBLISH;
}

// True means that the request was handed on, not that the server took the notice; `shown` hears
// the outcome.
bool PublicNoticeMgr::Publish(int type, const std::string& content, ParamDtoDelegate shown) {
    if (!CanPublish()) return false;
    const auto dto = GetDto<PublicNoticeDto>();
    dto->type = type;
    dto->content = content;
    dto->uiCallback = std::move(shown);
    GetLogic<PublicNoticeLogic>().PublishPublicNotice(dto);
    return true;
}

void PublicNoticeMgr::Delete(const PublicNoticeData& notice, ParamDtoDelegate shown) {
    const auto dto = GetDto<PublicNoticeDto>();
    dto->type = notice.type;
    dto->id = notice.id;
    dto->uiCallback = std::move(shown);
    GetLogic<PublicNoticeLogic>().DelMessage(dto);
}

}  // namespace tamsel
