// "ping_pong": the minute poll, to which the other modules add their news, and the room server's ping.
#include "sandbox/Module.h"

namespace sandbox {
namespace {

void Poll(Request& r) {
    for (int friendId : r.Ints("frd_list"))
        if (const auto user = r.FindUser(friendId))
            r.reply["frd_online"][std::to_string(friendId)] = FormatDate(user->LastSeen());
    r.Hooks().onPoll(r);
}

}  // namespace

void AddPingPong(Registry& add) {
    add.Command("ping_pong", 2, Poll);
    add.RoomCommand("ping_pong", 0, [](Request&) {});
}

}  // namespace sandbox
