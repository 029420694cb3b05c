// What happened with the bag's things, told for whoever counts it (world/Facts.h).
#pragma once

#include <string>

namespace tamsel {

/// A medicine from the bag was given to a dog.
struct MedicineUsed {};

/// The gold of a money tree was gathered, by its owner or by a friend who helped.
struct GoldHarvested {
    bool forFriend = false;
};

/// A piece of furniture hid a find, and the player found it.
struct FurnitureFound {};

/// The player changed what a dog of their own wears.
struct ClothesChanged {};

/// What the dog in the dressing room wears now: a whole set of six parts, or so many garments.
struct OutfitWorn {
    int garments = 0;
    bool fullSet = false;
};

/// A piece from the bag was put in the house.
struct FurniturePlaced {
    std::string itemId;
};

/// An item from the bag was put down in the scene.
struct ItemPutDown {};

/// The player chose one of the bag's shelves.
struct BagShelfChosen {};

}  // namespace tamsel
