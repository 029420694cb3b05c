// The thread behind an HttpTransfer.
#pragma once

#include <thread>

#include "engine/net/HttpWire.h"

namespace engine {

/// Destroying it hangs up.
class HttpExchange {
public:
    /// Starts at once, as background work; `finished` then runs on the main thread.
    HttpExchange(HttpRequest request, std::vector<std::string> cookies, std::function<void()> finished);

    float Received() const { return flow.received; }
    float Sent() const { return flow.sent; }
    std::int64_t Moved() const { return flow.moved; }
    /// Only once it has finished.
    HttpResult TakeResult() { return std::move(flow.result); }

private:
    void Run(const HttpRequest& request, const std::vector<std::string>& cookies, const std::stop_token& stop);

    HttpFlow flow;
    std::jthread thread;
};

}  // namespace engine
