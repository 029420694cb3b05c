// Work on other threads, and the one road by which its results reach the main thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine::Background {

/// Stands for one piece of work that some thread is doing. A virtual clock waits while a ticket is open.
/// Dropping an open ticket closes it without a result.
class Ticket {
public:
    Ticket() = default;
    Ticket(Ticket&& other) noexcept;
    Ticket& operator=(Ticket&& other) noexcept;
    ~Ticket() { Finish({}); }

    /// Takes its place in the order of delivery now, so open it on the main thread.
    static Ticket Open();

    explicit operator bool() const { return number != 0; }

    /// From any thread: closes the ticket, and has `done` run on the main thread at the start of the next frame.
    void Finish(std::function<void()> done);

private:
    uint64_t number = 0;
};

/// Runs `work` on the worker, and then `done` on the main thread, in the order of the calls.
void Run(std::function<void()> work, std::function<void()> done);

/// Runs `work` on the worker and hands its result to `done` on the main thread. If `work` throws, that is reported
/// and `done` is not called.
template <class Work, class Done>
void Compute(Work work, Done done) {
    auto result = std::make_shared<std::unique_ptr<decltype(work())>>();
    Run([=]() mutable { *result = std::make_unique<decltype(work())>(work()); },
        [=]() mutable {
            if (*result) done(std::move(**result));
        });
}

/// From any thread: has `call` run on the main thread at the start of the next frame.
void Post(std::function<void()> call);

bool IsMainThread();

/// The number of open tickets.
int Pending();
/// Whether results of closed tickets wait for Deliver.
bool HasResults();

/// Blocks until no more tickets are open than `excused` allows. Returns false if `patience` ran out first.
bool WaitUntilIdle(std::chrono::milliseconds patience, const std::function<int()>& excused = {});

/// For the frame loop: runs the results that have arrived, in the order their tickets were opened.
void Deliver();

/// For the frame loop: lets the worker finish, and forgets all results, also those still to come.
void Abandon();

}  // namespace engine::Background
