// The room server's sockets, and the one thread on which they and the rooms' rules run.
#pragma once

#include <functional>
#include <memory>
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

private:
    class Listener;
    std::unique_ptr<Listener> listener;
};

}  // namespace sandbox
