/*
 * Each draw moves a 64-bit state on by a fixed step and scrambles a copy of it, so results depend
 * only on the seed and the draws before.
 */
#include "engine/core/Random.h"

namespace engine {

uint64_t RandomStream::Bits() {  // SplitMix64
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

float RandomStream::Value() {
    // 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(Bits() >> 40) / (1 << 24);
}

int RandomStream::Range(int low, int high) {
    if (high <= low) return low;
    // The span is taken in 64 bits, as it can exceed an int.
    return static_cast<int>(low + static_cast<int64_t>(Bits() % static_cast<uint64_t>(int64_t{high} - low)));
}

RandomStream& Random::Stream() {
    static RandomStream stream;
    return stream;
}

}  // namespace engine
