// A call that a lower folder makes and one higher up answers, so that an older feature can reach a newer one without
// knowing it. The lower folder declares the hook in its public header; src/app/hooks/<Folder>.cpp connects it at start.
#pragma once

#include <functional>
#include <utility>

namespace tamsel {

template <class Signature>
class Hook;

/// One answer at a time: connecting again replaces it. Until it is connected, a call does nothing and returns R{}.
/// What it is connected to must outlive every call, so it reaches objects through their `i()`, never by capture.
///
///     static inline Hook<void(int plate)> OpenStreet;      // in the house's public header
///     House::OpenStreet.Connect([](int plate) { StreetMgr::i().Enter(plate); });   // in src/app/hooks/House.cpp
template <class R, class... Args>
class Hook<R(Args...)> {
public:
    using Function = std::function<R(Args...)>;

    void Connect(Function answer) { function = std::move(answer); }
    void Disconnect() { function = nullptr; }
    bool IsConnected() const { return static_cast<bool>(function); }

    R operator()(Args... args) const {
        if (!function) return R{};
        return function(std::forward<Args>(args)...);
    }

private:
    Function function;
};

}  // namespace tamsel
