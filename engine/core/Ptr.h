// Shared ownership of records and resources, with a null check on every use.
#pragma once

#include <memory>
#include <typeinfo>
#include <utility>

namespace engine {

/// Throws an Error that names the type whose null handle was used.
[[noreturn]] void ThrowNull(const std::type_info& handle);

/// A shared pointer that throws instead of dereferencing null.
template <class T>
class Ptr : public std::shared_ptr<T> {
public:
    using std::shared_ptr<T>::shared_ptr;
    Ptr(std::shared_ptr<T> other) : std::shared_ptr<T>(std::move(other)) {}

    T* operator->() const {
        if (!*this) ThrowNull(typeid(Ptr));
        return this->get();
    }
    T& operator*() const { return *operator->(); }

    /// The same object as a `U`, or null if it is none.
    template <class U>
    Ptr<U> As() const {
        return std::dynamic_pointer_cast<U>(*this);
    }
};

template <class T, class... Args>
Ptr<T> New(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace engine

template <class T>
struct std::hash<engine::Ptr<T>> : std::hash<std::shared_ptr<T>> {};
