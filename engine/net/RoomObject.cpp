/*
 * Looks keys up by linear search in a vector, which preserves their order and makes equality
 * depend on it: a then b differs from b then a.
 */
#include "engine/net/RoomObject.h"

#include <algorithm>

namespace engine {

RoomObject& RoomObject::Put(std::string key, RoomValue value) {
    if (auto found = std::ranges::find(entries, key, &RoomEntry::key); found != entries.end())
        found->value = std::move(value);
    else
        entries.push_back({std::move(key), std::move(value)});
    return *this;
}

// The pointer holds only until the next Put, which may reallocate the entries.
const RoomValue* RoomObject::Find(std::string_view key) const {
    const auto found = std::ranges::find(entries, key, &RoomEntry::key);
    return found == entries.end() ? nullptr : &found->value;
}

bool RoomObject::operator==(const RoomObject& other) const {
    return entries == other.entries;
}

bool RoomValue::operator==(const RoomValue& other) const {
    // Compares as plain variants; using == on the RoomValues themselves would call this operator
    // again without end.
    return Variant() == other.Variant();
}

}  // namespace engine
