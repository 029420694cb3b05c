// The base of the classes that exist once and are reached through `i()`.
#pragma once

#include <memory>
#include <vector>

#include "common/Engine.h"

namespace tamsel {

/// The managers made so far. A run of the game drops them all when it ends, so the next run in the same process
/// starts from nothing, as a new process would.
class Managers {
public:
    /// The latest first; one that a destructor brings back is dropped too.
    static void DropAll();

private:
    template <class>
    friend class Manager;
    using Dropper = void (*)();
    static void Add(Dropper drop);
    static std::vector<Dropper>& Made();
};

/// `class BagMgr : public Manager<BagMgr>` is made on first use. Dropping it, as the logout does, forgets its data
/// and with it every call-back and routine that was tied to it.
template <class Derived>
class Manager : public Tracked {
public:
    static Derived& i() {
        if (!instance) {
            instance = new Derived;
            Managers::Add(&Drop);
        }
        return *instance;
    }

    static bool Exists() { return instance != nullptr; }
    static void Drop() { delete std::exchange(instance, nullptr); }

private:
    static inline Derived* instance = nullptr;
};

}  // namespace tamsel
