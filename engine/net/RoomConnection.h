// The socket and the thread behind a RoomClient.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/RoomClient.h"

namespace engine {

/// One attempt to connect and what follows from it. Destroying it hangs up, and nothing more is heard of it.
class RoomConnection {
public:
    /// What one open connection has heard: the bytes that it has read, and passed on as events, from the server at
    /// `serverPort`.
    struct Hearing {
        int localPort = 0, serverPort = 0;
        std::uint64_t bytes = 0;
    };
    /// Every open connection of the process, so that a virtual clock can wait until they have heard all that a
    /// server of its own has sent them. Any thread may ask.
    static std::vector<Hearing> Heard();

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
