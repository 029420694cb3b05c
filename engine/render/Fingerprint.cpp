/*
 * Folds bytes into a running state eight at a time, and hands out revision numbers from one atomic
 * counter.
 */
#include "engine/render/Fingerprint.h"

#include <atomic>
#include <cstring>

namespace engine {

void Fingerprint::Mix(uint64_t word) {
    state = (state ^ word) * 0xff51afd7ed558ccdull;
    state ^= state >> 33;
}

void Fingerprint::Add(std::span<const std::byte> bytes) {
    size_t at = 0;
    for (; at + sizeof(uint64_t) <= bytes.size(); at += sizeof(uint64_t)) {
        uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, sizeof word);
        Mix(word);
    }
    const size_t left = bytes.size() - at;  // under eight, whose count goes in with them
    uint64_t rest = 0;
    std::memcpy(&rest, bytes.data() + at, left);
    // Eleven bytes make one full word and leave three, so 3 goes into the top byte, which at most
    // seven copied bytes leave zero.
    Mix(rest ^ uint64_t(left) << 56);
}

uint64_t NewRevision() {
    static std::atomic<uint64_t> last{0};
    return ++last;
}

}  // namespace engine
