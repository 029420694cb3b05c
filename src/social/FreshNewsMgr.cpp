/*
 * Keeps the news and system messages of each user in a record that is filled from a cache file on
 * first use and extended by replies. Ask builds the request object, FreshNewsLogic hands out the
 * held data and decides whether to send, and FreshNewsAction passes a successful reply to
 * ParseData. A record's maxId is replaced by the one in the reply.
 */
#include "social/FreshNewsMgr.h"

#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "common/FileMgr.h"
#include "social/RecordList.h"
#include "world/platform/TsPlat.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr char CacheEntry[] = "msg_data";

}  // namespace

// InitLocalData reads a table of this shape back with the same keys, so the two must change
// together; it does not read the type.
JsonTable FreshNewsRecord::ToTable() const {
    JsonTable records;
    for (const Ptr<FreshNewsData>& data : datas) records.Set(std::to_string(data->id), data->ToLocalTable());
    return {{MsgConst::MAX_ID, maxId},
            {MsgConst::GMT_CREATE, lastFreshTime.ToString(CommonUtils::DATE_FORMAT_YYYY_MM_DD_HHMMSS)},
            {MsgConst::TYPE, type},
            {MsgConst::DATA_JSON, records}};
}

FreshNewsRecord& FreshNewsMgr::GetRecord(int userId) {
    if (userId == -1) userId = UserMgr::i().curVisitUserId();
    const auto [held, made] = record2UserId.try_emplace(userId);
    // `made` is true only for a new record, so later calls do not read the cache file again.
    if (made) InitLocalData(userId, held->second);
    return held->second;
}

std::string FreshNewsMgr::GetFileName(int userId) {
    // The native version is part of the name, so a client of another version uses a file of its
    // own.
    return std::string(FILE_NAME) + "/" + std::to_string(userId) + "_" + BaseData::clientNativeVer;
}

void FreshNewsMgr::InitFiles(int userId) {
    FileMgr::i().AddFile(GetFileKey(userId), TsPlat::rwPath + GetFileName(userId));
}

void FreshNewsMgr::InitLocalData(int userId, FreshNewsRecord& record) {
    // Registers the path for the key, so it has to come before the read.
    InitFiles(userId);
    const JsonTable cached = FileMgr::i().GetVal<JsonTable>(GetFileKey(userId), CacheEntry);
    record.init = true;
    if (!cached) return;
    record.lastFreshTime = CommonUtils::DateParse(cached.Text(MsgConst::GMT_CREATE));
    if (record.lastFreshTime.IsLeast()) record.lastFreshTime = DateTime::Now();
    record.maxId = cached.Int(MsgConst::MAX_ID);
    if (const JsonTable datas = cached.Table(MsgConst::DATA_JSON)) ParseDatas(datas, record.datas);
}

bool FreshNewsMgr::NeedUpdateUI() {
    return RecordStale(GetRecord(-1).lastFreshTime, REQUEST_MAX_INTERVAL);
}

void FreshNewsMgr::ParseDatas(const JsonTable& datas, std::vector<Ptr<FreshNewsData>>& listData) {
    MergeRecords(datas, listData, COUNT_LIMIT);
}

void FreshNewsMgr::ParseData(const BaseDto& dto) {
    const JsonTable news = dto.Recd().Table(MsgConst::DATA);
    if (!news) return;
    // A reply without a user id goes to the record of the player being visited, through -1.
    FreshNewsRecord& record = GetRecord(news.Int(MsgConst::USER_ID, -1));
    record.maxId = news.Int(MsgConst::MAX_ID);
    if (const JsonTable datas = news.Table(MsgConst::DATA_JSON)) ParseDatas(datas, record.datas);
    // Also set when the reply's news table has no messages, so the waiting time starts anew.
    record.lastFreshTime = DateTime::Now();
}

// The request

Ptr<JSONObject> FreshNewsDto::GetSendJSONObject() {
    return Request({{MsgConst::MAX_ID, curMaxId}, {MsgConst::T_USER_ID, UserMgr::i().curVisitUserId()}});
}

void FreshNewsMgr::Ask(int userId, bool limitTime, const std::string& type, ParamDtoDelegate held,
                       ParamDtoDelegate shown) {
    const auto dto = GetDto<FreshNewsDto>();
    dto->userId = userId;
    dto->uiCallback = std::move(shown);
    dto->uiLocalDataCallback = std::move(held);
    dto->needToLimitTime = limitTime;
    dto->type = type;
    GetLogic<FreshNewsLogic>().GetFreshNewsData(dto);
}

void FreshNewsLogic::GetFreshNewsData(const Ptr<FreshNewsDto>& dto) {
    dto->msg = MsgConst::MSG_VAL;
    dto->cmd = MsgConst::CMD_GET;
    // Runs before the time check, so the caller gets its callback even when no request follows.
    if (dto->uiLocalDataCallback) dto->uiLocalDataCallback(*dto);
    if (dto->needToLimitTime && !FreshNewsMgr::i().NeedUpdateUI()) return;
    dto->curMaxId = FreshNewsMgr::i().GetMaxId(dto->userId);
    SendHTTPRequest(dto, MsgConst::MSG_VAL, MsgConst::CMD_GET);
}

void FreshNewsAction::DoSuccess(BaseDto& dto) {
    DebugTool::Log("[FreshNewsAction.DoSuccess] {}", dto.cmd);
    if (dto.cmd == MsgConst::CMD_GET) FreshNewsMgr::i().ParseData(dto);
}

}  // namespace tamsel
