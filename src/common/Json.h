// JSON text to values and back.
#pragma once

#include "common/Value.h"

namespace tamsel::Json {

/// Deeper nesting is refused, since values are written and freed by recursion.
inline constexpr int MaxDepth = 64;

/// The value of a JSON text, with every number as the text it was written in. Nothing if it is not JSON.
Value Decode(std::string_view text);

/// The JSON text of a value, in ASCII. A stored object is written as null.
std::string Encode(const Value& value);

}  // namespace tamsel::Json
