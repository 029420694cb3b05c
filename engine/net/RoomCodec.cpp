/*
 * Translates between RoomObject and the JSON type that the framing works on. Outgoing messages
 * pass through the ToJson visitor into one frame; incoming bytes gather in the decoder's reader,
 * and Next converts each complete map back through ToObject and ToValue, which call each other for
 * nested values.
 */
#include "engine/net/RoomCodec.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/net/RoomFrames.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Visits a RoomValue's variant and recurses through arrays and objects. An empty value becomes
// null, which ToValue turns back into an empty one.
struct ToJson {
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(const RoomBytes& bytes) const { return Json::binary(bytes); }
    Json operator()(const RoomArray& array) const {
        Json list = Json::array();
        for (const RoomValue& element : array) list.push_back(std::visit(*this, element.Variant()));
        return list;
    }
    Json operator()(const RoomObject& object) const {
        Json map = Json::object();
        for (const auto& [key, value] : object.Entries()) map[key] = std::visit(*this, value.Variant());
        return map;
    }
    Json operator()(const auto& plain) const { return plain; }
};

RoomValue ToValue(const Json& json);

RoomObject ToObject(const Json& map) {
    RoomObject object;
    for (const auto& member : map.items()) object.Put(member.key(), ToValue(member.value()));
    return object;
}

RoomValue ToValue(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    // Must come before the is_number test below, which is true of floats as well.
    if (json.is_number_float()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_binary()) return RoomBytes(json.get_binary());
    if (json.is_object()) return ToObject(json);
    if (json.is_number()) {
        const auto number = json.get<std::int64_t>();
        // The size of the number picks the type: 5 becomes an int32_t, 3000000000 exceeds
        // 2147483647 and stays an int64_t. Get matches types exactly, so asking for an int64_t
        // under a key that holds 5 yields the fallback.
        return std::in_range<std::int32_t>(number) ? RoomValue(static_cast<std::int32_t>(number)) : RoomValue(number);
    }
    if (!json.is_array()) return {};
    RoomArray array;
    for (const Json& element : json) array.push_back(ToValue(element));
    return array;
}

}  // namespace

std::string EncodeRoomMessage(const RoomObject& message) {
    return EncodeRoomFrame(ToJson()(message));
}

// Named only in the header, which keeps the JSON library out of it. The constructor and destructor
// are defined below this point because unique_ptr needs the complete type.
struct RoomDecoder::Reader : RoomFrameReader<Json> {};

RoomDecoder::RoomDecoder() : reader(std::make_unique<Reader>()) {}

RoomDecoder::~RoomDecoder() = default;

void RoomDecoder::Append(std::string_view bytes) {
    reader->Append(bytes);
}

std::optional<RoomObject> RoomDecoder::Next() {
    const std::optional<Json> message = reader->Next();
    return message ? std::optional(ToObject(*message)) : std::nullopt;
}

}  // namespace engine
