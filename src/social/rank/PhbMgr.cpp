/*
 * Keeps the leader boards in memory, one record per board type, and fills each from its cache file
 * on first use and from server replies later. Ask builds a request and hands it to PhbLogic, which
 * sends it or answers from the held record; a reply comes back through Parse, which stamps the
 * record and passes its rows to ParseDatas. A row's type picks both its JSON key and the field
 * holding its value, so reading, showing and writing a row must agree on it. The cup report is a
 * separate path, limited by a date stored in the preferences.
 */
#include "social/rank/PhbMgr.h"

#include "client/BaseData.h"
#include "client/GameBridge.h"
#include "client/resource/EngineTools.h"
#include "common/Coding.h"
#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "common/FileMgr.h"
#include "social/FrdConst.h"
#include "social/rank/PhbConst.h"
#include "social/rank/PhbProtocol.h"
#include "world/platform/TsPlat.h"

namespace tamsel {
namespace {

/// The key of a row's value on a board of that type.
const char* ValueKey(int type) {
    // The last two boards have JSON keys of their own here, yet Parese and RowValue keep both in
    // the shared val field.
    switch (type) {
        case PHBConst::TYPE_LEVEL: return PHBConst::USER_LEVEL;
        case PHBConst::TYPE_MONEY: return PHBConst::GAME_MONEY;
        case PHBConst::TYPE_POUP: return PHBConst::USER_POPU;
        case PHBConst::TYPE_CARE: return PHBConst::USER_CARE;
        case PHBConst::TYPE_BEAUTY_CUP: return PHBConst::BEAUTY_CUP_NUM;
        case PHBConst::TYPE_SEND: return PHBConst::ALL_SEND_VAL;
        case PHBConst::TYPE_REC: return PHBConst::WEEK_REC_VAL;
        default: return PHBConst::VAL;
    }
}

/// The boards turn over at 04:30 local time.
bool PastTurnOver(DateTime time) {
    // 04:29 is still before the turn-over and 04:30 is past it.
    return time.Hour() > 4 || (time.Hour() == 4 && time.Minute() > 29);
}

}  // namespace

// A row

void PhbData::Parese(const JsonTable& tab, int boardType) {
    if (!tab) return;
    // The type is stored before the value is read, because ValueKey below and RowValue later both
    // go by it.
    type = boardType;
    userId = tab.Int(PHBConst::USER_ID);
    platId = tab.Int(PHBConst::PLATE);
    nickName = tab.Base64Text(PHBConst::NICK_NAME);
    const int value = tab.Int(ValueKey(type));
    switch (type) {
        case PHBConst::TYPE_LEVEL: level = value; break;
        case PHBConst::TYPE_MONEY: coin = value; break;
        case PHBConst::TYPE_POUP: poup = value; break;
        case PHBConst::TYPE_CARE: care = value; break;
        case PHBConst::TYPE_BEAUTY_CUP: beautyCup = value; break;
        default: val = value; break;
    }
}

int PhbData::RowValue() const {
    // Mirrors the switch in Parese: a new board with its own field needs a case in both, or its
    // value is read from val.
    switch (type) {
        case PHBConst::TYPE_LEVEL: return level;
        case PHBConst::TYPE_MONEY: return coin;
        case PHBConst::TYPE_POUP: return poup;
        case PHBConst::TYPE_CARE: return care;
        case PHBConst::TYPE_BEAUTY_CUP: return beautyCup;
        default: return val;
    }
}

JsonTable PhbData::ToTable() const {
    // The name is encoded because Parese decodes it. The rank is not written; ParseDatas numbers
    // the rows afresh from their order.
    return {{PHBConst::USER_ID, userId},
            {PHBConst::PLATE, platId},
            {PHBConst::NICK_NAME, CommonUtils::Base64Encode(nickName)},
            {ValueKey(type), RowValue()}};
}

std::vector<std::string> PhbData::GetValues() const {
    return {std::to_string(rank), std::to_string(platId), nickName, std::to_string(RowValue())};
}

// A board

bool PhbRecord::NeedUpdate(DateTime now) const {
    const DateTime last = lastFreshTime;
    // Fetched at 03:00, the board is stale from 04:30 that day; fetched at 05:00, it stays fresh
    // for the rest of the day.
    if (CommonUtils::IsSameDay(last, now)) return !PastTurnOver(last) && PastTurnOver(now);
    // A last fetch in another year, or on any day but yesterday, means a new fetch at once. On 1
    // January a board fetched the evening before is therefore fetched again even before 04:30.
    if (last.Year() != now.Year() || last.DayOfYear() != now.DayOfYear() - 1) return true;
    return PastTurnOver(now);
}

JsonTable PhbRecord::ToTable() const {
    JsonList rows;
    for (const Ptr<PhbData>& data : datas) rows.Add(data->ToTable());
    return {{"gmt_create", lastFreshTime.ToString(CommonUtils::DATE_FORMAT_YYYY_MM_DD_HHMMSS)},
            {PHBConst::TYPE, type},
            {PHBConst::USER_RANK, myRank},
            {PHBConst::DATA, rows}};
}

// The manager

PhbRecord& PhbMgr::GetRecord(int type) {
    // Entries of a map stay where they are when others are added, so the returned reference
    // outlives later calls for other boards.
    const auto [held, made] = records2Type.try_emplace(type);
    if (made) {
        // The type must be set before the cache is loaded: the file key, the file name and the
        // parsing of the rows all depend on it.
        held->second.type = type;
        InitLocalData(held->second);
    }
    return held->second;
}

std::string PhbMgr::GetFileKey(int type) {
    return std::string(PHBConst::MSG_VAL) + std::to_string(type);
}

std::string PhbMgr::GetFileName(int type) {
    // For board 3 this gives phb/phb_3_ followed by the client version, so a cache written under
    // another version is not picked up.
    return std::string(PHBConst::MSG_VAL) + "/phb_" + std::to_string(type) + "_" + BaseData::clientNativeVer;
}

void PhbMgr::InitLocalData(PhbRecord& record) {
    const std::string key = GetFileKey(record.type);
    FileMgr::i().AddFile(key, TsPlat::rwPath + GetFileName(record.type));
    const JsonTable cached = FileMgr::i().GetVal<JsonTable>(key, PHBConst::DATA);
    // Without a cache the record keeps its least date, and NeedUpdate then asks for a fetch.
    if (!cached) return;
    record.lastFreshTime = CommonUtils::DateParse(cached.Text("gmt_create"));
    record.myRank = cached.Int(PHBConst::USER_RANK);
    ParseDatas(cached.List(PHBConst::DATA), record, false);
}

void PhbMgr::Parse(const PhbDto& dto) {
    PhbRecord& record = GetRecord(dto.type);
    // The time is stamped even when the reply holds no rows; the rows held before then stay and
    // count as fresh.
    record.lastFreshTime = DateTime::Now();
    record.myRank = dto.Recd().Int(PHBConst::USER_RANK, -1);
    if (const JsonList rows = dto.Recd().List(PHBConst::DATA)) ParseDatas(rows, record, dto.isMust);
}

void PhbMgr::ParseDatas(const JsonList& datas, PhbRecord& phbRecord, bool isAdd) {
    if (!datas) return;
    if (!isAdd) phbRecord.datas.clear();
    // Ranks go on from the rows already held: with 20 held, the first one added gets 21.
    int count = phbRecord.Count();
    for (const JsonTable& row : datas.Tables()) {
        auto data = New<PhbData>();
        data->Parese(row, phbRecord.type);
        // Skipped before the counter moves, so the account leaves no gap: if it comes second of
        // three, the other two rank 1 and 2.
        if (data->userId == FrdConst::T_TS_USER_ID) continue;
        data->rank = ++count;
        phbRecord.datas.push_back(std::move(data));
    }
}

bool PhbMgr::NeedUpdateUI(int type) {
    // Compares calendar days only, without the 04:30 turn-over that NeedUpdate applies.
    return !CommonUtils::IsSameDay(GetRecord(type).lastFreshTime, DateTime::Now());
}

bool PhbMgr::IsCanSendCupMsg(DateTime now) {
    const std::string sent = EngineTools::GetPrefsString(PHBConst::BEAUTY_CUP_SEND_TIME);
    if (sent.empty()) return true;
    return CommonUtils::DateParse(sent).Day() != now.Day();
}

void PhbMgr::RecordSendCupMsgTime() {
    EngineTools::SetPrefsStr(PHBConst::BEAUTY_CUP_SEND_TIME, DateTime::Now().ToString());
}

void PhbMgr::Ask(int type, bool isMust, ParamDtoDelegate shown) {
    const auto dto = GetDto<PhbDto>();
    dto->type = type;
    dto->isMust = isMust;
    // The callback has to be in place before GetDatas, which may call it before returning.
    dto->uiCallback = std::move(shown);
    GetLogic<PhbLogic>().GetDatas(dto);
}

void PhbMgr::SendCupCount(int beautyCups) {
    // The date is not written here but once PhbAction hears of success, so a failed report can be
    // tried again the same day.
    if (!IsCanSendCupMsg()) return;
    const auto dto = GetDto<PhbDto>();
    dto->beautyCupNum = beautyCups;
    GetLogic<PhbLogic>().SendBeautyCupNumMsg(dto);
}

}  // namespace tamsel
