#include "sandbox/wire/RoomServer.h"

#include <fmt/format.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <atomic>
#include <future>
#include <map>
#include <mutex>
#include <thread>

#include "engine/net/RoomFrames.h"
#include "sandbox/core/Backend.h"
#include "sandbox/wire/RoomHall.h"
#include "sandbox/wire/Tap.h"

namespace sandbox {
namespace {

using asio::ip::tcp;

/// A client that lets this much pile up has stopped reading.
constexpr std::size_t MaxBacklogBytes = 8 << 20;
constexpr auto TickPeriod = std::chrono::milliseconds(50);

/// What has been sent to each open connection, by the client's port.
class Traffic {
public:
    void Open(int port) {
        const std::lock_guard lock(mutex);
        sent[port] = 0;
    }
    void Add(int port, std::size_t bytes) {
        const std::lock_guard lock(mutex);
        if (const auto found = sent.find(port); found != sent.end()) found->second += bytes;
    }
    void Close(int port) {
        const std::lock_guard lock(mutex);
        sent.erase(port);
    }
    std::map<int, std::uint64_t> Sent() const {
        const std::lock_guard lock(mutex);
        return sent;
    }

private:
    mutable std::mutex mutex;
    std::map<int, std::uint64_t> sent;
};

int ClientPort(const tcp::socket& socket) {
    std::error_code error;
    const auto peer = socket.remote_endpoint(error);
    return error ? 0 : peer.port();
}

class Connection final : public Guest {
public:
    Connection(tcp::socket socket, RoomHall& hall, Backend& backend, Traffic& traffic)
        : socket(std::move(socket)),
          executor(this->socket.get_executor()),
          hall(hall),
          backend(backend),
          traffic(traffic),
          clientPort(ClientPort(this->socket)) {
        traffic.Open(clientPort);
    }

    void Read() {
        socket.async_read_some(asio::buffer(input), [self = Self()](std::error_code error, std::size_t count) {
            if (!error && self->Digest({self->input.data(), count}))
                self->Read();
            else
                self->Drop();
        });
    }

    void Send(std::string bytes) override {
        traffic.Add(clientPort, bytes.size());
        asio::post(executor, [self = Self(), bytes = std::move(bytes)] {
            self->backlog += bytes;
            self->Write();
        });
    }

    void Close() override {
        open = false;
        asio::post(executor, [self = Self()] {
            self->closing = true;
            self->Write();
        });
    }

    bool IsOpen() const override { return open; }

private:
    std::shared_ptr<Connection> Self() { return std::static_pointer_cast<Connection>(shared_from_this()); }

    /// Whether the connection can go on.
    bool Digest(std::string_view bytes) {
        bool sound = false;
        backend.Guarded("room server", [&] {
            try {
                reader.Append(bytes);
                while (const auto message = reader.Next()) hall.Hear(Self(), *message);
                sound = true;
            } catch (const engine::BadRoomFrame&) {
                // The client's fault, not ours.
            }
        });
        return sound;
    }

    void Write() {
        if (backlog.size() > MaxBacklogBytes) return Drop();
        if (!writing.empty()) return;
        if (backlog.empty()) return closing ? Drop() : void();
        writing = std::exchange(backlog, {});
        asio::async_write(socket, asio::buffer(writing), [self = Self()](std::error_code error, std::size_t) {
            self->writing.clear();
            error ? self->Drop() : self->Write();
        });
    }

    void Drop() {
        open = false;
        traffic.Close(clientPort);
        backend.Guarded("room server", [&] { hall.Depart(Self()); });
        // Closing last lets a client that waits for it know that the others have been told.
        asio::post(executor, [self = Self()] {
            std::error_code ignored;
            self->socket.close(ignored);
        });
    }

    tcp::socket socket;
    const tcp::socket::executor_type executor;
    RoomHall& hall;
    Backend& backend;
    Traffic& traffic;
    const int clientPort;
    std::array<char, 16384> input;
    engine::RoomFrameReader<Json> reader;
    std::string writing, backlog;
    bool closing = false;
    std::atomic<bool> open = true;
};

}  // namespace

class RoomServer::Listener {
public:
    Listener(Backend& backend, Tap& tap, std::function<double()> clock, int wantedPort)
        : backend(backend), tap(tap), hall(backend, tap, std::move(clock)) {
        try {
            acceptor =
                tcp::acceptor(context, {asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(wantedPort)});
        } catch (const std::system_error&) {
            throw std::runtime_error(fmt::format("the room server cannot listen on port {}", wantedPort));
        }
        port = acceptor.local_endpoint().port();
        backend.ConnectRooms(port, [this](std::vector<Push> pushes) {
            hall.Queue(std::move(pushes));
            Post([this] { hall.DeliverPushes(); });
        });
        Accept();
        Tick();
        thread = std::thread([this] { context.run(); });
    }

    ~Listener() {
        backend.ConnectRooms(0, {});
        context.stop();
        thread.join();
        tap.DiscardHeld();  // they hold sockets of this context
    }

    void DismissAll(const std::string& reason) {
        std::packaged_task<void()> task([&] { hall.DismissAll(reason); });
        std::future<void> done = task.get_future();
        asio::post(context, [task = std::move(task)]() mutable { task(); });
        done.get();
    }

    bool AllHeard(const std::function<std::optional<std::uint64_t>(int)>& heard) const {
        if (hall.QueuedPushes() > 0) return false;
        for (const auto& [port, sent] : traffic.Sent())
            if (const auto read = heard(port); read && *read < sent) return false;
        return true;
    }

    int port = 0;

private:
    void Post(std::function<void()> call) {
        asio::post(context, [this, call = std::move(call)] { backend.Guarded("room server", call); });
    }

    void Accept() {
        acceptor.async_accept([this](std::error_code error, tcp::socket socket) {
            if (!error) socket.set_option(tcp::no_delay(true), error);
            if (!error) {
                const auto connection = std::make_shared<Connection>(std::move(socket), hall, backend, traffic);
                hall.Arrive(connection);
                connection->Read();
            }
            Accept();
        });
    }

    /// The clock may be anybody's, so it can only be watched.
    void Tick() {
        timer.expires_after(TickPeriod);
        timer.async_wait([this](std::error_code) {
            tap.ReleaseDue();
            Post([this] {
                hall.DismissIdle();
                backend.Tick();
            });
            Tick();
        });
    }

    Backend& backend;
    Tap& tap;
    asio::io_context context;
    tcp::acceptor acceptor{context};
    asio::steady_timer timer{context};
    Traffic traffic;
    RoomHall hall;
    std::thread thread;
};

RoomServer::RoomServer(Backend& backend, Tap& tap, std::function<double()> clock, int port)
    : listener(std::make_unique<Listener>(backend, tap, std::move(clock), port)) {}

RoomServer::~RoomServer() = default;

int RoomServer::Port() const {
    return listener->port;
}

void RoomServer::DismissAll(const std::string& reason) {
    listener->DismissAll(reason);
}

bool RoomServer::AllHeard(const std::function<std::optional<std::uint64_t>(int)>& heard) const {
    return listener->AllHeard(heard);
}

}  // namespace sandbox
