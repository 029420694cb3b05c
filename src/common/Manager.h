// The base of the classes that exist once and are reached through `i()`.
#pragma once

#include <memory>

#include "common/Engine.h"

namespace tamsel {

/// `class BagMgr : public Manager<BagMgr>` is made on first use. Dropping it, as the logout does, forgets its data
/// and with it every call-back and routine that was tied to it.
template <class Derived>
class Manager : public Tracked {
public:
    static Derived& i() {
        if (!instance) instance = new Derived;
        return *instance;
    }

    static bool Exists() { return instance != nullptr; }
    static void Drop() { delete std::exchange(instance, nullptr); }

private:
    static inline Derived* instance = nullptr;
};

}  // namespace tamsel
