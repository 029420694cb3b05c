// Reads the two form encodings and the cookie header.
#pragma once

#include <string_view>

#include "sandbox/core/Request.h"

namespace sandbox {

/// The fields, the wire form and the upload of a posted body; nothing if it is no form.
std::optional<Incoming> ParseForm(std::string_view contentType, std::string_view body);

/// Escaped name=value pairs: a URL-encoded body with '&' between them, a cookie header with ';'.
Fields ParsePairs(std::string_view text, char separator);

}  // namespace sandbox
