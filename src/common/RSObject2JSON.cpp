/*
 * Walks a room object by recursion: `ToValue` picks the conversion for each value's type, and for
 * nested arrays and objects calls back into the two public functions.
 */
#include "common/RSObject2JSON.h"

#include "common/Json.h"

namespace tamsel::RSObject2JSON {
namespace {

struct ToValue {
    Value operator()(std::monostate) const { return nullptr; }
    // Takes whatever type has no overload of its own here, and keeps that type.
    Value operator()(const auto& plain) const { return plain; }
    Value operator()(const engine::RoomArray& array) const {
        JsonList list;
        flattenArray(list, array);
        return list;
    }
    Value operator()(const engine::RoomObject& object) const {
        JsonTable table;
        ToHashTable(table, object);
        return table;
    }
};

}  // namespace

void ToHashTable(JsonTable& table, const engine::RoomObject& obj) {
    // Adds to what the table already holds; a caller that wants only this object's keys passes a
    // new table.
    for (const auto& [key, value] : obj.Entries()) table.Set(key, std::visit(ToValue(), value.Variant()));
}

void flattenArray(JsonList& list, const engine::RoomArray& rsArray) {
    for (const engine::RoomValue& value : rsArray) list.Add(std::visit(ToValue(), value.Variant()));
}

std::string toJson(const engine::RoomObject& rsObj) {
    return Json::Encode(ToValue()(rsObj));
}

}  // namespace tamsel::RSObject2JSON
