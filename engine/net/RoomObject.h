// The typed key-value object that room-server requests and responses carry.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

struct RoomValue;
struct RoomEntry;
using RoomArray = std::vector<RoomValue>;
using RoomBytes = std::vector<std::uint8_t>;

/// Keys keep the order in which they were first put.
class RoomObject {
public:
    /// Replaces the value of a key that is there already.
    RoomObject& Put(std::string key, RoomValue value);
    const RoomValue* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }

    /// The value if it is a `T`, else `fallback`.
    template <class T>
    T Get(std::string_view key, T fallback = {}) const;

    const std::vector<RoomEntry>& Entries() const { return entries; }
    bool operator==(const RoomObject&) const;

private:
    std::vector<RoomEntry> entries;
};

/// A received whole number is an int32_t whenever it fits one.
struct RoomValue : std::variant<std::monostate, bool, std::int32_t, std::int64_t, double, std::string, RoomBytes,
                                RoomArray, RoomObject> {
    using variant::variant;

    /// For std::visit.
    const variant& Variant() const { return *this; }
    bool operator==(const RoomValue& other) const;
};

struct RoomEntry {
    std::string key;
    RoomValue value;

    bool operator==(const RoomEntry&) const = default;
};

template <class T>
T RoomObject::Get(std::string_view key, T fallback) const {
    const RoomValue* value = Find(key);
    const T* typed = value ? std::get_if<T>(&value->Variant()) : nullptr;
    return typed ? *typed : fallback;
}

}  // namespace engine
