// The reply that the client is taking in at the moment, for what it states in passing.
#pragma once

#include <cstdint>

namespace tamsel {

class BaseDto;

/// While a reply's Action runs, or a call that it queued with the reply, this names it: a count that it states can
/// then be read against what the server had seen when it made it. Null at other times.
class ReplyInHand {
public:
    explicit ReplyInHand(const BaseDto& reply);
    ~ReplyInHand();
    ReplyInHand(const ReplyInHand&) = delete;
    ReplyInHand& operator=(const ReplyInHand&) = delete;

    static const BaseDto* Current();
    /// Whether the server had charged the spend of `stamp` when it made `reply`. It lists the stamps charged that
    /// the request did not call settled ("spent"); those below "settled_below" (or, when that was not sent, below
    /// the request's own id) had been answered before it left.
    static bool Saw(const BaseDto& reply, std::int64_t stamp);
    /// Whether `reply` would list `stamp` had the server charged it: not once the server, keeping its list short,
    /// has forgotten the stamps that old ("spent_from").
    static bool CouldList(const BaseDto& reply, std::int64_t stamp);

private:
    const BaseDto* outer;
};

}  // namespace tamsel
