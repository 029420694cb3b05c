// The HTTP side: form posts go to the backend, GETs are downloads.
#pragma once

#include <memory>

namespace sandbox {

class Backend;
class Tap;

/// Listens on the loopback address while it exists.
class HttpServer {
public:
    /// Port 0 takes a free one.
    HttpServer(Backend& backend, Tap& tap, int port);
    ~HttpServer();

    int Port() const;

private:
    class Listener;
    std::unique_ptr<Listener> listener;
};

}  // namespace sandbox
