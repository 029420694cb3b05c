/*
 * Runs one TCP connection to the room server on a thread of its own. The thread resolves,
 * connects, then reads in a loop, decodes frames and posts them as events to the main thread; Send
 * posts frames the other way. Apart from the registry, which has a mutex, the socket's state is
 * touched only by that thread once it has started, so it needs no locks. Whatever the cause, a
 * connection finishes in End, which raises the closing event and releases the outstanding tickets.
 */
#include "engine/net/RoomConnection.h"

#include <asio/connect.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <mutex>
#include <thread>

#include "engine/core/Background.h"
#include "engine/net/RoomCodec.h"
#include "engine/net/RoomFrames.h"

namespace engine {
namespace {

using asio::ip::tcp;
using Receiver = std::function<void(RoomEvent)>;

// Covers looking up the host and connecting together, as the timer starts before the lookup.
constexpr auto ConnectPatience = std::chrono::seconds(15);
/// How long hanging up waits for the last requests to go out.
constexpr auto FlushPatience = std::chrono::milliseconds(100);

const std::map<std::string, RoomEventType> EventOfOperation = {
    {"login", RoomEventType::Login},       {"login_error", RoomEventType::LoginError},
    {"join", RoomEventType::RoomJoin},     {"join_error", RoomEventType::RoomJoinError},
    {"exit", RoomEventType::UserExitRoom}, {"extension", RoomEventType::ExtensionResponse}};

/// The connections that have connected and not yet ended, with what each has heard.
struct Registry {
    struct Entry {
        RoomConnection::Hearing hearing;
        // Tells entries apart; compared, never dereferenced.
        const void* owner;
    };
    std::mutex mutex;
    std::vector<Entry> entries;
};

Registry& TheRegistry() {
    static auto* registry = new Registry;  // never freed: sockets may end while statics do
    return *registry;
}

}  // namespace

std::vector<RoomConnection::Hearing> RoomConnection::Heard() {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    std::vector<Hearing> heard;
    for (const Registry::Entry& entry : registry.entries) heard.push_back(entry.hearing);
    return heard;
}

/// Past construction, everything but Send and the destructor runs on its own thread.
class RoomConnection::Socket {
public:
    Socket(const std::string& host, int port, std::weak_ptr<Receiver> receiver) : receiver(std::move(receiver)) {
        // Stands for the connecting itself. Being the first in the queue, it is the one that
        // Connect pops.
        unanswered.push_back(Background::Ticket::Open());
        EndAfter(ConnectPatience);
        resolver.async_resolve(host, std::to_string(port), tcp::resolver::numeric_service,
                               [this](std::error_code error, const tcp::resolver::results_type& addresses) {
                                   // `ended` matters besides `error`: a lookup that succeeded may
                                   // have its handler queued already when End runs, and cancelling
                                   // cannot call it back.
                                   error || ended ? End() : Connect(addresses);
                               });
        // Started last, so that the set-up above cannot race with a handler.
        thread = std::thread([this] { context.run(); });
    }

    ~Socket() {
        // Runs on the socket's thread like all else. With a write under way it lets Write drain
        // the backlog and call End, or the timer do so after 100 ms; otherwise it ends at once.
        asio::post(context, [this] {
            closing = true;
            if (!writing.empty()) return EndAfter(FlushPatience);
            End();
        });
        // Lets run() return when no handler is left, without which the join would wait for ever.
        keepRunning.reset();
        thread.join();
        Unregister();
    }

    void Send(std::string frame) {
        // The ticket is opened on the caller's thread, so the request counts as work before the
        // socket's thread gets to it.
        asio::post(context, [this, frame = std::move(frame), ticket = Background::Ticket::Open()]() mutable {
            if (ended) return;
            unanswered.push_back(std::move(ticket));
            backlog += frame;
            Write();
        });
    }

private:
    void Connect(const tcp::resolver::results_type& addresses) {
        asio::async_connect(socket, addresses, [this](std::error_code error, const tcp::endpoint&) {
            if (error || ended) return End();
            connected = true;
            // Otherwise the connect timer would end a healthy connection 15 seconds after its
            // start.
            timer.cancel();
            // Sends small frames without waiting to merge them. A failure here is ignored.
            socket.set_option(tcp::no_delay(true), error);
            Register();
            Raise(RoomEventType::Connection, RoomObject().Put("success", true));
            unanswered.pop_front();
            Read();
        });
    }

    void Read() {
        socket.async_read_some(asio::buffer(input), [this](std::error_code error, std::size_t count) {
            // Also reached when the server closes the stream, and when End has closed the socket
            // under a pending read.
            if (error) return End();
            try {
                decoder.Append({input.data(), count});
                while (const auto message = decoder.Next()) Hear(*message);
                CountHeard(count);
                Read();
            } catch (const BadRoomFrame& fault) {
                // Raised before End, so listeners hear the SocketError first and the
                // ConnectionLost after it.
                Raise(RoomEventType::SocketError, RoomObject().Put("errorMessage", fault.what()));
                End();
            }
        });
    }

