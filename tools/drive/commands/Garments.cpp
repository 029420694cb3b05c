// What a dog has on: the garments hung on its dress, whether they show as parts of their own or merged into one mesh.
#include <fmt/format.h>

#include "tools/drive/Commands.h"
#include "tools/drive/Targets.h"

namespace drive {

DRIVE_CONDITION(Dressed, "dressed <dog>", "some garment hangs on the dog's dress") {
    const std::string target = args.Word();
    const Ref<Node> dress = Find(target).FindDescendant("dress");
    const int parts = dress ? dress->ChildCount() : 0;
    return {parts > 0, fmt::format("{} has {} garment parts on", target, parts)};
}

}  // namespace drive
