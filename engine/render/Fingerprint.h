// A digest of what a picture is drawn from, so that one that would come out as the last can be left undrawn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

namespace engine {

/// Sixty-four bits that change with any byte given to them, in order. Not for anything a stranger chooses: it only
/// has to tell two frames of the same game apart.
class Fingerprint {
public:
    void Add(std::span<const std::byte> bytes);
    template <class T>
    requires std::is_trivially_copyable_v<T>
    void Add(const T& value) { Add(std::as_bytes(std::span(&value, 1))); }
    template <class T>
    void AddAll(std::span<const T> values) {
        Add(values.size());
        Add(std::as_bytes(values));
    }
    uint64_t Value() const { return state; }
    bool operator==(const Fingerprint&) const = default;

private:
    void Mix(uint64_t word);

    uint64_t state = 0x9e3779b97f4a7c15;
};

/// A number that no change of a mesh's or a picture's data was given before: a thing made where another was freed
/// does not take over its revisions. Safe on any thread.
uint64_t NewRevision();

}  // namespace engine
