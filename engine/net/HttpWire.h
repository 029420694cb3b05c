// What carries an HTTP exchange over the network. It lives in a library of its own (`Library`), opened by the first
// exchange, so that a program that never goes online does not load the network's libraries.
#pragma once

#include <atomic>
#include <cstdint>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/net/Http.h"

namespace engine {

struct HttpResult {
    int status = 0;
    std::string error, bytes;
    std::vector<std::string> cookies;
};

/// What the wire reports while it works, read from the main thread.
struct HttpFlow {
    std::atomic<float> received = 0, sent = 0;
    std::atomic<std::int64_t> moved = 0;  ///< Bytes, both ways together.
    HttpResult result;
    bool oversized = false;  ///< The reply outgrew the request's `maxBytes`; what came is kept.
};

class HttpWire {
public:
    static constexpr const char* File = "libtamsel_http.so";
    static constexpr const char* Entry = "TamselHttpWire";

    /// The one wire of the program, opened on first use. Throws if its library is missing.
    static const HttpWire& Get();

    /// Sends `request`, whose address it trusts, with `cookies` (lines as in a cookies.txt file), until the reply has
    /// come or `stop` is requested. Fills `flow.result`'s status, bytes and cookies, and returns what went wrong on
    /// the way, or nothing: a reply of any status counts as come.
    virtual std::string Carry(const HttpRequest& request, const std::vector<std::string>& cookies, HttpFlow& flow,
                              const std::stop_token& stop) const = 0;

protected:
    ~HttpWire() = default;
};

}  // namespace engine
