/*
 * Translates blessing ids between hexadecimal text and numbers, leaving the decoding of stage and
 * type to the numeric overloads.
 */
#include "world/items/ItemConstants.h"

#include <algorithm>
#include <charconv>

#include "common/CommonUtils.h"
#include "common/Engine.h"

namespace tamsel::ItemConstants {
namespace {

constexpr int FirstBlessing = 0x21200000;

int ParseId(std::string_view id) {
    const std::string digits = text::Trim(id);
    const char* const end = digits.data() + digits.size();
    unsigned value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, value, 16);
    // Empty text fails for want of digits, and "12x" because reading stops before the end.
    if (error != std::errc() || stop != end) throw Error("\"{}\" is no item id", id);
    return static_cast<int>(value);
}

}  // namespace

int GetBlessingStageById(std::string_view id) {
    return GetBlessingStageById(ParseId(id));
}

int GetBlessingTypeById(std::string_view id) {
    return GetBlessingTypeById(ParseId(id));
}

std::string GetBlessingId(int blessingType, int stage) {
    // Stage 2 of type 3, if the maximum allows it, gives 0x21202003; higher stages are lowered to
    // the maximum.
    return CommonUtils::Int162String(FirstBlessing + (std::min(stage, BLESSING_MAX_STAGE) << 12) + blessingType);
}

}  // namespace tamsel::ItemConstants
