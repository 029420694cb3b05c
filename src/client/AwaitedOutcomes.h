// What requests that got no answer in time took, until the server tells whether it carried them out.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/Engine.h"

namespace tamsel {

class BaseDto;
class Prepaid;

/// Set by the client in a reply that it made in place of one that never came, though the request had left.
inline constexpr char UnansweredKey[] = "unanswered";

/// Whether `reply` stands for an answer that never came in time: the server may or may not have carried it out.
bool IsUnanswered(const BaseDto& reply);
/// The id that the next request will be given: every request from it on leaves after this moment.
std::int64_t NextRequestId();

/// Each payment of a request that got no answer in time and that awaits its outcome (`Prepaid::AwaitsOutcome`) waits
/// here, its stamp held open, for the first reply of the
/// server that tells whether it was carried out: one that lists the stamp as charged keeps it (`Kept`), and the first
/// to a request that left after the answer was given up, not listing it, gives it back (`GiveBack`, with the reply
/// that stood in).
class AwaitedOutcomes {
public:
    static void Await(Ptr<Prepaid> taken, BaseDto& unanswered);
    /// Settles what `reply` tells of; the Action hears every reply before it settles the reply's own payments.
    static void Hear(const BaseDto& reply);
    static std::size_t Count();
    /// For a logout or the client's end: what still waits is dropped, and with it the purse's and bag's of the game
    /// that ends.
    static void Forget();
};

}  // namespace tamsel
