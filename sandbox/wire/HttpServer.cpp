#include "sandbox/wire/HttpServer.h"

#include <fmt/format.h>
#include <httplib.h>
#include <poll.h>

#include <limits>

#include "sandbox/core/Backend.h"
#include "sandbox/wire/Downloads.h"
#include "sandbox/wire/Forms.h"
#include "sandbox/wire/Peer.h"
#include "sandbox/wire/Tap.h"

namespace sandbox {
namespace {

constexpr std::size_t MaxBodyBytes = 3 << 20;
/// All that is read from a connection. It leaves room to read past an oversized body and refuse it in good order.
constexpr std::size_t MaxStreamBytes = 64 << 20;
constexpr int Workers = 8;
constexpr int Backlog = 128;
constexpr timeval Patience = {.tv_sec = 5};
constexpr const char* FormTypeHeader = "X-Form-Type";

/// One connection, which serves one request. The reply is collected first, so that it can be held back or cut off.
class Connection final : public httplib::Stream {
public:
    explicit Connection(socket_t descriptor) : descriptor(descriptor) {
        for (int limit : {SO_RCVTIMEO, SO_SNDTIMEO})
            setsockopt(descriptor, SOL_SOCKET, limit, &Patience, sizeof Patience);
    }
    ~Connection() override { close(descriptor); }

    std::string output;
    std::optional<Fault> fault;

    void Flush() {
        for (std::string_view rest = output; !rest.empty();) {
            const ssize_t sent = send(descriptor, rest.data(), rest.size(), MSG_NOSIGNAL);
            if (sent <= 0) break;
            rest.remove_prefix(sent);
        }
        output.clear();
    }

    /// Whether the client has read all that was sent. Once it has, it stays so, as long as nothing more is sent.
    bool IsRead() {
        // Where the kernel does not tell, the bytes count as read, and the client's time-outs are left to cope.
        taken = taken || IsAllRead(descriptor).value_or(true);
        return taken;
    }

    bool IsOpen() const {
        pollfd hangUp{.fd = descriptor, .events = POLLRDHUP};
        return poll(&hangUp, 1, 0) == 0;
    }

    ssize_t read(char* bytes, size_t size) override {
        if (unread.empty()) {
            Flush();  // a client may be waiting for "100 Continue"
            const ssize_t count = recv(descriptor, input.data(), input.size(), 0);
            if (count <= 0 || (received += count) > MaxStreamBytes) return -1;
            unread = {input.data(), static_cast<std::size_t>(count)};
        }
        const std::size_t count = unread.copy(bytes, size);
        unread.remove_prefix(count);
        return static_cast<ssize_t>(count);
    }
    ssize_t write(const char* bytes, size_t size) override {
        output.append(bytes, size);
        return static_cast<ssize_t>(size);
    }
    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return descriptor; }

private:
    const socket_t descriptor;
    std::array<char, 16384> input;
    std::string_view unread;
    std::size_t received = 0;
    bool taken = false;
};

/// The connection that this worker is serving: the library gives its handlers no way to it.
thread_local Connection* current = nullptr;

std::string Gzip(const std::string& text) {
    std::string packed;
    httplib::detail::gzip_compressor().compress(text.data(), text.size(), true, [&](const char* bytes, size_t size) {
        packed.append(bytes, size);
        return true;
    });
    return packed;
}

const char* ContentType(const Incoming& incoming) {
    if (incoming.form == WireForm::Multipart) return "application/json";
    // Only baked files are pages: an upload must not become one by its name.
    if (incoming.form != WireForm::Get || !incoming.command.starts_with("pages/")) return "application/octet-stream";
    return incoming.command.ends_with(".css") ? "text/css" : "text/html";
}

void Reject(httplib::Response& response, int status, const char* retVal = "1") {
    response.status = status;
    response.set_content(Dump({{"ret_val", retVal}, {"ret_type", std::to_string(BadRequest)}}), "application/json");
}

/// Has the library hand over the body as it is, and whole.
void Simplify(httplib::Request& request) {
    const std::string type = request.get_header_value("Content-Type");
    for (const char* header : {"Content-Type", "Accept-Encoding", FormTypeHeader}) request.headers.erase(header);
    request.headers.emplace(FormTypeHeader, type);
    request.ranges.clear();
}

}  // namespace

class HttpServer::Listener final : httplib::Server {
public:
    Listener(Backend& backend, Tap& tap, int wantedPort) : backend(backend), tap(tap) {
        new_task_queue = [] { return new httplib::ThreadPool(Workers); };
        set_payload_max_length(MaxBodyBytes);
        Get(".*", [this](const auto& request, auto& response) { Download(request, response); });
        Post(".*", [this](const auto& request, auto& response, const auto& read) { Submit(request, response, read); });
        Bind(wantedPort);
        thread = std::thread([this] { listen_after_bind(); });
        while (!is_running()) std::this_thread::yield();  // or stop() would do nothing
    }

