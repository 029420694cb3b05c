// The four guards for whatever comes from a server or from another player: paths, resource names, links and texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tamsel {

/// `relative` inside `folder`, or nothing if it would lead out of it, or name the folder itself.
/// A leading "/" counts from the folder. A trailing "/" is kept.
std::optional<std::string> ConfinedPath(std::string_view folder, std::string_view relative);

/// Whether a name may be joined to a resource path or a file name: letters, digits, "_", "-" and single inner points.
bool IsPlainName(std::string_view name);

/// Whether an address is http(s), the only kind that is fetched or opened. `engine::Device::OpenLink` opens one.
bool IsWebLink(std::string_view link);

/// A player's words, made safe to splice into the text of a label that reads mark-up.
/// As a format they need no guard: pass them as a value, never as the pattern.
std::string LiteralText(std::string_view typed);

/// The same for the HTML subset of chat and notices.
std::string LiteralHtml(std::string_view typed);

}  // namespace tamsel
