// A client of the room server that means no good: it follows the player into his room and sends what no game would.
#pragma once

#include <memory>

#include "tools/drive/Driver.h"

namespace drive {

class HostilePeer {
public:
    HostilePeer(Driver& driver, uint64_t seed);
    ~HostilePeer();

    /// Now and then: one piece of mischief, after reading and throwing away what the server sent.
    void Act();
    /// The messages and the connections so far.
    int Sent() const;
    int Connections() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace drive
