// The play-time limit for minors. The count is kept in the preferences, so a restart does not reset it.
#include "game/PlayTime.h"

#include <algorithm>

#include "client/BaseData.h"
#include "client/GameBridge.h"
#include "engine/device/Device.h"
#include "game/GlobalParameters.h"
#include "game/Root.h"
#include "lang/LocalLang.h"
#include "ui/TipMgr.h"
#include "world/platform/TsPlat.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr float TIP_60_MIN = 60, TIP_180_MIN = 180, TIP_300_MIN = 300;
constexpr float OFF_LINE_MIN = 300;  ///< A rest as long as this begins a new count.
/// Checks come every minute, or every ten in the background: a longer gap is time away from the game.
constexpr float LONGEST_CHECK_GAP = 15;

constexpr char StartTime[] = "cmStartTime", LastTime[] = "cmLastTime";
constexpr char OnlineMin[] = "cmOnlineMin", OfflineMin[] = "cmOfflineMin";

float onlineTime = 0;
bool alert60 = false, alert180 = false, alert300 = false;

std::string Own(const char* prefix) {
    return prefix + UserMgr::i().strMyUserId();
}

DateTime StoredTime(const char* prefix) {
    return CommonUtils::DateParse(Device::Prefs().GetString(Own(prefix)));
}

float MinutesSince(DateTime time) {
    return static_cast<float>((BaseData::nowServerDateTime - time).TotalMinutes());
}

void OnClickCMOK() {
    TsPlat::CallNativeJSON("openFcm");
}

void ShowWarning(bool& shown, bool once, TextKey text) {
    if (!std::exchange(shown, true) || !once) TipMgr::i().Alert(text, OnClickCMOK);
}

}  // namespace

void CallFunctions::CmCheck() {
    if (!GlobalParameters::cmFlag || !GameBridge::tsClient->isEnterGame) return;
    Preferences& prefs = Device::Prefs();
    const DateTime now = BaseData::nowServerDateTime;
    const DateTime start = StoredTime(StartTime), last = StoredTime(LastTime);
    // The whole date: the same day of another month is another day.
    const bool today = !start.IsLeast() && !last.IsLeast() && start.Date() == now.Date();
    const float played = today ? std::max(0.f, MinutesSince(last)) : 0;
    const bool away = played > LONGEST_CHECK_GAP;  // the game was closed, which is no play
    if (away) CalcOfflineTime();
    if (today && prefs.GetFloat(Own(OfflineMin)) < OFF_LINE_MIN) {
        onlineTime = prefs.GetFloat(Own(OnlineMin)) + (away ? 0 : played);
    } else {
        onlineTime = 0;
        prefs.SetString(Own(StartTime), now.ToString());
        prefs.SetFloat(Own(OfflineMin), 0);
    }
    prefs.SetString(Own(LastTime), now.ToString());
    prefs.SetFloat(Own(OnlineMin), onlineTime);
    TipFCM(true);
}

void CallFunctions::TipFCM(bool once) {
    if (!GlobalParameters::cmFlag || !Root::HasFocus()) return;
    // The first and the last key are named the wrong way round, and worded by these thresholds.
    if (onlineTime > TIP_300_MIN)
        ShowWarning(alert300, once, LocalLang::ONLINE_MORE_1_HOUR);
    else if (onlineTime > TIP_180_MIN)
        ShowWarning(alert180, once, LocalLang::ONLINE_MORE_3_HOUR);
    else if (onlineTime > TIP_60_MIN)
        ShowWarning(alert60, true, LocalLang::ONLINE_MORE_5_HOUR);
}

float CallFunctions::OffRate() {
    if (!GlobalParameters::cmFlag || onlineTime <= TIP_180_MIN) return 1;
    return onlineTime > TIP_300_MIN ? 0 : 0.5f;
}

float CallFunctions::GetOnlineTime() {
    return onlineTime;
}

void CallFunctions::CalcOfflineTime() {
    const DateTime last = StoredTime(LastTime);
    if (!GlobalParameters::cmFlag || last.IsLeast()) return;
    Device::Prefs().SetFloat(Own(OfflineMin), Device::Prefs().GetFloat(Own(OfflineMin)) + MinutesSince(last));
}

}  // namespace tamsel
