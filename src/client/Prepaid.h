// What a request takes from the player before its reply comes, and how the reply settles it.
#pragma once

namespace tamsel {

class BaseDto;

/// Something taken from the player when a request leaves, as the server will take it: money (`MoneyPayment`), items
/// of the bag (`ItemPayment`), and whatever a feature adds its own kind for. The request carries it
/// (`BaseDto::Prepay`) and its reply settles it once, in the Action, whatever window is still open: a success keeps
/// it, and any other reply (a refusal, no network, a garbled answer) is handed to `GiveBack`, which gives it back
/// unless the reply shows that the server has settled it.
class Prepaid {
public:
    virtual ~Prepaid() = default;

    /// The request did not go through; `reply` is what came instead.
    virtual void GiveBack(const BaseDto& reply) = 0;
};

}  // namespace tamsel
