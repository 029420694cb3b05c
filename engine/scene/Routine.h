// Work that is spread over frames, written as a C++20 coroutine.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {

struct RoutineTask;

/// A function that returns Routine can `co_await` Seconds, RealSeconds, NextFrame, EndOfFrame, Until, or another
/// routine. It runs once it is handed to Component::StartRoutine, and ends early with its host, or with the tracked
/// object that it is a member of. Take arguments by value, and never write one as a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    /// Ends a routine by handing control to the one that awaits it.
    struct Return : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    };

    struct promise_type {
        promise_type() = default;
        template <class Self, class... Args>
        explicit promise_type(Self&& first, Args&&...) {
            // Type traits fail here: g++ 12 hands over `*this` as a reference to a reference.
            if constexpr (requires { first.IsAlive(), first.GetLife(); }) self = first.GetLife();
        }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        Return final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        Life self;
        RoutineTask* task = nullptr;
        Handle caller;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller);
    void await_resume() const;

private:
    friend class Scheduler;
    explicit Routine(Handle started) : handle(started) {}

    Handle handle;
};

/// What a routine is waiting for.
struct Wait {
    enum class Kind { GameTime, RealTime, FrameEnd };

    Kind kind = Kind::GameTime;
    double until = 0;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const {}
};

/// Each of these takes at least until the next frame. Game time stands still at scale 0; frames do not.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait NextFrame();
/// Later in this frame, once everything has moved and been laid out.
Wait EndOfFrame();

/// Waits until `condition` holds, asking once a frame; not at all if it holds already.
Routine Until(std::function<bool()> condition);

/// Names a started routine or a delayed call. It stays harmless after that has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    void Stop() const;

private:
    friend class Scheduler;
    explicit RoutineHandle(uint64_t task) : id(task) {}

    uint64_t id = 0;
};

}  // namespace engine
