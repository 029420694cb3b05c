// The server's clock, and the switches of the handshake. Both outlast a logout.
#pragma once

#include <string>

#include "common/DateTime.h"

namespace tamsel {

class BaseData {
public:
    int userId = 0, tUserId = 0;

    // The clock

    /// Until a reply has told the time, the device's stands in. Only the first call counts.
    static void StartClock();
    static void SetServerTime(const std::string& text);
    /// For the root object, once a second. The tick right after a reply is skipped, so the clock never runs ahead.
    static void TickServerClock();

    static inline std::string nowServerTime;  ///< As the last reply wrote it.
    static inline DateTime nowServerDateTime, preServerDateTime, startServerDateTime;
    static inline DateTime preChkDayServerDateTime;  ///< When the change of day was last looked for.
    static inline DateTime nowClientDateTime;        ///< The device's time at the last reply.
    static inline DateTime gameStartDateTime;
    static inline bool initDateTime = false, hasChangeServerTime = false;

    // Versions that are parts of file names; the handshake takes only plain ones.

    static inline std::string curRootVer;
    static inline std::string clientRwPathVer = "20150403";
    static inline std::string clientNativeVer = "1", clientNativeGGVer = "1";

    // Activities and weather

    static bool IsActTime() { return IsBetween(actStartTime, actEndTime); }
    static bool IsActSpring() { return IsBetween(actSpringStartTime, actSpringEndTime); }
    static bool IsActSnowing() { return IsBetween(actSnowStartTime, actSnowEndTime); }
    static bool IsActBn();
    /// Whether the activity starts within three days.
    static bool IsShowActTime();
    static bool IsSnowing();
    static bool IsRaining();
    static bool IsCloudy();

    static inline std::string actStartTime, actEndTime;
    static inline std::string actSpringStartTime, actSpringEndTime;
    static inline std::string actBnStartTime, actBnEndTime;  ///< The new-year greeting.
    static inline std::string actSnowStartTime, actSnowEndTime;
    static inline int weather = 0;

    // Offers, payment and advertising

    static bool IsTelecomOpen() { return telecomOpen == 0; }
    static bool IsUnicomOpen() { return unicomOpen == 0; }
    static bool IsMobileOpen() { return mobileOpen == 0; }
    static bool IsShowAD() { return showAD == 1; }
    static bool IsChartboostOpen() { return chartboostOpen == 1; }
    /// Whether a player who has watched `cbCnt` videos may earn bones with another.
    static bool FreeBoneVisible(int cbCnt);
    static bool IsOpenPay() { return openPay == 1; }
    static bool IsIphonePayClose() { return iphonePayClose == 1; }
    static bool IsCheckIPPay() { return checkIpPay == 1; }
    static bool IsPlatOpenBind() { return platOpenBind == 1; }

    static inline bool isFirstPayDouble = false, isBoneNDay = false, isStar5 = false, isGiftPackage = false;
    static inline bool isIgnoreOnline = false;
    static inline int telecomOpen = 0, unicomOpen = 0, mobileOpen = 0;
    static inline int showAD = 0;
    static inline std::string adDwonURL, adIMGURL;
    static inline int chartboostOpen = 0, chartboostMaxCntDevice = 0, chartboostMaxCntUserid = 0, cbCntDevice = 0;
    static inline int openPay = 0, iphonePayClose = 2, checkIpPay = 0;
    static inline int ipLoginDays = 0, ipLoginCnt = 0, needIPLoginDays = 0, needIPLoginCnt = 0;
    static inline int platOpenBind = 0;

    // The room server

    static inline std::string parkIP;
    static inline int parkPort = 0;

private:
    static bool IsBetween(const std::string& start, const std::string& end);
};

}  // namespace tamsel
