// Between UTF-8, in which all text is kept, and the characters that limits and carets count.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Every malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace engine
