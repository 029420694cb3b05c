// What happened to the player's bag, told for whoever counts it (world/Facts.h).
#pragma once

#include <string>

namespace tamsel {

/// The bag's tabs came in, with so many slots bought beyond the first.
struct BagSlotsRead {
    int bought = 0;
};

/// The player's wardrobe was counted as entries came in: clothes, limited ones, and the parts that limited ones
/// fill. Entries that were bought count only the parts.
struct WardrobeCounted {
    int clothes = 0, limitedClothes = 0, limitedParts = 0;
    bool bought = false;
};

/// An entry was bought, bringing so many.
struct ItemBought {
    std::string itemId;
    int gain = 0;
    bool furniture = false, cloth = false, limitedCloth = false;
};

}  // namespace tamsel
