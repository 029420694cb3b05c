#include "common/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "common/CommonUtils.h"
#include "engine/core/Time.h"

namespace tamsel {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;
constexpr chrono::sys_days EndDay = chrono::year(10000) / 1 / 1;
constexpr std::int64_t MaxTicks = (EndDay - FirstDay).count() * TimeSpan::Day - 1;
constexpr std::int64_t Millisecond = TimeSpan::Second / 1000;

chrono::year_month_day CalendarDay(std::int64_t ticks) {
    return FirstDay + chrono::days(ticks / TimeSpan::Day);
}

bool Within(int value, int low, int high) {
    return value >= low && value <= high;
}

/// The numbers between the separators; none if any piece is not a number.
std::vector<int> Numbers(std::string_view text, char separator) {
    std::vector<int> numbers;
    for (const std::string& piece : text::Split(text, separator)) {
        const std::optional<int> number = CommonUtils::TryParse<int>(piece);
        if (!number) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

std::vector<int> DayParts(std::string day) {
    if (day.empty()) day = DateTime::Now().ToString(CommonUtils::DATE_FORMAT_YYYY_MM_DD);
    std::ranges::replace_if(
        day, [](char c) { return c == '/' || c == '.'; }, '-');
    return Numbers(day, '-');
}

std::vector<int> TimeParts(std::string_view time) {
    std::vector<int> parts = Numbers(time.substr(0, time.find('.')), ':');  // without a fraction of a second
    if (parts.size() == 2) parts.push_back(0);
    return parts;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr double Longest = MaxTicks / Second;
    return {std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds, -Longest, Longest) * 1000) * Millisecond};
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    if (!Within(day, 1, DaysInMonth(year, month))) return;
    if (!Within(hour, 0, 23) || !Within(minute, 0, 59) || !Within(second, 0, 59)) return;
    const std::int64_t days = (chrono::sys_days(chrono::year(year) / month / day) - FirstDay).count();
    ticks = days * TimeSpan::Day + hour * TimeSpan::Hour + minute * TimeSpan::Minute + second * TimeSpan::Second;
}

DateTime DateTime::Now() {
    const std::int64_t dateMs = engine::Time::DateMs();
    const std::time_t seconds = dateMs / 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    return DateTime(1970, 1, 1) + TimeSpan{dateMs * Millisecond + local.tm_gmtoff * TimeSpan::Second};
}

int DateTime::DaysInMonth(int year, int month) {
    if (!Within(year, 1, 9999) || !Within(month, 1, 12)) return 0;
    return static_cast<unsigned>((chrono::year(year) / month / chrono::last).day());
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(ticks).year());
}
int DateTime::Month() const {
    return static_cast<unsigned>(CalendarDay(ticks).month());
}
int DateTime::Day() const {
    return static_cast<unsigned>(CalendarDay(ticks).day());
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime sum;
    sum.ticks = ticks + std::clamp(span.ticks, -ticks, MaxTicks - ticks);
    return sum;
}

std::string DateTime::ToString(std::string_view pattern) const {
    constexpr std::string_view Letters = "yMdHms";
    constexpr int TickDigits = 7;  ///< A second has 10^7 ticks.
    const int parts[] = {Year(), Month(), Day(), Hour(), Minute(), Second()};
    std::string written;
    while (!pattern.empty()) {
        const char letter = pattern.front();
        const size_t width = std::min(pattern.find_first_not_of(letter), pattern.size());
        if (letter == 'f' && width <= TickDigits) {
            // The first digits of the fraction of the second, cut rather than rounded.
            std::int64_t cut = 1;
            for (size_t digit = width; digit < TickDigits; ++digit) cut *= 10;
            written += fmt::format("{:0{}}", ticks % TimeSpan::Second / cut, width);
        } else if (const size_t part = Letters.find(letter); part == Letters.npos)
            written.append(width, letter);
        else
            written += fmt::format("{:0{}}", letter == 'y' && width <= 2 ? Year() % 100 : parts[part], width);
        pattern.remove_prefix(width);
    }
    return written;
}

DateTime CommonUtils::DateParse(std::string_view date) {
    std::string written = text::Trim(date);
    if (written.empty()) return {};
    if (written.find_first_of(" T") == written.npos)
        written = text::Contains(written, ":") ? " " + written : written + " 0:0";

    const size_t gap = written.find_first_of(" T");
    const std::vector<int> day = DayParts(written.substr(0, gap));
    const std::vector<int> time = TimeParts(written.substr(gap + 1));
    if (day.size() != 3 || time.size() != 3) return {};
    return DateTime(day[0], day[1], day[2], time[0], time[1], time[2]);
}

bool CommonUtils::IsDay() {
    return Within(DateTime::Now().Hour(), 7, 17);
}

std::string CommonUtils::GetDisplayTime(std::string_view publishTime) {
    if (publishTime.empty()) return {};
    const DateTime time = DateParse(publishTime);
    return time.ToString(IsSameDay(time, DateTime::Now()) ? DATE_FORMAT_HH_MM_SS : DATE_FORMAT_SPLIT_YYMMDD_HHMMSS);
}

}  // namespace tamsel
