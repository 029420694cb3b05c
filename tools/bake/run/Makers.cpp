/*
 * Holds the table that a bake works through: each maker's planning function and the code folders
 * that count towards its jobs' digests.
 */
#include "tools/bake/run/Makers.h"

#include "tools/bake/art/Art.h"
#include "tools/bake/behaviour/Behaviour.h"
#include "tools/bake/copy/Copies.h"
#include "tools/bake/dog/Dogs.h"
#include "tools/bake/items/Items.h"
#include "tools/bake/model/Models.h"
#include "tools/bake/sound/Sounds.h"
#include "tools/bake/tables/Tables.h"

namespace bake {

// The table is built on the first call and lasts until the program ends, so the reference stays
// valid. Baker puts the names into the digests, so renaming a maker reruns its jobs.
const std::vector<Maker>& AllMakers() {
    // Jobs start in this order, so the slow makers come first.
    static const std::vector<Maker> makers = {
        {"dogs", PlanDogs, {"dog", "mesh", "model", "items", "tables"}},
        {"sounds", PlanSounds, {"sound"}},
        {"art", PlanArt, {"art"}},
        {"models", PlanModels, {"model", "mesh", "art"}},
        {"item art", PlanItemArt, {"items", "model", "mesh", "art"}},
        {"item tables", PlanItemTables, {"items", "tables"}},
        {"behaviour", PlanBehaviour, {"behaviour", "tables"}},
        {"tables", PlanTables, {"tables"}},
        {"texts", PlanTexts, {"tables"}},
        {"copies", PlanCopies, {"copy"}},
    };
    return makers;
}

}  // namespace bake
