// A list of listeners, each tied to its owner.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {

/// Listeners are called in the order they were added, and one that throws does not stop the rest. While being
/// called they may add and remove listeners, or destroy the event.
template <class... Args>
class Event {
public:
    using Function = std::function<void(Args...)>;

    /// Listens for as long as `owner` lives, with one of its member functions or a lambda.
    template <class Call>
    void Add(Tracked* owner, Call call) {
        Insert({owner->GetLife(), owner->Callback(std::move(call))});
    }

    /// Listens for good; for functions that capture nothing that can go away.
    void Add(Function call) { Insert({Life{}, std::move(call)}); }

    void Remove(const Tracked* owner) {
        Rebuild([&](const Listener& listener) { return listener.owner == owner->GetLife(); });
    }

    void Clear() {
        Rebuild([](const Listener&) { return true; });
    }

    bool IsEmpty() const { return !listeners || listeners->empty(); }

    void operator()(Args... args) const {
        const auto snapshot = listeners;
        if (!snapshot) return;
        for (const auto& listener : *snapshot)
            if (!listener->removed) Guarded("event", [&] { listener->call(args...); });
    }

private:
    struct Listener {
        Life owner;
        Function call;
        bool removed = false;
    };
    using List = std::vector<std::shared_ptr<Listener>>;

    void Insert(Listener listener) {
        Rebuild([](const Listener& old) { return old.owner != Life{} && !old.owner.IsAlive(); });
        listeners->push_back(std::make_shared<Listener>(std::move(listener)));
    }

    /// A change makes a new list, so that raising the event needs no copy.
    template <class Test>
    void Rebuild(Test drop) {
        auto kept = listeners ? std::make_shared<List>(*listeners) : std::make_shared<List>();
        std::erase_if(*kept, [&](const auto& listener) { return listener->removed = drop(*listener); });
        listeners = std::move(kept);
    }

    std::shared_ptr<List> listeners;
};

}  // namespace engine
