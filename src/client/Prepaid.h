// What a request takes from the player before its reply comes, and how the reply settles it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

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

    /// The request's stamp ("spend_id"), by which a later balance says whether the server has charged it.
    virtual void Stamp(std::int64_t /*stamp*/) {}
    /// The stamp that it went with first, if it is carried again by a request sent in place of one whose answer was
    /// lost: the new request goes under that stamp, so that the server charges it once and its balances list it.
    virtual std::optional<std::int64_t> Stamped() const { return std::nullopt; }
    /// Whether it stays taken when its request gets no answer in time, until a later reply tells whether the server
    /// carried the request out (`AwaitedOutcomes`): so do money and the bag, whose balances and counts the server's
    /// replies account for by their stamps. Anything else is given back at once.
    virtual bool AwaitsOutcome() const { return false; }
    /// The request went through.
    virtual void Kept(const BaseDto& /*reply*/) {}
    /// The request did not go through; `reply` is what came instead.
    virtual void GiveBack(const BaseDto& reply) = 0;
};

/// Something that a request changed of a record as it left, such as a count, undone by `undo` unless the request
/// went through. The undo runs at most once.
class Undone final : public Prepaid {
public:
    explicit Undone(std::function<void()> undo) : undo(std::move(undo)) {}
    void GiveBack(const BaseDto& /*reply*/) override {
        if (undo) std::exchange(undo, nullptr)();
    }

private:
    std::function<void()> undo;
};

/// Holds a spend's stamp open while the client still waits to learn its outcome from the server. Every request tells
/// the server the lowest open stamp ("settled_below"), below which it need remember nothing.
class OpenStamp {
public:
    explicit OpenStamp(std::int64_t stamp);
    ~OpenStamp();
    OpenStamp(const OpenStamp&) = delete;
    OpenStamp& operator=(const OpenStamp&) = delete;

    std::int64_t Value() const { return stamp; }
    /// The lowest stamp still open, if any.
    static std::optional<std::int64_t> Lowest();

private:
    std::int64_t stamp;
};

}  // namespace tamsel
