#include "common/Format.h"

#include <charconv>
#include <cmath>

#include "engine/core/Log.h"

namespace tamsel::CommonUtils {

std::string Format(std::string_view str, const std::vector<std::string>& paramArr) {
    std::string filled;
    std::string_view rest = str;
    for (size_t brace; (brace = rest.find_first_of("{}")) != rest.npos;) {
        filled += rest.substr(0, brace);
        rest.remove_prefix(brace);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            filled += rest.front();
            rest.remove_prefix(2);
            continue;
        }
        size_t index = 0;
        const auto [end, error] = std::from_chars(rest.data() + 1, rest.data() + rest.size(), index);
        const size_t close = end - rest.data();
        if (rest.front() != '{' || error != std::errc() || !rest.substr(close).starts_with('}'))
            throw engine::Error("\"{}\" has a brace that is no placeholder", str);
        if (index >= paramArr.size()) throw engine::Error("\"{}\" was given only {} values", str, paramArr.size());
        filled += paramArr[index];
        rest.remove_prefix(close + 1);
    }
    return filled.append(rest);
}

namespace {

/// A number of hundredths, not negative, with its thousands in groups and no trailing nought after the point.
/// The whole part is left out when it is nought, unless `keepNought`.
std::string GroupedHundredths(double hundredths, bool keepNought) {
    const std::string digits = fmt::format("{:03.0f}", hundredths);
    std::string whole = digits.substr(0, digits.size() - 2);
    if (whole == "0" && !keepNought) whole.clear();
    for (auto at = std::ssize(whole) - 3; at > 0; at -= 3) whole.insert(at, ",");
    std::string fraction = "." + digits.substr(digits.size() - 2);
    fraction.erase(fraction.find_last_not_of(".0") + 1);
    return whole + fraction;
}

}  // namespace

std::string Format(float val) {
    if (!std::isfinite(val)) return TextOf(val);
    // Going through the seven digits that a float holds makes 1.005 round up, as it reads.
    const double hundredths = std::round(std::stod(fmt::format("{:.6e}", std::abs(val))) * 100 + 1e-6);
    if (hundredths == 0) return {};
    return (val < 0 ? "-" : "") + GroupedHundredths(hundredths, false);
}

std::string MoneyText(double amount) {
    if (!std::isfinite(amount)) return TextOf(amount);
    const double hundredths = std::round(std::abs(amount) * 100);
    return (amount < 0 && hundredths > 0 ? "-" : "") + GroupedHundredths(hundredths, true);
}

}  // namespace tamsel::CommonUtils
