/*
 * Turns the JSON of news and system messages into records, and records back into a table that can
 * be stored and parsed again. FreshNewsData::Parse lets the base read the common fields, then
 * decodes and splits the parameters, with extra work for two message ids. GetContent later puts
 * paramArr into the text that belongs to msgId, so Parse has to run first. paramStr keeps the
 * decoded parameters for ToLocalTable, whatever is done to paramArr.
 */
#include "social/AbstractRecordData.h"

#include "client/GameBridge.h"
#include "common/Coding.h"
#include "common/CommonUtils.h"
#include "common/DateTime.h"
#include "common/DebugTool.h"
#include "common/Format.h"
#include "common/Text.h"
#include "lang/LocalLang.h"
#include "social/MsgConst.h"
#include "social/RecordList.h"
#include "world/items/ItemMgr.h"
#include "world/user/UserConst.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {

// The record base

void AbstractRecordData::Parse(const JsonTable& table) {
    // An empty table leaves the record as it was.
    if (!table) return;
    id = table.Int(MsgConst::ID);
    type = table.Int(MsgConst::TYPE);
    publishTime = table.Text(MsgConst::GMT_CREATE);
    userData = ParseRecordUser(table);
}

JsonTable AbstractRecordData::ToLocalTable() const {
    JsonTable table = {{MsgConst::ID, id},
                       {MsgConst::TYPE, type},
                       {MsgConst::GMT_CREATE, publishTime},
                       {MsgConst::PARAM, paramStr.empty() ? std::string() : CommonUtils::Base64Encode(paramStr)}};
    if (userData) {
        table.Set(MsgConst::USER_ID, userData->userId);
        table.Set(MsgConst::NICK_NAME, CommonUtils::Base64Encode(userData->m_NickName));
        table.Set(MsgConst::HEAD_IMG, CommonUtils::URLEncode(userData->m_strHeadImg));
        table.Set(MsgConst::HEAD_IMG_VER, userData->m_nHeadImgVer);
    }
    return table;
}

std::string AbstractRecordData::DisplayPublishTime() const {
    return RecordTime(publishTime);
}

// News and system messages

void FreshNewsData::Parse(const JsonTable& table) {
    if (!table) return;
    AbstractRecordData::Parse(table);
    msgId = table.Text(MsgConst::MSG_ID);
    paramStr = table.Text(MsgConst::PARAM);
    DebugTool::Log("[FreshNewsData.Parse] {} param: {}", msgId, paramStr);
    paramArr.clear();
    if (!paramStr.empty()) {
        // An empty result counts as text that was not encoded, and the parameters are then used as
        // they came.
        if (std::string decoded = CommonUtils::Base64Decode(paramStr); !decoded.empty()) paramStr = std::move(decoded);
        paramArr = text::Split(paramStr, '|');
    }
    if (msgId == MsgConst::MSG_ID_10003) {
        if (const JsonTable user = table.Table(UserConst::DATA))
            if (Ptr<UserData> full = UserMgr::i().ParseUserData(user, false)) userData = std::move(full);
    } else if (msgId == MsgConst::MSG_ID_10022) {
        ReadPayment();
    }
}

void FreshNewsData::ReadPayment() {
    // A missing parameter reads as empty, so a short message does not reach past the end of
    // paramArr.
    const auto param = [this](std::size_t n) { return n < paramArr.size() ? paramArr[n] : std::string(); };
    const int what = CommonUtils::ParseInt(param(1)), currency = CommonUtils::ParseInt(param(3));
    std::string goods, amount;
    if (what == 2) {
        goods = param(2);
    } else if (what == 1) {
        if (const auto des = ItemMgr::i().GetItemDes(param(2))) goods = des->name;
    }
    if (currency == 2) amount = LocalLang::MiniGames::SOME_BONES(param(4));
    if (currency == 1) amount = LocalLang::MiniGames::SOME_GOLDS(param(4));
    // Rewritten to the three values that the text takes: "x|2|Hat|2|50" becomes x, Hat and the
    // wording for 50 bones. paramStr stays untouched, so a stored record still has all five when
    // it is parsed again.
    paramArr = {param(0), goods, amount};
    if (GameBridge::tsClient) GameBridge::tsClient->DispatchToMainThread([] { PaymentReported(); });
}

std::string FreshNewsData::GetContent() const {
    const std::string& text = LangMgr::GetMsgContent(msgId);
    if (text.empty()) return text;
    // The fourth parameter is read below, so a shorter message gives no text at all.
    if (msgId == MsgConst::MSG_ID_10010 && paramArr.size() < 4) return {};
    std::string content;
    try {
        // If the parameters do not fit the text and Format throws, the player sees the unfilled
        // text.
        content = CommonUtils::Format(text, paramArr);
    } catch (const std::exception&) {
        return text;
    }
    if (msgId != MsgConst::MSG_ID_10010) return content;
    content += LocalLang::SELECT_BIRTH_ALLOCATION() + "：";
    // 4 and 5 add their wording; another value leaves the label with nothing after it.
    const int priority = CommonUtils::ParseInt(paramArr[3]);
    if (priority == 4) content += LocalLang::THEIR_PRIORITY();
    if (priority == 5) content += LocalLang::OTHER_PRIORITY();
    return content;
}

JsonTable FreshNewsData::ToLocalTable() const {
    JsonTable table = AbstractRecordData::ToLocalTable();
    // Parse chooses its special cases and GetContent its text by this id, so a stored record needs
    // it.
    table.Set(MsgConst::MSG_ID, msgId);
    return table;
}

}  // namespace tamsel
