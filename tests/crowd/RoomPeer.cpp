/*
 * Connects to the room server on the loopback address, sends messages as frames and collects the
 * decoded replies in the order they came. Sending may block, reading does not. A closed connection
 * is marked by a socket of -1, after which sending and pumping do nothing.
 */
#include "tests/crowd/RoomPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace crowd {

RoomPeer::RoomPeer(int port, int userId, std::string nick)
    : userId(userId), nick(std::move(nick)), socket(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int on = 1;
    // Lets small frames go out at once instead of waiting to be merged with later ones.
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("the room server cannot be reached");
}

RoomPeer::~RoomPeer() {
    Close();
}

void RoomPeer::Send(const char* operation, Json message) {
    message["op"] = operation;
    const std::string frame = engine::EncodeRoomFrame(message);
    for (std::size_t sent = 0; sent < frame.size() && IsOpen();) {
        // One call may take just part of the frame, so the loop goes on from there. MSG_NOSIGNAL
        // turns a broken connection into an error instead of a SIGPIPE that would end the process.
        const ssize_t count = send(socket, frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL);
        if (count <= 0) return Close();
        sent += static_cast<std::size_t>(count);
    }
}

int RoomPeer::Command(const std::string& module, int command, Json params) {
    // Numbers start at 1 and rise, so 0 can stand for no request.
    const int request = nextRequest++;
    params["cmd"] = std::to_string(command);
    params["req_id"] = request;
    Send("extension", {{"cmd", module}, {"params", std::move(params)}});
    return request;
}

void RoomPeer::Ping() {
    Send("extension", {{"cmd", "ping_pong"}, {"params", {{"p", 1}}}});
}

void RoomPeer::Pump() {
    if (!IsOpen()) return;
    std::string bytes;
    for (char buffer[16384]; IsOpen();) {
        const ssize_t count = recv(socket, buffer, sizeof buffer, MSG_DONTWAIT);
        if (count > 0) {
            bytes.append(buffer, static_cast<std::size_t>(count));
        } else {
            // Nothing more to read for now; a count of 0 or another error means that the
            // connection is over.
            if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
            Close();
        }
    }
    // Bytes that came before the end are still decoded, so "closed" follows the last message.
    reader.Append(bytes);
    while (const auto message = reader.Next()) heard.push_back(*message);
    if (!IsOpen()) heard.push_back({{"op", "closed"}});
}

void RoomPeer::Abandon() {
    Close();
}

void RoomPeer::AbandonMidFrame(const std::string& module, int command, Json params) {
    params["cmd"] = std::to_string(command);
    params["req_id"] = nextRequest++;
    const std::string frame = engine::EncodeRoomFrame(Json{{"op", "extension"}, {"cmd", module}, {"params", params}});
    // Of a frame of 101 bytes, 50 are offered to the socket before it closes.
    if (IsOpen()) send(socket, frame.data(), frame.size() / 2, MSG_NOSIGNAL);
    Close();
}

void RoomPeer::Close() {
    // The socket becomes -1 in the same step, so the destructor's call after Abandon does not
    // close a descriptor that has since been reused.
    if (socket >= 0) ::close(std::exchange(socket, -1));
}

}  // namespace crowd
