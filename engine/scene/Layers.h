// The 32 named layers by which cameras and rays choose nodes.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// A set of layers. In a template: "Default Dog", "all", or "all -TopLayer".
struct LayerMask {
    uint32_t bits = ~0u;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Only(int layer) { return {1u << (layer & 31)}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Has(int layer) const { return bits >> (layer & 31) & 1; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

void Parse(std::string_view text, LayerMask& mask);

namespace Layers {

inline constexpr int Count = 32;
inline constexpr int Default = 0;

/// Gives a layer its name, for code that relies on the layer's number.
void Define(int layer, std::string_view name);

/// The layer of that name, or of that number. A new name takes the highest layer that is free.
int Index(std::string_view name);

const std::string& Name(int layer);

}  // namespace Layers
}  // namespace engine