    ~Listener() override {
        stop();
        thread.join();
    }

    int port = 0;

private:
    void Bind(int wantedPort) {
        constexpr const char* Loopback = "127.0.0.1";
        // The default options include SO_REUSEPORT, which would let a second sandbox share the port.
        set_socket_options([](socket_t descriptor) {
            const int on = 1;
            setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        port = wantedPort == 0 ? bind_to_any_port(Loopback) : bind_to_port(Loopback, wantedPort) ? wantedPort : -1;
        if (port < 0) throw std::runtime_error(fmt::format("the sandbox cannot listen on port {}", wantedPort));
        ::listen(svr_sock_, Backlog);
    }

    bool process_and_close_socket(socket_t descriptor) override {
        const auto connection = std::make_shared<Connection>(descriptor);
        current = connection.get();
        bool closed = false;
        backend.Guarded("HTTP", [&] { process_request(*connection, true, closed, Simplify); });
        Deliver(connection);
        return true;
    }

    void Deliver(const std::shared_ptr<Connection>& connection) {
        const auto is = [&](Fault::Kind kind) { return connection->fault && connection->fault->kind == kind; };
        if (is(Fault::Kind::Drop) || is(Fault::Kind::Delay)) {
            tap.Hold(is(Fault::Kind::Drop) ? std::numeric_limits<double>::infinity() : connection->fault->seconds,
                     {[connection] { connection->Flush(); }, [connection] { return connection->IsOpen(); }});
            return;
        }
        std::string& output = connection->output;
        if (is(Fault::Kind::CutOff) || is(Fault::Kind::Stall))
            output.resize((output.find("\r\n\r\n") + 4 + output.size()) / 2);
        connection->Flush();
        if (is(Fault::Kind::Stall))
            tap.Hold(std::numeric_limits<double>::infinity(),
                     {.send = [] {},
                      .isAwaited = [connection] { return connection->IsOpen(); },
                      .hasArrived = [connection] { return connection->IsRead(); }});
    }

    /// Fills the response with what `produce` gives, or with what a fault puts in its place.
    void Respond(const Incoming& incoming, httplib::Response& response, const std::function<std::string()>& produce) {
        using enum Fault::Kind;
        const std::optional<Fault>& fault = current->fault = tap.Receive(incoming);
        const auto is = [&](Fault::Kind kind) { return fault && fault->kind == kind; };
        if (is(Status)) return Reject(response, fault->code);
        if (is(Fail) && incoming.form == WireForm::Get) return Reject(response, 404, "404");

        std::string body = is(Fail)      ? Dump(backend.Decline(incoming, 1, fault->code))
                           : is(Answer)  ? Dump(backend.Decline(incoming, fault->code, 0))
                           : is(Gateway) ? (produce(), Dump(backend.Decline(incoming, fault->code, 0)))
                                         : produce();
        if (is(Mangle)) body = Mangled(body);
        if (incoming.form == WireForm::UrlEncoded) body = Gzip(body);
        if (is(Garble))
            for (char& byte : body) byte = static_cast<char>(byte * 37 + 11);
        response.set_content(body, ContentType(incoming));
    }

    /// A JSON reply with some members spoilt; a file as it is.
    std::string Mangled(const std::string& body) {
        Json reply = Json::parse(body, nullptr, false);
        if (reply.is_discarded()) return body;
        tap.Mangle(reply);
        return Dump(reply);
    }

    void Submit(const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
        std::string body;
        const bool whole =
            read([&](const char* bytes, size_t size) { return body.append(bytes, size).size() <= MaxBodyBytes; });
        if (!whole) return Reject(response, response.status == 413 || body.size() > MaxBodyBytes ? 413 : 400);
        auto incoming = ParseForm(request.get_header_value(FormTypeHeader), body);
        if (!incoming) return Reject(response, 400);
        incoming->cookies = ParsePairs(request.get_header_value("Cookie"), ';');
        Respond(*incoming, response, [&] { return Dump(backend.Answer(*incoming)); });
    }

    void Download(const httplib::Request& request, httplib::Response& response) {
        Incoming incoming;
        incoming.module = "download";
        incoming.command = request.path.substr(request.path.starts_with('/') ? 1 : 0);
        incoming.fields.assign(request.params.begin(), request.params.end());
        incoming.form = WireForm::Get;
        Respond(incoming, response, [&] {
            std::optional<std::string> file;
            backend.Run(0, incoming, [&](Request& world) { file = FindDownload(world, incoming.command); });
            if (!file) Reject(response, 404, "404");
            return file.value_or(response.body);
        });
    }

    Backend& backend;
    Tap& tap;
    std::thread thread;
};

HttpServer::HttpServer(Backend& backend, Tap& tap, int port)
    : listener(std::make_unique<Listener>(backend, tap, port)) {}

HttpServer::~HttpServer() = default;

int HttpServer::Port() const {
    return listener->port;
}

}  // namespace sandbox
