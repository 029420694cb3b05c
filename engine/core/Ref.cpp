#include "engine/core/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <vector>

#include "engine/core/Census.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

/// A slot's generation rises when its object ends, which turns every handle to it stale at once.
struct Slots {
    std::vector<uint32_t> generations{1};  // slot 0 never matches: it is the null handle's
    std::vector<uint32_t> unused;
    std::vector<const Tracked*> objects{nullptr};  // by slot, null while the slot is unused
};

Slots& AllSlots() {
    static auto* slots = new Slots;  // never freed: tracked statics end after main
    return *slots;
}

std::string Demangle(const char* mangled) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : mangled;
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
        slots.objects.push_back(nullptr);
    }
    life = {slots.unused.back(), slots.generations[slots.unused.back()]};
    slots.objects[life.slot] = this;
    slots.unused.pop_back();
}

Tracked::~Tracked() {
    EndLife();
}

void Tracked::EndLife() {
    if (!life.IsAlive()) return;
    ++AllSlots().generations[life.slot];
    AllSlots().unused.push_back(life.slot);
    AllSlots().objects[life.slot] = nullptr;
}

std::string TypeName(const std::type_info& type) {
    return TypeName(std::type_index(type));
}

std::string TypeName(std::type_index type) {
    std::string name = Demangle(type.name());
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

Census CountTracked() {
    std::map<std::type_index, size_t> byType;
    for (const Tracked* object : AllSlots().objects)
        if (object) ++byType[typeid(*object)];
    Census counts;
    for (const auto& [type, count] : byType) counts[TypeName(type)] += count;
    return counts;
}

void ThrowNull(const std::type_info& handle) {
    throw Error("a null {} was used", TypeName(handle));
}

}  // namespace engine
