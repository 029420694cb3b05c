// Handles that notice when their target is gone, and call-backs that are dropped with their owner.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Ptr.h"

namespace engine {

/// Names one tracked object for as long as the process runs. It may be copied anywhere, but is asked on the main
/// thread.
struct Life {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool IsAlive() const;
    auto operator<=>(const Life&) const = default;
};

/// Base of whatever a Ref can point at: nodes, components, managers.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    Life GetLife() const { return life; }
    bool IsAlive() const { return life.IsAlive(); }

    /// Wraps a member function of this object, or a lambda that uses it, so that it does nothing once the object is
    /// gone: `dto->uiCallback = Callback(&BuyUI::FreshUI);`
    template <class Function>
    auto Callback(Function function) {
        return [ owner = life, call = BindToSelf(std::move(function)) ]<class... Args>(
            Args && ... args) mutable requires std::invocable<decltype(BindToSelf(std::move(function)))&, Args...> {
            if (owner.IsAlive()) call(std::forward<Args>(args)...);
        };
    }

protected:
    /// Makes every Ref read as null ahead of the destructor.
    void EndLife();

private:
    template <class Function>
    Function BindToSelf(Function function) {
        return function;
    }
    template <class Member, class Class>
    auto BindToSelf(Member Class::*member) {
        return std::bind_front(member, &dynamic_cast<Class&>(*this));
    }

    Life life;
};

/// A handle to a tracked object. It reads as null once the object is destroyed, and throws if it is used then.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : target(object), life(object ? object->GetLife() : Life{}) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& object) : Ref(&object) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : target(other.Get()), life(other.GetLife()) {}

    /// The object, or nullptr. Do not keep the pointer beyond the current call.
    T* Get() const { return life.IsAlive() ? target : nullptr; }
    explicit operator bool() const { return life.IsAlive(); }
    T* operator->() const {
        if (!life.IsAlive()) ThrowNull(typeid(Ref));
        return target;
    }
    T& operator*() const { return *operator->(); }

    /// The same object as a `U`, or null if it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    Life GetLife() const { return life; }

    /// All handles whose targets are gone are equal to each other and to null.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* target = nullptr;
    Life life;
};

/// A class's name without its namespace.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace engine

// As keys, handles keep their identity after their targets are gone.
template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& ref) const {
        return size_t{ref.GetLife().generation} << 32 | ref.GetLife().slot;
    }
};
template <class T>
struct std::equal_to<engine::Ref<T>> {
    bool operator()(const engine::Ref<T>& a, const engine::Ref<T>& b) const { return a.GetLife() == b.GetLife(); }
};
