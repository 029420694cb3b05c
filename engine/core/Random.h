// Seeded chance: the same seed gives the same numbers on every machine.
#pragma once

#include <cstdint>
#include <utility>

namespace engine {

class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 1) : state(seed) {}

    uint64_t Bits();
    /// In [0, 1).
    float Value();
    /// From `low` to below `high`; `low` if there is no such number.
    int Range(int low, int high);
    float Range(float low, float high) { return low + (high - low) * Value(); }

private:
    uint64_t state;
};

/// The game's stream, for the main thread. What is only for show, such as particles, keeps a stream of its own.
namespace Random {

RandomStream& Stream();

inline void Seed(uint64_t seed) {
    Stream() = RandomStream(seed);
}
inline float Value() {
    return Stream().Value();
}
inline int Range(int low, int high) {
    return Stream().Range(low, high);
}
inline float Range(float low, float high) {
    return Stream().Range(low, high);
}

/// One element of a list; throws if it is empty.
template <class List>
auto Pick(const List& list) {
    return list.at(Range(0, static_cast<int>(list.size())));
}

template <class List>
void Shuffle(List& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
}

}  // namespace Random
}  // namespace engine
