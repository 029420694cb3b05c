/*
 * Reads the parts that dated records about other players have in common: their writer, the time as
 * shown, and whether a list is due for another request.
 */
#include "social/RecordList.h"

#include "common/Coding.h"
#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "social/MsgConst.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {

Ptr<UserData> ParseRecordUser(const JsonTable& table) {
    Ptr<UserData> user = UserMgr::i().ParseUserData(table, false);
    if (!user) return user;
    // The picture's text comes URL-coded in the table and is kept decoded.
    user->m_strHeadImg = CommonUtils::URLDecode(table.Text(MsgConst::HEAD_IMG));
    user->m_nHeadImgVer = table.Int(MsgConst::HEAD_IMG_VER);
    user->m_nGender = table.Int(MsgConst::USER_GENDER);
    return user;
}

std::string RecordTime(const std::string& publishTime) {
    if (publishTime.empty()) return publishTime;
    DateTime time = CommonUtils::DateParse(publishTime);
    // Taking the present moment also makes it today's, so such a record shows a time without a
    // date.
    if (time.IsLeast()) time = DateTime::Now();
    const bool today = CommonUtils::IsSameDay(time, DateTime::Now());
    return time.ToString(today ? CommonUtils::DATE_FORMAT_HH_MM_SS : CommonUtils::DATE_FORMAT_SPLIT_YYMMDD_HHMMSS);
}

bool RecordStale(DateTime lastFreshTime, int interval) {
    // Settled first, since the time since the least date would say nothing about a refresh.
    if (lastFreshTime.IsLeast()) return true;
    const int minutes = (DateTime::Now() - lastFreshTime).Minutes();
    DebugTool::Log("[RecordStale] minutes: {}", minutes);
    return minutes > interval;
}

}  // namespace tamsel
