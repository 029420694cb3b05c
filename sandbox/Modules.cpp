// Turns the list in Modules.def into calls.
#include "sandbox/core/Registry.h"

namespace sandbox {

#define MODULE(Name) void Add##Name(Registry& add);
#include "sandbox/Modules.def"
#undef MODULE

void AddModules(Registry& add) {
#define MODULE(Name) Add##Name(add);
#include "sandbox/Modules.def"
#undef MODULE
}

}  // namespace sandbox
