#include "engine/core/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

/// A slot's generation rises when its object ends, which turns every handle to it stale at once.
struct Slots {
    std::vector<uint32_t> generations{1};  // slot 0 never matches: it is the null handle's
    std::vector<uint32_t> unused;
};

Slots& AllSlots() {
    static auto* slots = new Slots;  // never freed: tracked statics end after main
    return *slots;
}

std::string Demangle(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

}  // namespace

bool Life::IsAlive() const {
    return AllSlots().generations[slot] == generation;
}

Tracked::Tracked() {
    Slots& slots = AllSlots();
    if (slots.unused.empty()) {
        slots.unused.push_back(static_cast<uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
    }
    life = {slots.unused.back(), slots.generations[slots.unused.back()]};
    slots.unused.pop_back();
}

Tracked::~Tracked() {
    EndLife();
}

void Tracked::EndLife() {
    if (!life.IsAlive()) return;
    ++AllSlots().generations[life.slot];
    AllSlots().unused.push_back(life.slot);
}

std::string TypeName(const std::type_info& type) {
    std::string name = Demangle(type);
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void ThrowNull(const std::type_info& handle) {
    throw Error("a null {} was used", TypeName(handle));
}

}  // namespace engine
