#include "tools/bake/run/Makers.h"

#include "tools/bake/copy/Copies.h"
#include "tools/bake/sound/Sounds.h"
#include "tools/bake/tables/Tables.h"

namespace bake {

const std::vector<Maker>& AllMakers() {
    // Jobs start in this order, so the slow makers come first.
    static const std::vector<Maker> makers = {
        {"sounds", PlanSounds, {"sound"}},
        {"tables", PlanTables, {"tables"}},
        {"texts", PlanTexts, {"tables"}},
        {"copies", PlanCopies, {"copy"}},
    };
    return makers;
}

}  // namespace bake