    void Hear(const RoomObject& message) {
        const auto operation = message.Get<std::string>("op");
        // A "done" names no request; it releases the oldest ticket. A "bye" only stores its
        // reason, which End reports once the stream closes: after "kick", ConnectionLost says
        // "kick". Operations not in the table are ignored.
        if (operation == "done" && !unanswered.empty())
            unanswered.pop_front();
        else if (operation == "bye")
            reason = message.Get<std::string>("reason", reason);
        else if (const auto type = EventOfOperation.find(operation); type != EventOfOperation.end())
            Raise(type->second, message);
    }

    // Keeps one write in flight, since `writing` must not change until its handler runs. Frames
    // sent meanwhile collect in `backlog`: with A on its way, B and C go out together in the next
    // write.
    void Write() {
        if (!writing.empty()) return;
        if (backlog.empty()) return closing ? End() : void();
        writing = std::exchange(backlog, {});
        asio::async_write(socket, asio::buffer(writing), [this](std::error_code error, std::size_t) {
            // An empty `writing` is what marks the socket as idle, so this must precede the next
            // Write, and must happen after a failure too.
            writing.clear();
            if (!error) Write();  // a failure is left to Read, which may yet hear the reason
        });
    }

    void EndAfter(std::chrono::milliseconds patience) {
        timer.expires_after(patience);
        timer.async_wait([this](std::error_code cancelled) {
            if (!cancelled) End();
        });
    }

    /// Counted once its events are on their way to the main thread.
    void CountHeard(std::size_t count) {
        Registry& registry = TheRegistry();
        const std::lock_guard lock(registry.mutex);
        for (Registry::Entry& entry : registry.entries)
            if (entry.owner == this) entry.hearing.bytes += count;
    }

    void Register() {
        std::error_code error;
        const int localPort = socket.local_endpoint(error).port(), serverPort = socket.remote_endpoint(error).port();
        if (error) return;
        Registry& registry = TheRegistry();
        const std::lock_guard lock(registry.mutex);
        registry.entries.push_back({{localPort, serverPort, 0}, this});
    }

    void Unregister() {
        Registry& registry = TheRegistry();
        const std::lock_guard lock(registry.mutex);
        std::erase_if(registry.entries, [this](const Registry::Entry& entry) { return entry.owner == this; });
    }

    void End() {
        // Comes before the check, so that a repeated call still drops a pending timer, which would
        // keep run() and the destructor's join waiting.
        timer.cancel();
        if (std::exchange(ended, true)) return;
        Unregister();
        // An attempt that never connected reports a failed Connection, not a loss, so each socket
        // raises exactly one closing event.
        if (connected)
            Raise(RoomEventType::ConnectionLost, RoomObject().Put("reason", reason));
        else
            Raise(RoomEventType::Connection, RoomObject().Put("success", false));
        std::error_code ignored;
        socket.close(ignored);
        resolver.cancel();
        // No answer can come any more, so the remaining requests stop counting as background work.
        unanswered.clear();
    }

    void Raise(RoomEventType type, const RoomObject& params) {
        // Holds the receiver weakly: RoomConnection owns it, so an event still queued when that is
        // destroyed finds nothing to call and is dropped.
        Background::Post([receiver = receiver, event = RoomEvent{type, params}] {
            if (const auto receive = receiver.lock()) (*receive)(event);
        });
    }

    const std::weak_ptr<Receiver> receiver;
    // Declared before the resolver, socket and timer, which use it and must be destroyed first.
    asio::io_context context;
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{context.get_executor()};
    tcp::resolver resolver{context};
    tcp::socket socket{context};
    asio::steady_timer timer{context};
    std::array<char, 16384> input;
    RoomDecoder decoder;
    std::string writing, backlog;
    std::deque<Background::Ticket> unanswered;  ///< One for each request of which the server has not said "done".
    std::string reason = "unknown";
    bool connected = false, closing = false, ended = false;
    std::thread thread;
};

RoomConnection::RoomConnection(const std::string& host, int port, Receiver receiver)
    : receive(std::make_shared<Receiver>(std::move(receiver))), socket(std::make_unique<Socket>(host, port, receive)) {}

RoomConnection::~RoomConnection() = default;

void RoomConnection::Send(const RoomObject& message) {
    // Encoded on the caller's thread, so that BadRoomFrame reaches the caller.
    socket->Send(EncodeRoomMessage(message));
}

}  // namespace engine
