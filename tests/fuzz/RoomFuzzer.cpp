// Any bytes as room-server frames: to the client's decoder, and to the server from two logged-in guests by turns.
#include <cstdlib>

#include "engine/net/RoomCodec.h"
#include "engine/net/RoomFrames.h"
#include "sandbox/Module.h"
#include "sandbox/core/Backend.h"
#include "sandbox/wire/RoomHall.h"
#include "sandbox/wire/Tap.h"

namespace sandbox {

/// In place of the game's modules.
void AddModules(Registry& add) {
    add.RoomCommand("chat", 1, [](Request& r) {
        r.reply = {{"text", r.Typed("text", 40)}, {"ids", r.Ints("ids")}};
        r.EchoToOthers();
    });
    add.onLeaveRoom += [](Request& r) { r.TellOthers("chat", 2, {{"user_id", r.Me().id}}); };
}

namespace {

double Clock() {
    return 1e9;
}

/// Checks that the client can read all that the server says.
struct FakeGuest final : Guest {
    void Send(std::string bytes) override {
        decoder.Append(bytes);
        try {
            while (decoder.Next()) continue;
        } catch (const engine::BadRoomFrame&) {
            std::abort();
        }
    }
    void Close() override {}
    bool IsOpen() const override { return true; }

    engine::RoomDecoder decoder;
};

std::shared_ptr<Guest> Admit(RoomHall& hall, Backend& backend, int userId) {
    static std::map<int, int> loginRands;
    int& loginRand = loginRands[userId];
    if (loginRand == 0) backend.Run(0, {}, [&](Request& r) { loginRand = r.LogIn(r.GetUser(userId)); });
    const auto guest = std::make_shared<FakeGuest>();
    hall.Arrive(guest);
    hall.Hear(guest, {{"op", "login"}, {"params", {{"user_id", userId}, {"login_rand", loginRand}}}});
    return guest;
}

void FeedServer(std::string_view bytes) {
    static Backend backend({.data = "room-data", .seed = 1, .clock = Clock});
    [[maybe_unused]] static const bool furnished = (backend.Furnish(), true);
    Tap tap(Clock, 1);
    RoomHall hall(backend, tap, Clock);
    backend.ConnectRooms(1, [&](std::vector<Push> pushes) { hall.Queue(std::move(pushes)); });
    std::shared_ptr<Guest> guests[2];
    engine::RoomFrameReader<Json> reader;
    reader.Append(bytes);
    try {
        for (int turn = 0; const auto message = reader.Next(); ++turn) {
            // Admitted only now, since most inputs hold no frame and a login is slow.
            if (turn < 2) guests[turn] = Admit(hall, backend, OfficialUserId + turn);
            hall.Hear(guests[turn % 2], *message);
        }
    } catch (const engine::BadRoomFrame&) {
        // The one permitted way to fail.
    }
    hall.DismissAll("kick");
    if (!backend.TakeErrors().empty()) std::abort();
}

void FeedClient(std::string_view bytes) {
    engine::RoomDecoder decoder;
    try {
        for (std::string_view half : {bytes.substr(0, bytes.size() / 2), bytes.substr(bytes.size() / 2)}) {
            decoder.Append(half);
            while (const auto message = decoder.Next()) engine::EncodeRoomMessage(*message);
        }
    } catch (const engine::BadRoomFrame&) {
        // As above.
    }
}

}  // namespace
}  // namespace sandbox

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    sandbox::FeedClient(bytes);
    sandbox::FeedServer(bytes);
    return 0;
}
