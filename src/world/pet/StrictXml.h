// Reads the numbers without which a row of the pet tables makes no sense.
#pragma once

#include "common/CommonUtils.h"
#include "common/Xml.h"
#include "engine/core/Log.h"

namespace tamsel {

/// Throws if the text is not a number.
template <class T = int>
T StrictNumber(std::string_view text) {
    if (const auto number = CommonUtils::TryParse<T>(text)) return *number;
    throw engine::Error("\"{}\" is not a number", text);
}

/// A missing attribute is 0.
inline int StrictInt(const XmlRow& row, std::string_view name) {
    return StrictNumber(row.Text(name, "0"));
}

}  // namespace tamsel
