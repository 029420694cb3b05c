// The HTTP wire over libcurl: a library of its own, which the engine opens on the first exchange.
#include <curl/curl.h>
#include <strings.h>

#include <memory>
#include <stdexcept>

#include "engine/net/HttpWire.h"

namespace engine {
namespace {

constexpr const char* Protocols = "http,https";
constexpr long MaxRedirects = 5;
constexpr int PollMilliseconds = 1000;
/// What a reply of unknown length reports until it is complete.
constexpr float BarelyBegun = 0.01f;

template <auto Free>
struct Freeing {
    void operator()(auto* handle) const { Free(handle); }
};
using TextList = std::unique_ptr<curl_slist, Freeing<curl_slist_free_all>>;

bool IsLoopback(const std::string& url) {
    const std::unique_ptr<CURLU, Freeing<curl_url_cleanup>> parts(curl_url());
    char* text = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) || curl_url_get(parts.get(), CURLUPART_HOST, &text, 0))
        return false;
    const std::unique_ptr<char, Freeing<curl_free>> owner(text);
    const std::string_view host = text;
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

class Session {
public:
    Session(HttpFlow& flow, const HttpRequest& request) : flow(flow), request(request) {}
    ~Session() { curl_multi_remove_handle(multi.get(), easy.get()); }

    /// Throws for a request that cannot go out; returns curl's own words for a transfer that failed.
    std::string Run(const std::vector<std::string>& cookies, const std::stop_token& stop) {
        SetConnection();
        SetHeaders(cookies);
        SetCallbacks();
        const CURLcode code = Perform(stop);
        ReadReply();
        return code == CURLE_OK ? std::string() : curl_easy_strerror(code);
    }

private:
    void Set(CURLoption option, auto value) {
        if (const CURLcode code = curl_easy_setopt(easy.get(), option, value))
            throw std::runtime_error(curl_easy_strerror(code));
    }

    void SetConnection() {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, Protocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
        Set(CURLOPT_FOLLOWLOCATION, request.body ? 0L : 1L);
        Set(CURLOPT_MAXREDIRS, MaxRedirects);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // hanging up must not wait for a name look-up
        if (IsLoopback(request.url))
            Set(CURLOPT_PROXY, "");
        else if (!request.proxy.empty())
            Set(CURLOPT_PROXY, request.proxy.c_str());
        if (request.body) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
            Set(CURLOPT_POSTFIELDS, request.body->data());
        }
    }

    void SetHeaders(const std::vector<std::string>& cookies) {
        headers.reset(curl_slist_append(nullptr, "Expect:"));
        for (const auto& [name, value] : request.headers) {
            const std::string line = name + ": " + value;
            if (line.find_first_of("\r\n") != line.npos) throw std::runtime_error("a header holds a line break");
            if (strcasecmp(name.c_str(), "Cookie") != 0) {
                curl_slist_append(headers.get(), line.c_str());
                continue;
            }
            // As an option it joins the jar's cookies in one header, but it would follow a redirect to any host.
            Set(CURLOPT_COOKIE, value.c_str());
            Set(CURLOPT_FOLLOWLOCATION, 0L);
        }
        Set(CURLOPT_HTTPHEADER, headers.get());
        Set(CURLOPT_COOKIEFILE, "");
        for (const std::string& line : cookies) Set(CURLOPT_COOKIELIST, line.c_str());
    }

    void SetCallbacks() {
        Set(CURLOPT_WRITEFUNCTION, &Session::Write);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_XFERINFOFUNCTION, &Session::Advance);
        Set(CURLOPT_XFERINFODATA, this);
        Set(CURLOPT_NOPROGRESS, 0L);
    }

    static std::size_t Write(char* data, std::size_t, std::size_t count, Session* self) {
        std::string& bytes = self->flow.result.bytes;
        self->flow.oversized = bytes.size() + count > self->request.maxBytes;
        if (self->flow.oversized) return CURL_WRITEFUNC_ERROR;
        bytes.append(data, count);
        return count;
    }

    static int Advance(Session* self, curl_off_t toReceive, curl_off_t received, curl_off_t toSend, curl_off_t sent) {
        const auto share = [](curl_off_t part, curl_off_t whole) {
            return part == 0 ? 0.0f : whole == 0 ? BarelyBegun : static_cast<float>(part) / static_cast<float>(whole);
        };
        self->flow.received = share(received, toReceive);
        self->flow.sent = share(sent, toSend);
        self->flow.moved = received + sent;
        return 0;
    }

    CURLcode Perform(const std::stop_token& stop) {
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi.get()); });
        curl_multi_add_handle(multi.get(), easy.get());
        int running = 0;
        while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0)
            curl_multi_poll(multi.get(), nullptr, 0, PollMilliseconds, nullptr);
        const CURLMsg* end = curl_multi_info_read(multi.get(), &running);
        return end ? end->data.result : CURLE_ABORTED_BY_CALLBACK;
    }

    void ReadReply() {
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        flow.result.status = static_cast<int>(status);
        curl_slist* cookies = nullptr;
        curl_easy_getinfo(easy.get(), CURLINFO_COOKIELIST, &cookies);
        const TextList owner(cookies);
        for (; cookies; cookies = cookies->next) flow.result.cookies.emplace_back(cookies->data);
    }

    HttpFlow& flow;
    const HttpRequest& request;
    TextList headers;
    std::unique_ptr<CURLM, Freeing<curl_multi_cleanup>> multi{curl_multi_init()};
    std::unique_ptr<CURL, Freeing<curl_easy_cleanup>> easy{curl_easy_init()};
};

class CurlWire final : public HttpWire {
public:
    CurlWire() { curl_global_init(CURL_GLOBAL_DEFAULT); }

    std::string Carry(const HttpRequest& request, const std::vector<std::string>& cookies, HttpFlow& flow,
                      const std::stop_token& stop) const override {
        try {
            return Session(flow, request).Run(cookies, stop);
        } catch (const std::exception& failure) {
            return failure.what();
        }
    }
};

}  // namespace
}  // namespace engine

extern "C" __attribute__((visibility("default"))) const void* TamselHttpWire() {
    static const engine::CurlWire wire;
    return static_cast<const engine::HttpWire*>(&wire);
}
