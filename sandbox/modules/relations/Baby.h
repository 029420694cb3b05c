// The litters that a birth leaves: one record for both owners of the parents, from which each adopts one newborn.
#pragma once

#include <vector>

#include "sandbox/modules/pets/Pets.h"

namespace sandbox {

/// The relation's baby state in which the litter's "user_id" chooses first; the other lets "t_user_id".
inline constexpr int FirstChooserIsMother = 8, FirstChooserIsPartner = 9;

/// Newborns of the mother's or the father's breed, of mixed blood when the two differ. They wait, unowned by anybody,
/// in a litter whose first chooser the state names. Returns the litter's id.
int MakeLitter(World& world, Pet mother, Pet father, int count, int chooserState);

/// The litter as the client reads it, with its newborns in "pets_data".
Json LitterRecord(World& world, int litterId);

}  // namespace sandbox
