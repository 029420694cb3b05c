/*
 * Holds dynamic values in a std::any and reads them back by type. As answers a null value with the
 * fallback and passes anything else to a Read overload; the numeric ones go through ToString, so a
 * number and its text read alike. JsonTable's typed getters look the key up, copy the value and
 * follow the same path. Tables and lists are handles on shared storage, and an absent one has no
 * storage until something is added.
 */
#include "common/Value.h"

#include <algorithm>

#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "engine/core/OrderedMap.h"

namespace tamsel {
namespace {

// The fold stops at the first type that matches; the comma with true makes a call of `use`,
// whatever it returns, count as the match.
template <class... Types>
struct TypeList {
    /// Calls `use` with the held value if it has one of the types.
    static void Visit(const Value& value, auto use) {
        (void)((value.If<Types>() && (use(*value.If<Types>()), true)) || ...);
    }
};

using Scalars = TypeList<std::string, int, bool, std::int64_t, std::uint64_t, float, double>;
using Containers = TypeList<Bytes, JsonTable, JsonList>;

}  // namespace

// A null pointer becomes a null value, since building a std::string from it would be undefined.
Value::Value(const char* text) : held(text ? std::any(std::string(text)) : std::any()) {}
Value::Value(std::string text) : held(std::move(text)) {}
Value::Value(std::string_view text) : held(std::string(text)) {}
Value::Value(int number) : held(number) {}
// Widened to int64_t, which is one of the Scalars, as unsigned is not; otherwise ToString and
// comparison would miss it.
Value::Value(unsigned number) : held(std::int64_t{number}) {}
Value::Value(std::int64_t number) : held(number) {}
Value::Value(std::uint64_t number) : held(number) {}
Value::Value(float number) : held(number) {}
Value::Value(double number) : held(number) {}
Value::Value(Bytes bytes) : held(std::move(bytes)) {}
// An absent table is stored as null, not as an empty handle, so that IsNull is true and a read
// takes its fallback without logging.
Value::Value(JsonTable table) : held(table ? std::any(table) : std::any()) {}
Value::Value(JsonList list) : held(list ? std::any(list) : std::any()) {}

Value Value::Object(std::any object) {
    Value value;
    value.held = std::move(object);
    return value;
}

// Starts from a placeholder, which a scalar then overwrites; bytes keep "[object]".
std::string Value::ToString() const {
    std::string text = IsNull() ? "" : If<JsonTable>() ? "[table]" : If<JsonList>() ? "[list]" : "[object]";
    Scalars::Visit(*this, [&](const auto& scalar) { text = CommonUtils::TextOf(scalar); });
    return text;
}

bool Value::operator==(const Value& other) const {
    bool equal = IsNull() && other.IsNull();
    // The other value must hold the same type: the int 1 differs from the text "1", and so from a
    // 1 decoded from JSON.
    const auto compare = [&]<class T>(const T& mine) { equal = other.If<T>() && *other.If<T>() == mine; };
    Scalars::Visit(*this, compare);
    Containers::Visit(*this, compare);
    return equal;
}

int Value::Read(int) const {
    return CommonUtils::ParseInt(ToString());
}
std::uint64_t Value::Read(std::uint64_t) const {
    return CommonUtils::ParseULong(ToString());
}
float Value::Read(float fallback) const {
    return CommonUtils::TryParse<float>(ToString()).value_or(fallback);
}
bool Value::Read(bool) const {
    // The int 1 is true too, by its text form, while the text "True" is false.
    return If<bool>() ? *If<bool>() : ToString() == "1";
}
std::string Value::Read(std::string) const {
    return If<std::string>() ? *If<std::string>() : std::string();
}
DateTime Value::Read(DateTime) const {
    return CommonUtils::DateParse(Text());
}
engine::Vec3 Value::Read(engine::Vec3) const {
    return CommonUtils::ParseVector3(ToString());
}

std::int64_t Value::Read(std::int64_t fallback) const {
    const std::string digits = ToString();
    // With a fallback of -1, "12" gives 12 and "x" gives -1, but an empty text gives 0.
    return digits.empty() ? 0 : CommonUtils::TryParse<std::int64_t>(digits).value_or(fallback);
}

JsonTable Value::Read(JsonTable fallback) const {
    if (const auto* table = If<JsonTable>()) return *table;
    DebugTool::LogError("[CommonUtil.GetVal] oVal is not hashTable : {}", *this);
    return fallback;
}

JsonList Value::Read(JsonList fallback) const {
    if (const auto* list = If<JsonList>()) return *list;
    DebugTool::LogError("[CommonUtil.GetVal] oVal is not ArrayList : {}", *this);
    return fallback;
}

JsonList::JsonList() : items(std::make_shared<std::vector<Value>>()) {}

int JsonList::Count() const {
    return items ? static_cast<int>(items->size()) : 0;
}
Value JsonList::operator[](int index) const {
    return index >= 0 && index < Count() ? (*items)[index] : Value();
}
// An absent list gives null for both ends, so a loop over it runs zero times. Adding may move the
// elements, so the list must not grow during such a loop.
const Value* JsonList::begin() const {
    return items ? items->data() : nullptr;
}
const Value* JsonList::end() const {
    return begin() + Count();
}

std::vector<JsonTable> JsonList::Tables() const {
    std::vector<JsonTable> tables;
    for (const Value& element : *this)
        if (const auto* table = element.If<JsonTable>()) tables.push_back(*table);
    return tables;
}

void JsonList::Add(Value value) {
    if (!items) *this = JsonList();
    items->push_back(std::move(value));
}

void JsonList::RemoveAt(int index) {
    if (index >= 0 && index < Count()) items->erase(items->begin() + index);
}

void JsonList::Clear() {
    if (items) items->clear();
}

struct JsonTable::Data : engine::OrderedMap<std::string, Value> {};

JsonTable::JsonTable() : data(std::make_shared<Data>()) {}

// Goes through Set, so a repeated key keeps its first place and its last value.
JsonTable::JsonTable(std::initializer_list<Entry> entries) : JsonTable() {
    for (const auto& [key, value] : entries) Set(key, value);
}

const Value* JsonTable::Find(std::string_view key) const {
    return data ? data->Find(std::string(key)) : nullptr;
}

int JsonTable::Count() const {
    return data ? static_cast<int>(data->size()) : 0;
}
// A key that holds null is present here, although its typed reads give the fallback.
bool JsonTable::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

bool JsonTable::HasValue(const Value& value) const {
    return std::ranges::any_of(Entries(), [&](const Entry& entry) { return entry.second == value; });
}

Value JsonTable::operator[](std::string_view key) const {
    const Value* value = Find(key);
    return value ? *value : Value();
}

// Nested tables and lists in the copy still share their storage with the originals.
std::vector<JsonTable::Entry> JsonTable::Entries() const {
    return data ? std::vector<Entry>(data->begin(), data->end()) : std::vector<Entry>();
}

int JsonTable::Int(std::string_view key, int fallback) const {
    return Get(key, fallback);
}
std::int64_t JsonTable::Long(std::string_view key, std::int64_t fallback) const {
    return Get(key, fallback);
}
std::uint64_t JsonTable::ULong(std::string_view key, std::uint64_t fallback) const {
    return Get(key, fallback);
}
float JsonTable::Float(std::string_view key, float fallback) const {
    return Get(key, fallback);
}
bool JsonTable::Bool(std::string_view key, bool fallback) const {
    return Get(key, fallback);
}
std::string JsonTable::Text(std::string_view key, std::string fallback) const {
    return Get(key, std::move(fallback));
}
DateTime JsonTable::Date(std::string_view key) const {
    return Get<DateTime>(key);
}
engine::Vec3 JsonTable::Vector3(std::string_view key) const {
    return Get(key, engine::Vec3(0));
}
JsonTable JsonTable::Table(std::string_view key) const {
    return Get<JsonTable>(key);
}
JsonList JsonTable::List(std::string_view key) const {
    return Get<JsonList>(key);
}
std::string JsonTable::Base64Text(std::string_view key) const {
    return CommonUtils::Base64Decode(Text(key));
}
std::vector<JsonTable> JsonTable::Rows(std::string_view key) const {
    return List(key).Tables();
}

void JsonTable::Set(std::string_view key, Value value) {
    // The new storage belongs to this handle alone: filling the result of Table("x") for a missing
    // "x" leaves the parent unchanged. JsonList::Add treats an absent list the same way.
    if (!data) *this = JsonTable();
    (*data)[std::string(key)] = std::move(value);
}

void JsonTable::Remove(std::string_view key) {
    if (data) data->erase(std::string(key));
}

void JsonTable::Clear() {
    // Empties the shared storage instead of letting go of it, so the other copies are emptied as
    // well.
    if (data) data->clear();
}

}  // namespace tamsel
