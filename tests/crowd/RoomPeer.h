// A bare client of the room server: a blocking socket that speaks the frames, and keeps every message it hears.
#pragma once

#include <string>
#include <vector>

#include "engine/net/RoomFrames.h"
#include "sandbox/core/Json.h"

namespace crowd {

using sandbox::Json;

class RoomPeer {
public:
    RoomPeer(int port, int userId, std::string nick);
    ~RoomPeer();
    RoomPeer(const RoomPeer&) = delete;
    RoomPeer& operator=(const RoomPeer&) = delete;

    const int userId;
    const std::string nick;

    /// Adds the "op".
    void Send(const char* operation, Json message = Json::object());
    /// A room command, numbered by the peer; returns its number.
    int Command(const std::string& module, int command, Json params = Json::object());
    /// The keep-alive that a game sends every half minute.
    void Ping();
    /// Reads what has arrived without waiting. A closed or broken connection is kept as a message {"op": "closed"}.
    void Pump();
    bool IsOpen() const { return socket >= 0; }
    int Socket() const { return socket; }
    /// Hangs up without a word, as a crashed client would.
    void Abandon();
    /// Hangs up halfway through sending a room command, as a client that dies while it writes.
    void AbandonMidFrame(const std::string& module, int command, Json params);

    /// Every message heard, in order.
    std::vector<Json> heard;

private:
    void Close();

    int socket = -1;
    int nextRequest = 1;
    engine::RoomFrameReader<Json> reader;
};

}  // namespace crowd
