// Local dates and times, as the servers and the cache files write them.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace tamsel {

/// The time between two dates, in ticks of 100 nanoseconds.
struct TimeSpan {
    static constexpr std::int64_t Second = 10'000'000, Minute = 60 * Second, Hour = 60 * Minute, Day = 24 * Hour;

    std::int64_t ticks = 0;

    /// Both keep to the millisecond, and to the ten thousand years that a date can span.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    double TotalSeconds() const { return static_cast<double>(ticks) / Second; }
    double TotalMinutes() const { return static_cast<double>(ticks) / Minute; }
    double TotalHours() const { return static_cast<double>(ticks) / Hour; }
    double TotalDays() const { return static_cast<double>(ticks) / Day; }

    // The parts that a count-down shows.
    int Days() const { return static_cast<int>(ticks / Day); }
    int Hours() const { return static_cast<int>(ticks / Hour % 24); }
    int Minutes() const { return static_cast<int>(ticks / Minute % 60); }
    int Seconds() const { return static_cast<int>(ticks / Second % 60); }

    auto operator<=>(const TimeSpan&) const = default;
};

/// A reading of the local wall clock. The default is the least date, 1 January of the year 1, which means "no date".
class DateTime {
public:
    DateTime() = default;
    /// Parts that name no real moment give the least date.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// The device's clock. Game rules follow the server's.
    static DateTime Now();
    static int DaysInMonth(int year, int month);

    bool IsLeast() const { return ticks == 0; }
    std::int64_t Ticks() const { return ticks; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeSpan{ticks}.Hours(); }
    int Minute() const { return TimeSpan{ticks}.Minutes(); }
    int Second() const { return TimeSpan{ticks}.Seconds(); }
    /// Sunday is 0.
    int DayOfWeek() const { return (TimeSpan{ticks}.Days() + 1) % 7; }
    /// 1 January is 1.
    int DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }
    /// The midnight at which this day began.
    DateTime Date() const { return *this - TimeSpan{ticks % TimeSpan::Day}; }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    /// Stays within the years 1 to 9999.
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + TimeSpan{-span.ticks}; }
    TimeSpan operator-(DateTime earlier) const { return {ticks - earlier.ticks}; }
    auto operator<=>(const DateTime&) const = default;

    /// The pattern's letters are y, M, d, H, m and s; a doubled one pads with zeros, and "yy" drops the century.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

private:
    std::int64_t ticks = 0;
};

namespace CommonUtils {

inline constexpr char DATE_FORMAT_YYYYMMDD[] = "yyyyMMdd";
inline constexpr char DATE_FORMAT_YYYY_MM_DD[] = "yyyy-MM-dd";
inline constexpr char DATE_FORMAT_YYYY_MM_DD_HHMMSS[] = "yyyy-MM-dd HH:mm:ss";
inline constexpr char DATE_FORMAT_SPLIT_YYMMDD_HHMMSS[] = "yy/MM/dd HH:mm:ss";
inline constexpr char DATE_FORMAT_YY_MM_DD[] = "yy-MM-dd";
inline constexpr char DATE_FORMAT_HH_MM_SS[] = "HH:mm:ss";

/// Reads year, month and day, parted by "-", "/" or ".", and then a time if there is one. A time alone is today's.
/// Anything else gives the least date.
DateTime DateParse(std::string_view date);

inline std::string GetFormatDate(DateTime date, std::string_view format) {
    return date.ToString(format);
}
inline bool IsSameDay(DateTime src, DateTime dest) {
    return src.Date() == dest.Date();
}

/// The stamp of a log line.
inline std::string Datetime() {
    return DateTime::Now().ToString();
}

/// Whether it is between 07:00 and 17:59.
bool IsDay();

/// A message's time as the player sees it: without the date if it is today's.
std::string GetDisplayTime(std::string_view publishTime);

}  // namespace CommonUtils
}  // namespace tamsel
