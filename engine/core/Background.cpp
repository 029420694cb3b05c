/*
 * Carries jobs to one worker thread and their results back through a desk that a mutex guards. Run
 * opens a ticket and queues the job; the worker runs it and finishes the ticket, which files the
 * closing call under the ticket's number. Deliver then takes all filed calls at once and runs them
 * by number.
 */
#include "engine/core/Background.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include "engine/core/Log.h"

namespace engine::Background {
namespace {

// Set while statics are initialised, so that has to happen on the main thread.
const std::thread::id mainThread = std::this_thread::get_id();

struct Desk {
    std::mutex mutex;
    std::condition_variable ticketClosed;
    // The first ticket gets 1, since 0 marks one that is empty or closed.
    uint64_t lastNumber = 0;
    std::set<uint64_t> open;
    // Sorted by ticket number: if ticket 2 finishes before ticket 1 and both wait here, 1 still
    // runs first.
    std::map<uint64_t, std::function<void()>> results;
};

Desk& TheDesk() {
    static auto* desk = new Desk;  // never freed: threads may close tickets while statics end
    return *desk;
}

/// One thread is enough for the little there is to do, and it keeps the jobs in order.
class Worker {
public:
    struct Job {
        Ticket ticket;
        std::function<void()> work, done;
    };

    void Add(Job job) {
        std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
        changed.notify_one();
    }

private:
    void Work(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // After a stop request this still returns true while jobs are left, so the queue is
        // emptied before the thread ends.
        while (changed.wait(lock, stop, [&] { return !jobs.empty(); })) {
            Job job = std::move(jobs.front());
            jobs.pop_front();
            lock.unlock();
            Guarded("worker", job.work);
            // Both go back to the main thread, so that what they captured is released there.
            job.ticket.Finish([work = std::move(job.work), done = std::move(job.done)] {
                if (done) done();
            });
            lock.lock();
        }
    }

    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<Job> jobs;
    // Declared last, so that it starts once the queue exists and is joined before the queue is
    // destroyed.
    std::jthread thread{[this](const std::stop_token& stop) { Work(stop); }};
};

std::unique_ptr<Worker> worker;

std::map<uint64_t, std::function<void()>> TakeResults() {
    std::lock_guard lock(TheDesk().mutex);
    return std::exchange(TheDesk().results, {});
}

}  // namespace

Ticket::Ticket(Ticket&& other) noexcept : number(std::exchange(other.number, 0)) {}

Ticket& Ticket::operator=(Ticket&& other) noexcept {
    Finish({});
    number = std::exchange(other.number, 0);
    return *this;
}

Ticket Ticket::Open() {
    Desk& desk = TheDesk();
    std::lock_guard lock(desk.mutex);
    Ticket ticket;
    ticket.number = ++desk.lastNumber;
    desk.open.insert(ticket.number);
    return ticket;
}

void Ticket::Finish(std::function<void()> done) {
    if (!number) return;
    Desk& desk = TheDesk();
    std::lock_guard lock(desk.mutex);
    // After Abandon the number is no longer in `open`, so a late result is dropped here. An empty
    // `done` closes the ticket and files nothing.
    if (desk.open.erase(number) && done) desk.results[number] = std::move(done);
    number = 0;
    desk.ticketClosed.notify_all();
}

void Run(std::function<void()> work, std::function<void()> done) {
    if (!worker) worker = std::make_unique<Worker>();
    worker->Add({Ticket::Open(), std::move(work), std::move(done)});
}

void Post(std::function<void()> call) {
    Ticket::Open().Finish(std::move(call));
}

bool IsMainThread() {
    return std::this_thread::get_id() == mainThread;
}

int Pending() {
    std::lock_guard lock(TheDesk().mutex);
    return static_cast<int>(TheDesk().open.size());
}

bool HasResults() {
    std::lock_guard lock(TheDesk().mutex);
    return !TheDesk().results.empty();
}

bool WaitUntilIdle(std::chrono::milliseconds patience, const std::function<int()>& excused) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (int pending = Pending(); pending > 0 && (!excused || pending > excused()); pending = Pending()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        // Counted again under the lock, because a ticket closed since Pending has already sent its
        // notification.
        std::unique_lock lock(TheDesk().mutex);
        // Nobody tells us when `excused` rises, hence the short wait.
        if (std::ssize(TheDesk().open) == pending) TheDesk().ticketClosed.wait_for(lock, std::chrono::milliseconds(1));
    }
    return true;
}

void Deliver() {
    // The calls run without the lock, so they may open and finish tickets themselves; what those
    // file waits for the next Deliver.
    for (const auto& [number, done] : TakeResults()) Guarded("background result", done);
}

void Abandon() {
    // Joins the worker first, so that the results of its last jobs are among those dropped below.
    worker.reset();
    {
        std::lock_guard lock(TheDesk().mutex);
        TheDesk().open.clear();
    }
    // The map is destroyed after the lock is released, as a captured ticket would lock the mutex
    // again.
    TakeResults();
}

}  // namespace engine::Background
