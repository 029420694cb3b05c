// The dynamic values of requests, replies and cache files, and the typed reads that make them all read alike.
#pragma once

#include <fmt/format.h>

#include <any>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/DateTime.h"
#include "common/Text.h"
#include "engine/core/Math.h"

namespace tamsel {

class JsonList;
class JsonTable;

/// Nothing, a text, a flag, a number, bytes, a table, a list, or an object that its owner stored.
/// A number decoded from JSON is held as its text.
class Value {
public:
    Value(std::nullptr_t = nullptr) {}
    Value(const char* text);
    Value(std::string text);
    Value(std::string_view text);
    Value(std::same_as<bool> auto flag) : held(flag) {}  // a template, so that no pointer turns into a flag
    Value(int number);
    Value(unsigned number);
    Value(std::int64_t number);
    Value(std::uint64_t number);
    Value(float number);
    Value(double number);
    Value(Bytes bytes);
    Value(JsonTable table);
    Value(JsonList list);
    template <class Enum>
    requires std::is_enum_v<Enum> Value(Enum value) : Value(static_cast<int>(value)) {}

    /// Holds an object of any other type, for `As<T>()` to give back. It never travels.
    static Value Object(std::any object);

    bool IsNull() const { return !held.has_value(); }

    /// The held value if it is exactly a `T`, else null.
    template <class T>
    const T* If() const {
        return std::any_cast<T>(&held);
    }

    /// The value as a `T`, or `fallback` when there is none. Callers rely on how unreadable values differ:
    /// - `int` and `uint64_t` give 0 and log; `int64_t` and `float` give `fallback`;
    /// - `bool` is true for true and "1" only;
    /// - a text, a date and a vector give their zero value, and a typed number is no text;
    /// - a table and a list give `fallback` and log.
    template <class T>
    T As(T fallback = Zero<T>()) const {
        return IsNull() ? fallback : Read(std::move(fallback));
    }

    int Int() const { return As<int>(); }
    std::string Text() const { return As<std::string>(); }

    /// The text form of any value: decimal digits for a number, "True" or "False" for a flag, "" for nothing.
    std::string ToString() const;

    /// Plain values are equal by type and content, tables and lists by identity, and stored objects never.
    bool operator==(const Value& other) const;

    /// What a read gives when its caller names no fallback.
    template <class T>
    static T Zero() {
        if constexpr (std::same_as<T, JsonTable> || std::same_as<T, JsonList>)
            return T(nullptr);
        else
            return T();
    }

private:
    int Read(int fallback) const;
    std::int64_t Read(std::int64_t fallback) const;
    std::uint64_t Read(std::uint64_t fallback) const;
    float Read(float fallback) const;
    bool Read(bool fallback) const;
    std::string Read(std::string fallback) const;
    DateTime Read(DateTime fallback) const;
    engine::Vec3 Read(engine::Vec3 fallback) const;
    JsonTable Read(JsonTable fallback) const;
    JsonList Read(JsonList fallback) const;
    template <class T>
    T Read(T fallback) const {
        const T* object = If<T>();
        return object ? *object : fallback;
    }

    std::any held;
};

/// A list of values. Copies share their elements.
/// A list that a read did not find is absent: it tests false and reads as empty.
class JsonList {
public:
    JsonList();
    JsonList(std::nullptr_t) {}
    static JsonList Of(std::initializer_list<Value> values) { return From(values); }
    static JsonList From(const auto& range) {
        JsonList list;
        for (const auto& element : range) list.Add(element);
        return list;
    }

    explicit operator bool() const { return items != nullptr; }
    bool operator==(const JsonList&) const = default;

    int Count() const;
    bool IsEmpty() const { return Count() == 0; }

    /// The element, or nothing if there is none at `index`.
    Value operator[](int index) const;
    const Value* begin() const;
    const Value* end() const;

    /// The elements that are tables.
    std::vector<JsonTable> Tables() const;

    void Add(Value value);
    void RemoveAt(int index);
    void Clear();

private:
    std::shared_ptr<std::vector<Value>> items;
};

/// Values by key, in the order of their insertion. Copies share their entries.
/// A table that a read did not find is absent: it tests false and reads as empty, so reads can be chained.
///
///     for (const JsonTable& pet : json.Recd().Table("user_data").Rows("pets")) Add(pet.Int("id"), pet.Text("name"));
class JsonTable {
public:
    using Entry = std::pair<std::string, Value>;

    JsonTable();
    JsonTable(std::nullptr_t) {}
    JsonTable(std::initializer_list<Entry> entries);

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const JsonTable&) const = default;

    int Count() const;
    bool IsEmpty() const { return Count() == 0; }
    bool Has(std::string_view key) const;
    bool HasValue(const Value& value) const;

    /// The raw value, or nothing.
    Value operator[](std::string_view key) const;

    /// A snapshot: the table may change while it is walked.
    std::vector<Entry> Entries() const;

    /// A typed read by the rules of `Value::As`.
    template <class T>
    T Get(std::string_view key, T fallback = Value::Zero<T>()) const {
        return (*this)[key].template As<T>(std::move(fallback));
    }
    int Int(std::string_view key, int fallback = 0) const;
    std::int64_t Long(std::string_view key, std::int64_t fallback = 0) const;
    std::uint64_t ULong(std::string_view key, std::uint64_t fallback = 0) const;
    float Float(std::string_view key, float fallback = 0) const;
    bool Bool(std::string_view key, bool fallback = false) const;
    std::string Text(std::string_view key, std::string fallback = {}) const;
    DateTime Date(std::string_view key) const;
    engine::Vec3 Vector3(std::string_view key) const;
    JsonTable Table(std::string_view key) const;
    JsonList List(std::string_view key) const;

    /// A text that travels in Base64, as names and messages do.
    std::string Base64Text(std::string_view key) const;

    /// The tables in the list under `key`.
    std::vector<JsonTable> Rows(std::string_view key) const;

    /// A key that is already there keeps its place.
    void Set(std::string_view key, Value value);
    void Remove(std::string_view key);
    void Clear();

private:
    struct Data;
    const Value* Find(std::string_view key) const;

    std::shared_ptr<Data> data;
};

namespace CommonUtils {

template <class T>
T GetVal(const JsonTable& table, std::string_view key, T dftVal = Value::Zero<T>()) {
    return table.Get<T>(key, std::move(dftVal));
}

inline std::string GetValBase64Decode(const JsonTable& table, std::string_view key) {
    return table.Base64Text(key);
}

}  // namespace CommonUtils
}  // namespace tamsel

template <>
struct fmt::formatter<tamsel::Value> : fmt::formatter<fmt::string_view> {
    auto format(const tamsel::Value& value, fmt::format_context& context) const {
        return fmt::formatter<fmt::string_view>::format(value.ToString(), context);
    }
};
