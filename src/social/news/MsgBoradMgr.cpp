/*
 * Keeps the message boards of the houses visited, one record for each user id, and makes the
 * requests that read and change them. Requests go out through MsgBoradLogic with a dto that
 * carries the window's callbacks, and ParseData merges a reply's board into its record. An id of
 * -1 stands for the house being visited. A deletion is applied before its reply and undone through
 * MessageDropped if the server refuses, whereas clearing waits for the reply.
 */
#include "social/news/MsgBoradMgr.h"

#include "client/BaseData.h"
#include "client/GameBridge.h"
#include "client/Prepaid.h"
#include "common/Coding.h"
#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "common/FileMgr.h"
#include "common/Text.h"
#include "lang/LocalLang.h"
#include "social/RecordList.h"
#include "social/news/MsgBoardConst.h"
#include "social/news/MsgBoradProtocol.h"
#include "ui/WidgetTools.h"
#include "world/platform/TsPlat.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr int MessageChars = 50;

/// A message deleted ahead of its reply, which comes back if the server keeps it, unless the player has gone.
class MessageDropped final : public Prepaid {
public:
    explicit MessageDropped(Ptr<MsgBoradData> message) : message(std::move(message)) {}
    void GiveBack(const BaseDto& /*reply*/) override {
        // The manager may be gone by the time a reply arrives, and i() is called only once it is
        // known to exist.
        if (MsgBoradMgr::Exists()) MsgBoradMgr::i().PutBack(message);
    }

private:
    Ptr<MsgBoradData> message;
};

}  // namespace

// A message

void MsgBoradData::Parse(const JsonTable& table) {
    // A missing table leaves the message as it was.
    if (!table) return;
    id = table.Int(MsgBoardConst::ID);
    publishTime = table.Text(MsgBoardConst::GMT_CREATE);
    word = table.Base64Text(MsgBoardConst::CONTENT);
    userData = ParseRecordUser(table);
}

// Writes the content under the same key and in the same Base64 form that Parse reads, so the text
// survives the round trip. The sender's fields are left out when there is no userData.
JsonTable MsgBoradData::ToLocalTable() const {
    JsonTable table = {{MsgBoardConst::ID, id},
                       {MsgBoardConst::GMT_CREATE, publishTime},
                       {MsgBoardConst::CONTENT, CommonUtils::Base64Encode(word)}};
    if (userData) {
        table.Set(MsgBoardConst::USER_ID, userData->userId);
        table.Set("user_level", userData->m_nLv());
        table.Set(MsgBoardConst::NICK_NAME, CommonUtils::Base64Encode(userData->m_NickName));
        table.Set("head_img", CommonUtils::URLEncode(userData->m_strHeadImg));
        table.Set("head_img_ver", userData->m_nHeadImgVer);
        table.Set("user_gender", userData->m_nGender);
    }
    return table;
}

std::string MsgBoradData::Content() const {
    if (!userData || userData->m_NickName.empty()) return word;  // nobody to name
    return LocalLang::NAME_AND_WORDS(userData->m_NickName, word);
}

std::string MsgBoradData::DisplayPublishTime() const {
    return RecordTime(publishTime);
}

// A board

JsonTable MsgBoradRecord::ToTable() const {
    JsonTable messages;
    // Messages are keyed by their id as text: ids 7 and 9 become the keys "7" and "9".
    for (const Ptr<MsgBoradData>& data : datas) messages.Set(std::to_string(data->id), data->ToLocalTable());
    return {{MsgBoardConst::MAX_ID, maxId},
            {MsgBoardConst::GMT_CREATE, lastFreshTime.ToString(CommonUtils::DATE_FORMAT_YYYY_MM_DD_HHMMSS)},
            {MsgBoardConst::DATA_JSON, messages}};
}

// The manager

MsgBoradRecord& MsgBoradMgr::GetRecord(int userId) {
    // Replaced before the lookup, so that both ways of asking share one record: while user 42 is
    // visited, GetRecord(-1) and GetRecord(42) give the same board.
    if (userId == -1) userId = UserMgr::i().curVisitUserId();
    const auto [held, made] = msgBoradRecord2UserId.try_emplace(userId);
    // Runs only when the entry has just been created, so the file is registered once for each
    // record and a held board isn't set up again.
    if (made) InitLocalData(held->second, userId);
    return held->second;
}

std::string MsgBoradMgr::GetFileName(int userId) {
    // The client's version is part of the name, so a different version uses a different file. For
    // user 42 the name ends in "/42_" and the version.
    return std::string(FILE_NAME) + "/" + std::to_string(userId) + "_" + BaseData::clientNativeVer;
}

void MsgBoradMgr::InitFiles(int userId) {
    FileMgr::i().AddFile(GetFileKey(userId), TsPlat::rwPath + GetFileName(userId));
}

void MsgBoradMgr::InitLocalData(MsgBoradRecord& record, int userId) {
    // Registers the file and marks the record, but puts no messages in it; those come with
    // ParseData.
    InitFiles(userId);
    record.init = true;
}

bool MsgBoradMgr::NeedUpdateUI(int userId) {
    // One flag serves all boards, and the first call uses it up whichever user is asked about.
    // That call returns true without looking at the record; later ones depend on the age of the
    // board's last reply.
    const bool first = std::exchange(isFirstTime, false);
    return first || RecordStale(GetRecord(userId).lastFreshTime, REQUEST_MAX_INTERVAL);
}

