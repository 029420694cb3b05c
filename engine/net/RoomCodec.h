// Turns room-server messages into frames and back.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/RoomObject.h"

namespace engine {

/// Throws BadRoomFrame if the message is too long.
std::string EncodeRoomMessage(const RoomObject& message);

class RoomDecoder {
public:
    RoomDecoder();
    ~RoomDecoder();

    void Append(std::string_view bytes);
    /// The next message once all of it has arrived. Throws BadRoomFrame.
    std::optional<RoomObject> Next();

private:
    struct Reader;
    std::unique_ptr<Reader> reader;
};

}  // namespace engine
