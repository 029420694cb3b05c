/*
 * Reads loosely typed members: Long accepts numbers, booleans and numeric text, Int narrows its
 * result to 32 bits, and Text passes whatever is neither string nor null through Dump.
 */
#include "sandbox/core/Json.h"

#include <limits>

#include "sandbox/core/Coding.h"

template class nlohmann::basic_json<sandbox::JsonMembers>;

namespace sandbox {
namespace {

int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// A stored 2.9 yields 2 and true yields 1; null, arrays, objects and text that does not parse
// yield the fallback.
std::int64_t Long(const Json& object, std::string_view key, std::int64_t fallback) {
    const auto found = object.find(key);
    if (found == object.end()) return fallback;
    if (found->is_number()) return found->get<std::int64_t>();
    if (found->is_boolean()) return found->get<bool>();
    return found->is_string() ? ParseLong(found->get_ref<const std::string&>()).value_or(fallback) : fallback;
}

int Int(const Json& object, std::string_view key, int fallback) {
    return Saturate(Long(object, key, fallback));
}

std::string Text(const Json& object, std::string_view key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return {};
    return found->is_string() ? found->get<std::string>() : Dump(*found);
}

int Add(Json& object, std::string_view key, std::int64_t amount) {
    // Both operands are clamped first, so the 64-bit sum cannot overflow: 2147483647 plus 5 is cut
    // back to 2147483647.
    const int sum = Saturate(std::int64_t{Int(object, key)} + Saturate(amount));
    object[key] = sum;
    return sum;
}

std::string Dump(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace sandbox
