/*
 * Keeps one table of layer names for the whole program, and turns names into numbers and masks. A
 * name is given a layer when it is first met, so even reading a mask can claim one.
 */
#include "engine/scene/Layers.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Parse.h"

namespace engine {
namespace {

std::array<std::string, Layers::Count>& Names() {
    static std::array<std::string, Layers::Count> names{"Default"};
    return names;
}

int Checked(int layer) {
    if (layer < 0 || layer >= Layers::Count) throw Error("there is no layer {}", layer);
    return layer;
}

}  // namespace

void Layers::Define(int layer, std::string_view name) {
    Names()[Checked(layer)] = name;
}

int Layers::Index(std::string_view name) {
    // An empty name must not reach the search below, where it would match the first unnamed layer.
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) return Checked(Parsed<int>(name));
    auto& names = Names();
    if (const auto known = std::ranges::find(names, name); known != names.end())
        return static_cast<int>(known - names.begin());
    // With nothing else defined, the first new name gets 31 and the next 30; layer 0 is not given
    // out.
    for (int layer = Count - 1; layer > Default; --layer) {
        if (!names[layer].empty()) continue;
        names[layer] = name;
        return layer;
    }
    throw Error("no layer is left for \"{}\"", name);
}

const std::string& Layers::Name(int layer) {
    return Names()[Checked(layer)];
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask{0};
    for (const std::string_view name : names) mask = mask | Only(Layers::Index(name));
    return mask;
}

void Parse(std::string_view text, LayerMask& mask) {
    // Words apply from left to right: "all -TopLayer" sets every bit and then clears one, while
    // "-TopLayer all" ends with every bit set.
    mask = {0};
    for (const std::string_view word : Words(text)) {
        if (word == "all")
            mask = LayerMask::All();
        else if (word.starts_with('-'))
            mask = mask & ~LayerMask::Of({word.substr(1)});
        else
            mask = mask | LayerMask::Of({word});
    }
}

}  // namespace engine
