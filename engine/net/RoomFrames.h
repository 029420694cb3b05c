// The room server's framing, for both ends: a 4-byte big-endian length, then a MessagePack map.
// It is all in this header, over the caller's JSON type, so that a server can use it without the engine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::size_t RoomFrameHeaderBytes = 4;
inline constexpr std::size_t MaxRoomFrameBytes = 1 << 20;

/// The peer does not speak the protocol; the connection is of no further use.
struct BadRoomFrame : std::runtime_error {
    using runtime_error::runtime_error;
};

template <class Json>
std::string EncodeRoomFrame(const Json& message) {
    std::string frame(RoomFrameHeaderBytes, '\0');
    Json::to_msgpack(message, frame);
    const std::size_t length = frame.size() - RoomFrameHeaderBytes;
    if (length > MaxRoomFrameBytes) throw BadRoomFrame("the message is too long for a frame");
    for (std::size_t i = 0; i < RoomFrameHeaderBytes; ++i) frame[i] = static_cast<char>(length >> (24 - 8 * i));
    return frame;
}

/// Cuts a stream of bytes into messages.
template <class Json>
class RoomFrameReader {
public:
    void Append(std::string_view bytes) {
        buffer.erase(0, taken);
        taken = 0;
        buffer += bytes;
    }

    /// The next message once all of it has arrived. Throws BadRoomFrame.
    std::optional<Json> Next() {
        const std::string_view rest = std::string_view(buffer).substr(taken);
        if (rest.size() < RoomFrameHeaderBytes) return std::nullopt;
        std::size_t length = 0;
        for (unsigned char byte : rest.substr(0, RoomFrameHeaderBytes)) length = length << 8 | byte;
        if (length > MaxRoomFrameBytes) throw BadRoomFrame("a frame is too long");
        if (rest.size() < RoomFrameHeaderBytes + length) return std::nullopt;
        taken += RoomFrameHeaderBytes + length;
        return Decode(rest.substr(RoomFrameHeaderBytes, length));
    }

private:
    /// A dry run of the decoder, which recurses without bound and looks keys up one by one.
    struct ShapeCheck {
        static constexpr int MaxDepth = 32;
        static constexpr std::size_t MaxKeys = 1024;
        int depth = 0;

        bool start_object(std::size_t keys) { return keys <= MaxKeys && ++depth <= MaxDepth; }
        bool start_array(std::size_t) { return ++depth <= MaxDepth; }
        bool end_object() { return depth-- > 0; }
        bool end_array() { return depth-- > 0; }
        bool null() { return true; }
        bool boolean(bool) { return true; }
        bool number_integer(std::int64_t) { return true; }
        bool number_unsigned(std::uint64_t) { return true; }
        bool number_float(double, const std::string&) { return true; }
        bool string(std::string&) { return true; }
        bool binary(typename Json::binary_t&) { return true; }
        bool key(std::string&) { return true; }
        bool parse_error(std::size_t, const std::string&, const std::exception&) { return false; }
    };

    static Json Decode(std::string_view payload) {
        ShapeCheck check;
        if (!Json::sax_parse(payload, &check, Json::input_format_t::msgpack))
            throw BadRoomFrame("a frame is malformed");
        Json message = Json::from_msgpack(payload);
        if (!message.is_object()) throw BadRoomFrame("a frame holds no map");
        return message;
    }

    std::string buffer;
    std::size_t taken = 0;
};

}  // namespace engine
