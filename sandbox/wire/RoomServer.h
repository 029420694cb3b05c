// The room server's sockets, and the one thread on which they and the rooms' rules run.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace sandbox {

class Backend;
class Tap;

/// Listens on the loopback address while it exists.
class RoomServer {
public:
    /// Port 0 takes a free one.
    RoomServer(Backend& backend, Tap& tap, std::function<double()> clock, int port);
    ~RoomServer();

    int Port() const;
    /// Ends every connection, telling the clients that reason.
    void DismissAll(const std::string& reason);
    /// Whether the clients have heard all that was sent to them, and no push waits to be sent: `heard` gives what the
    /// client at a port has read, or nothing for one that is not watched. Any thread may ask.
    bool AllHeard(const std::function<std::optional<std::uint64_t>(int clientPort)>& heard) const;

private:
    class Listener;
    std::unique_ptr<Listener> listener;
};

}  // namespace sandbox
