/*
 * Runs transfers from start to a single end. A transfer is under way as long as it holds its
 * HttpExchange; a result, a time-out or an abort takes that away, and whichever comes first wins.
 * HttpSystem's list keeps transfers alive without a holder until they are done.
 */
#include "engine/net/Http.h"

#include "engine/core/Log.h"
#include "engine/net/HttpExchange.h"
#include "engine/scene/Engine.h"

namespace engine {

/// Holds the transfers under way, and watches their time-outs.
class HttpSystem final : public System {
public:
    ~HttpSystem() override {
        for (const Ptr<HttpTransfer>& transfer : transfers) transfer->Abort();
    }

    void Run(Phase phase) override {
        if (phase != Phase::Input) return;
        // Goes over a copy, because a done callback may start a transfer and so grow the list.
        for (const Ptr<HttpTransfer>& transfer : std::vector(transfers)) {
            if (!transfer->IsOverdue()) continue;
            transfer->GiveUp("timed out");
            Guarded("transfer", [&] { Report(transfer); });
        }
        std::erase_if(transfers, [](const Ptr<HttpTransfer>& transfer) { return transfer->IsDone(); });
    }

    static void Report(const Ptr<HttpTransfer>& transfer) {
        // Emptied before the call, so that it runs once at most and lets go of what it captured.
        if (const auto done = std::exchange(transfer->done, {})) done(transfer);
    }

    std::vector<Ptr<HttpTransfer>> transfers;
};

void CookieJar::Add(const std::string& domain, const std::string& name, const std::string& value) {
    // The fields of a cookies.txt line: domain, subdomains too, path, https only, expiry (0 for a
    // session cookie), name and value.
    Keep(fmt::format("{}\tTRUE\t/\tFALSE\t0\t{}\t{}", domain, name, value));
}

void CookieJar::Keep(std::string line) {
    // Includes the tab after the name, so a new "id" replaces the old "id" but not "id2".
    const std::string allButValue = line.substr(0, line.rfind('\t') + 1);
    std::erase_if(lines, [&](const std::string& kept) { return kept.starts_with(allButValue); });
    lines.push_back(std::move(line));
}

HttpRequest HttpRequest::Post(std::string url, const WebForm& form) {
    return {.url = std::move(url), .body = form.Body(), .headers = {{"Content-Type", form.ContentType()}}};
}

Ptr<HttpTransfer> HttpTransfer::Start(HttpRequest request, Done done) {
    Ptr<HttpTransfer> transfer(new HttpTransfer);
    transfer->url = request.url;
    transfer->done = std::move(done);
    transfer->jar = std::exchange(request.cookies, nullptr);
    if (request.timeout > 0) transfer->deadline = Time::Real() + request.timeout;
    transfer->stallTimeout = request.stallTimeout;
    transfer->movedAt = Time::Real();

    // Holds the transfer weakly, since the transfer owns the exchange that is given this callback.
    auto finish = [weak = std::weak_ptr<HttpTransfer>(transfer)] {
        const Ptr<HttpTransfer> finished = weak.lock();
        if (!finished || finished->IsDone()) return;
        finished->TakeResult();
        HttpSystem::Report(finished);
    };
    // The exchange gets a copy of the lines; the jar itself stays with the transfer, and takes new
    // cookies in TakeResult.
    auto cookies = transfer->jar ? transfer->jar->lines : std::vector<std::string>();
    transfer->exchange = std::make_unique<HttpExchange>(std::move(request), std::move(cookies), std::move(finish));
    Engine::Get<HttpSystem>().transfers.push_back(transfer);
    return transfer;
}

// Defined here, where HttpExchange is complete, as the unique_ptr needs to delete it.
HttpTransfer::~HttpTransfer() = default;

void HttpTransfer::TakeResult() {
    HttpResult result = std::exchange(exchange, nullptr)->TakeResult();
    status = result.status;
    error = std::move(result.error);
    bytes = std::move(result.bytes);
    if (jar)
        for (std::string& line : result.cookies) jar->Keep(std::move(line));
}

void HttpTransfer::GiveUp(std::string why) {
    exchange.reset();
    error = std::move(why);
}

bool HttpTransfer::IsOverdue() {
    if (IsDone()) return false;
    if (deadline && Time::Real() >= *deadline) return true;
    if (stallTimeout <= 0) return false;
    // A changed byte count restarts the clock: with a stallTimeout of 10 and the last change seen
    // at second 5, it is overdue from second 15.
    if (const std::int64_t now = exchange->Moved(); now != moved) {
        moved = now;
        movedAt = Time::Real();
    }
    return Time::Real() - movedAt >= stallTimeout;
}

void HttpTransfer::Abort() {
    if (IsDone()) return;
    GiveUp("aborted");
    // Dropped uncalled, unlike after a time-out, which is reported.
    done = {};
}

float HttpTransfer::Progress() const {
    // Once done, any status counts as complete, even 404; without a reply it is 0.
    return exchange ? exchange->Received() : status != 0 ? 1.0f : 0.0f;
}

float HttpTransfer::UploadProgress() const {
    return exchange ? exchange->Sent() : status != 0 ? 1.0f : 0.0f;
}

Routine operator co_await(Ptr<HttpTransfer> transfer) {
    // The lambda's own Ptr keeps the transfer alive during the wait.
    return Until([transfer] { return transfer->IsDone(); });
}

}  // namespace engine
