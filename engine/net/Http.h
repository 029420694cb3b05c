// HTTP transfers. Each runs on a thread of its own, and starts and ends on the main thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/net/WebForm.h"
#include "engine/scene/Routine.h"

namespace engine {

/// Keeps the cookies that replies set, for the later requests that are given the same jar.
class CookieJar {
public:
    void Add(const std::string& domain, const std::string& name, const std::string& value);

private:
    friend class HttpTransfer;
    void Keep(std::string line);

    std::vector<std::string> lines;  ///< As in a cookies.txt file.
};

struct HttpRequest {
    std::string url;                  ///< Anything but http and https fails.
    std::optional<std::string> body;  ///< With one it is a POST; without a Content-Type, a URL-encoded one.
    std::vector<std::pair<std::string, std::string>> headers;
    Ptr<CookieJar> cookies;  ///< Sent beside those of a "Cookie" header.
    std::string proxy;       ///< Never used for this machine's own addresses.
    float timeout = 0;       ///< Real seconds on the engine's clock for the whole transfer; 0 is no limit.
    float stallTimeout = 0;  ///< Real seconds in which not a byte moves either way; 0 is no limit.
    std::size_t maxBytes = 32 << 20;
    /// The reply is also written here, but only when all of it has arrived with status 200. Folders are made.
    std::filesystem::path saveAs;

    static HttpRequest Post(std::string url, const WebForm& form);
};

class HttpExchange;

/// One request and its reply. It goes on without a holder, and ends with the engine at the latest.
///
///     Ptr<HttpTransfer> transfer = HttpTransfer::Start({.url = address});
///     co_await transfer;
///     if (transfer->Succeeded()) Use(transfer->Bytes());
class HttpTransfer {
public:
    using Done = std::function<void(Ptr<HttpTransfer>)>;

    /// `done` runs once, in a later frame, however the transfer ends, unless it is aborted.
    static Ptr<HttpTransfer> Start(HttpRequest request, Done done = {});
    ~HttpTransfer();

    /// Hangs up. It is done at once, with an error.
    void Abort();

    bool IsDone() const { return !exchange; }
    bool Succeeded() const { return IsDone() && error.empty(); }
    /// Empty unless it failed: no connection, time-out, a broken or oversized body, or a status other than 2xx.
    const std::string& ErrorText() const { return error; }
    /// 0 if no reply came.
    int Status() const { return status; }
    /// The reply's body as it was sent; also that of an error page.
    const std::string& Bytes() const { return bytes; }
    const std::string& Url() const { return url; }

    /// From 0 to 1; above 0 as soon as the reply has begun to arrive.
    float Progress() const;
    float UploadProgress() const;

private:
    friend class HttpSystem;

    HttpTransfer() = default;
    void TakeResult();
    void GiveUp(std::string why);
    bool IsOverdue();

    std::unique_ptr<HttpExchange> exchange;
    Done done;
    Ptr<CookieJar> jar;
    std::optional<double> deadline;
    float stallTimeout = 0;
    std::int64_t moved = 0;  ///< Bytes sent and received when last looked at,
    double movedAt = 0;      ///< and when that count last changed.
    std::string url, error, bytes;
    int status = 0;
};

/// Lets a routine wait for a transfer to be done.
Routine operator co_await(Ptr<HttpTransfer> transfer);

}  // namespace engine
