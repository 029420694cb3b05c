/*
 * Keeps the game's idea of the server's time and answers questions that depend on it or on the
 * server's switches. The clock starts from the device's time, is corrected by replies that carry a
 * time, and is moved on by ticks in between.
 */
#include "client/BaseData.h"

#include <utility>

#include "client/BaseConst.h"

namespace tamsel {

void BaseData::StartClock() {
    // A second call changes nothing.
    if (!gameStartDateTime.IsLeast()) return;
    gameStartDateTime = nowClientDateTime = DateTime::Now();
    nowServerDateTime = preServerDateTime = startServerDateTime = preChkDayServerDateTime = gameStartDateTime;
    nowServerTime = gameStartDateTime.ToString();
}

void BaseData::SetServerTime(const std::string& text) {
    const DateTime time = CommonUtils::DateParse(text);
    if (time.IsLeast()) return;  // every timer would jump by two thousand years
    preServerDateTime = std::exchange(nowServerDateTime, time);
    nowServerTime = text;
    nowClientDateTime = DateTime::Now();
    hasChangeServerTime = true;
    // Only the first time from the server replaces the device's time in these two.
    if (!std::exchange(initDateTime, true)) startServerDateTime = preChkDayServerDateTime = time;
}

void BaseData::TickServerClock() {
    // The first tick after a correction adds nothing: set to 12:00:00, the clock stays there for
    // one tick, then shows 12:00:01.
    if (!std::exchange(hasChangeServerTime, false)) nowServerDateTime = nowServerDateTime.AddSeconds(1);
}

bool BaseData::IsBetween(const std::string& start, const std::string& end) {
    // Both ends count as inside.
    return nowServerDateTime >= CommonUtils::DateParse(start) && nowServerDateTime <= CommonUtils::DateParse(end);
}

bool BaseData::IsActBn() {
    return !actBnStartTime.empty() && !actBnEndTime.empty() && IsBetween(actBnStartTime, actBnEndTime);
}

bool BaseData::IsShowActTime() {
    const int days = (CommonUtils::DateParse(actStartTime) - nowServerDateTime).Days();
    return days >= 0 && days <= 3;
}

bool BaseData::IsSnowing() {
    return weather == BaseConst::WEATHER_SNOWING;
}
bool BaseData::IsRaining() {
    return weather == BaseConst::WEATHER_RAINING;
}
bool BaseData::IsCloudy() {
    return weather == BaseConst::WEATHER_CLOUDY;
}

bool BaseData::FreeBoneVisible(int cbCnt) {
    return IsChartboostOpen() && cbCnt < chartboostMaxCntUserid && cbCntDevice < chartboostMaxCntDevice;
}

}  // namespace tamsel