void MsgBoradMgr::ParseDatas(const JsonTable& datas, std::vector<Ptr<MsgBoradData>>& listData) {
    MergeRecords(datas, listData, COUNT_LIMIT);
}

void MsgBoradMgr::ParseData(const MsgBoradDto& dto) {
    const JsonTable board = dto.Recd().Table(MsgBoardConst::DATA);
    // A reply without a board changes nothing, not even lastFreshTime, so the record goes stale as
    // if the reply had not come.
    if (!board) return;
    // A board that doesn't name its user is taken to be that of the house being visited.
    MsgBoradRecord& record = GetRecord(board.Int(MsgBoardConst::USER_ID, -1));
    record.maxId = board.Int(MsgBoardConst::MAX_ID);
    // Deleting and clearing come before the merge. Clearing afterwards would throw away the
    // messages that this same reply brings.
    if (dto.cmd == MsgBoardConst::CMD_DEL) Remove(record, dto.id);
    if (dto.cmd == MsgBoardConst::CMD_CLEAR) record.datas.clear();
    ParseDatas(board.Table(MsgBoardConst::DATA_JSON), record.datas);
    record.lastFreshTime = DateTime::Now();
}

void MsgBoradMgr::Remove(MsgBoradRecord& record, int id) {
    const auto held = std::ranges::find(record.datas, id, &MsgBoradData::id);
    // An unknown id is no error. Delete has usually removed the message already when the reply
    // asks for it again.
    if (held != record.datas.end()) record.datas.erase(held);
}

void MsgBoradMgr::DelData(int id) {
    Remove(GetRecord(-1), id);
}

void MsgBoradMgr::ClearDatas() {
    GetRecord(-1).datas.clear();
}

void MsgBoradMgr::PutBack(const Ptr<MsgBoradData>& message) {
    // Merged in rather than appended, under the same COUNT_LIMIT as messages from the server.
    MergeRecord(GetRecord(-1).datas, message, COUNT_LIMIT);
}

// Requests

int MsgBoradMgr::WordLimit() {
    return GameTool::GetLimitWordLength(MessageChars);
}

// Two callbacks travel with the request: held for the data kept locally and shown for the reply.
// Swapping them still compiles, as both have the same type.
void MsgBoradMgr::Ask(int userId, bool limitTime, ParamDtoDelegate held, ParamDtoDelegate shown) {
    const auto dto = GetDto<MsgBoradDto>();
    dto->userId = userId;
    dto->uiCallback = std::move(shown);
    dto->uiLocalDataCallback = std::move(held);
    dto->needToLimitTime = limitTime;
    GetLogic<MsgBoradLogic>().GetMsgBoradData(dto);
}

BoardVerdict MsgBoradMgr::Leave(const std::string& typed, ParamDtoDelegate shown) {
    if (typed.empty()) return BoardVerdict::Empty;
    // Measures what was typed, before ReplaceWords can change its length. A text of exactly
    // WordLimit characters passes. For Empty and TooLong no request is made, so shown isn't kept
    // and the caller must act on the verdict.
    if (text::Length(typed) > WordLimit()) return BoardVerdict::TooLong;
    const auto dto = GetDto<MsgBoradDto>();
    dto->userId = UserMgr::i().curVisitUserId();
    dto->content = CommonUtils::ReplaceWords(typed);
    dto->uiCallback = std::move(shown);
    GetLogic<MsgBoradLogic>().LeaveMsg(dto);
    return BoardVerdict::Go;
}

void MsgBoradMgr::Delete(const Ptr<MsgBoradData>& message, ParamDtoDelegate shown) {
    // Taken off the visited board at once, so the list can be redrawn without waiting. The request
    // below names the player's own id, so this is for use on the player's own board.
    DelData(message->id);
    const auto dto = GetDto<MsgBoradDto>();
    dto->userId = UserMgr::i().MyUserId();
    dto->id = message->id;
    dto->idx = message->realIndex;
    dto->uiCallback = std::move(shown);
    // Attached before the request goes out, so that a refusal finds the message to put back.
    // MessageDropped holds its own pointer, as the record no longer does.
    dto->Prepay(New<MessageDropped>(message));
    GetLogic<MsgBoradLogic>().DelMsg(dto);
}

// Unlike Delete, this removes nothing in advance, so there is nothing to give back on failure.
// ParseData empties the record when a CMD_CLEAR reply brings a board.
void MsgBoradMgr::Clear(ParamDtoDelegate shown) {
    const auto dto = GetDto<MsgBoradDto>();
    dto->uiCallback = std::move(shown);
    GetLogic<MsgBoradLogic>().ClearMsg(dto);
}

bool ForbidsMessagesFrom(const UserData& owner, bool isFriend) {
    // Friendship or an overruled robot lifts the ban before the type is considered.
    if (isFriend || owner.IsGuardRobotOverrude()) return false;
    // Relies on the order of GuardRobotType: Forbit_LevMsg and each type above it forbid messages.
    // A new type has to be placed on the right side of it. GiftUI::Open applies the same rule to
    // gifts.
    return owner.guardRobotType >= GuardRobotType::Forbit_LevMsg;
}

}  // namespace tamsel
