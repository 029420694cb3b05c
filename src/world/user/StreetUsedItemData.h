// One part of a house's outside, such as its door or its fence, and until when it is rented.
#pragma once

#include <string>

#include "common/Value.h"

namespace tamsel {

struct StreetUsedItemData {
    /// A part that is missing or has expired gives way to `dftItemId`.
    void Parse(const JsonTable& table, std::string_view dftItemId);
    JsonTable ToTable() const { return {{"item_id", itemId}, {"expire", expire}}; }

    std::string itemId;
    std::string expire;
};

}  // namespace tamsel
