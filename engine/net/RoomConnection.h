// The socket and the thread behind a RoomClient.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/net/RoomClient.h"

namespace engine {

/// One attempt to connect and what follows from it. Destroying it hangs up, and nothing more is heard of it.
class RoomConnection {
public:
    /// `receive` runs on the main thread, at the start of a frame.
    RoomConnection(const std::string& host, int port, std::function<void(RoomEvent)> receive);
    ~RoomConnection();

    /// Throws if the message does not fit a frame.
    void Send(const RoomObject& message);

private:
    class Socket;

    std::shared_ptr<std::function<void(RoomEvent)>> receive;
    std::unique_ptr<Socket> socket;
};

}  // namespace engine
