// Keeps passwords, tokens, receipts and identity numbers out of the log, which is uploaded.
#pragma once

#include <string>
#include <string_view>

namespace tamsel {

/// The line with "***" for the value of every secret key. It knows `"key":"value"` (also inside a JSON string),
/// `key=value` and `key : value`. A secret that is logged without its key cannot be recognised.
std::string MaskSecrets(std::string_view line);

}  // namespace tamsel
