// Turns the room server's objects into tables and lists, so that its replies read like HTTP replies.
#pragma once

#include "common/Value.h"
#include "engine/net/RoomObject.h"

/// Plain values keep their types: unlike a number in an HTTP reply, an integer here does not read as a text.
namespace tamsel::RSObject2JSON {

void ToHashTable(JsonTable& table, const engine::RoomObject& obj);
void flattenArray(JsonList& list, const engine::RoomArray& rsArray);
std::string toJson(const engine::RoomObject& rsObj);

}  // namespace tamsel::RSObject2JSON
