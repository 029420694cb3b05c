// An open file descriptor that closes itself.
#pragma once

#include <unistd.h>

#include <utility>

namespace engine {

class Descriptor {
public:
    explicit Descriptor(int number = -1) : number(number) {}
    // The source is left with -1, so just one of the two closes the number.
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    Descriptor& operator=(Descriptor other) noexcept {
        // The old number passes to `other`, whose destructor closes it.
        std::swap(number, other.number);
        return *this;
    }
    ~Descriptor() {
        if (number >= 0) close(number);
    }

    // 0 is a valid descriptor, so only negative numbers mean none.
    explicit operator bool() const { return number >= 0; }
    int Number() const { return number; }

private:
    int number;
};

}  // namespace engine
