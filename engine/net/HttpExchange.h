// The thread behind an HttpTransfer, which hides libcurl.
#pragma once

#include <atomic>
#include <thread>

#include "engine/net/Http.h"

namespace engine {

struct HttpResult {
    int status = 0;
    std::string error, bytes;
    std::vector<std::string> cookies;
};

/// Destroying it hangs up.
class HttpExchange {
public:
    /// Starts at once, as background work; `finished` then runs on the main thread.
    HttpExchange(HttpRequest request, std::vector<std::string> cookies, std::function<void()> finished);

    float Received() const { return received; }
    float Sent() const { return sent; }
    /// Only once it has finished.
    HttpResult TakeResult() { return std::move(result); }

private:
    class Session;

    std::atomic<float> received = 0, sent = 0;
    HttpResult result;
    std::jthread thread;
};

}  // namespace engine
