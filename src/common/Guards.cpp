/*
 * Checks or escapes outside text by where it will end up: paths and names are judged piece by
 * piece, links are put to the engine, and typed words are escaped. The functions keep no state and
 * do not call each other.
 */
#include "common/Guards.h"

#include <algorithm>

#include "common/CommonUtils.h"
#include "engine/device/Device.h"
#include "engine/text/TextLayout.h"

namespace tamsel {
namespace {

constexpr size_t MaxNameBytes = 200;  // leaves room for a version and a temporary suffix in a file name

/// Backslashes and colons are separators on other systems.
bool IsSafeStep(std::string_view step) {
    // The limit holds for one step, not for the whole path. As `unsigned char`, the bytes of UTF-8
    // letters count as 128 and up; as signed ones they could be negative and be refused as control
    // characters.
    return step != ".." && step.size() <= MaxNameBytes &&
           std::ranges::none_of(step, [](unsigned char c) { return c < ' ' || c == '\\' || c == ':'; });
}

}  // namespace

std::optional<std::string> ConfinedPath(std::string_view folder, std::string_view relative) {
    std::vector<std::string> steps = text::Split(relative, '/');
    // Must come before the check for no steps: "/a//./b/" leaves "a" and "b", while "/" or "./"
    // leaves none and is refused.
    std::erase_if(steps, [](const std::string& step) { return step.empty() || step == "."; });
    if (folder.empty() || steps.empty() || !std::ranges::all_of(steps, IsSafeStep)) return std::nullopt;
    return fmt::format("{}{}{}{}", folder, folder.ends_with('/') ? "" : "/", fmt::join(steps, "/"),
                       relative.ends_with('/') ? "/" : "");
}

bool IsPlainName(std::string_view name) {
    const auto isPlain = [](char c) { return CommonUtils::IsLetterOrNum(c) || c == '_' || c == '-'; };
    // An empty piece means a point at an end or two in a row, so "a.b" passes, while ".a" and
    // "a..b" do not.
    return name.size() <= MaxNameBytes && std::ranges::all_of(text::Split(name, '.'), [&](const std::string& piece) {
               return !piece.empty() && std::ranges::all_of(piece, isPlain);
           });
}

bool IsWebLink(std::string_view link) {
    return engine::Device::IsWebLink(link);
}

std::string LiteralText(std::string_view typed) {
    return engine::EscapeMarkup(typed);
}

std::string LiteralHtml(std::string_view typed) {
    std::string html;
    // One pass over the input, so the "&" of an escape just written is not escaped again.
    for (const char c : typed) {
        switch (c) {
            case '&': html += "&amp;"; break;
            case '<': html += "&lt;"; break;
            case '>': html += "&gt;"; break;
            case '"': html += "&quot;"; break;
            case '\'': html += "&#39;"; break;
            default: html += c;
        }
    }
    return html;
}

}  // namespace tamsel
