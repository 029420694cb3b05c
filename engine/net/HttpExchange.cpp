/*
 * Carries one HTTP request on its own thread, from the address check through Carry to the optional
 * file, and turns a thrown std::exception into text in `flow.result.error`. The finished callback
 * goes to the ticket whether or not Run threw. `flow` is declared before `thread`, so destruction
 * stops and joins the thread while `flow` still exists.
 */
#include "engine/net/HttpExchange.h"

#include "engine/core/Background.h"
#include "engine/core/Library.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"

namespace engine {

const HttpWire& HttpWire::Get() {
    static const HttpWire& wire = OpenLibrary<const HttpWire>(File, Entry);
    return wire;
}

HttpExchange::HttpExchange(HttpRequest request, std::vector<std::string> cookies, std::function<void()> finished) {
    thread =
        std::jthread([this, request = std::move(request), cookies = std::move(cookies), finished = std::move(finished),
                      ticket = Background::Ticket::Open()](const std::stop_token& stop) mutable {
            try {
                Run(request, cookies, stop);
            } catch (const std::exception& failure) {
                flow.result.error = failure.what();
            }
            ticket.Finish(std::move(finished));
        });
}

/// Throws an Error for every kind of failure.
void HttpExchange::Run(const HttpRequest& request, const std::vector<std::string>& cookies,
                       const std::stop_token& stop) {
    if (!Device::IsWebLink(request.url)) throw Error("not an http(s) address");
    const std::string failure = HttpWire::Get().Carry(request, cookies, flow, stop);
    const int status = flow.result.status;
    // Ranks ahead of `failure`, so that an oversized reply is named as such whatever text Carry
    // returned.
    if (flow.oversized) throw Error("the reply is larger than {} bytes", request.maxBytes);
    if (!failure.empty()) throw Error("{}", failure);
    // Any 2xx will do for a reply kept in memory, but a file is written only for 200: a 206 with
    // `saveAs` set throws.
    if (status / 100 != 2 || (!request.saveAs.empty() && status != 200)) throw Error("HTTP status {}", status);
    if (!request.saveAs.empty()) WriteFileAtomically(request.saveAs, flow.result.bytes);
}

}  // namespace engine
