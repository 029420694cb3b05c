// What players own, for every module that gives or takes items.
//
// An entry is a document in the wire's own keys, named "<item id>_<idx>". A reply that gives items carries the table
// that Grant returns: `r.reply["bag_data"] = Grant(r.Me(), "20100101", 2);`.
#pragma once

#include "sandbox/Module.h"

namespace sandbox {

/// The ret_types of the bag.
enum BagRetType { NoItem = 1, BagFull = 8 };

enum class ItemType { Cloth = 1, Consumable = 2, Collectible = 3, Furniture = 4, Other = 6, Bones = 7 };

/// The first three digits of an item id: its type and sub-type.
enum class ItemKind {
    Medicine = 0x204,
    Power = 0x205,
    GrowthPill = 0x208,
    PuppyPill = 0x209,
    StopPill = 0x20a,
    SleepingDraught = 0x20b,
    Balloon = 0x20f,
    SootShampoo = 0x210,
    Battery = 0x211,
    Blessing = 0x212,
    Glow = 0x213,
    Mark = 0x214,
    ChosenMark = 0x215,
    Dye = 0x216,
    ChosenDye = 0x217,
    PhotoFrame = 0x41b,
    MessageBoard = 0x421,
    Breed = 0x601,
    AdoptCard = 0x602,
    GuestCard = 0x603,
    ExpCard = 0x604,
    BagCard = 0x605,
    DepotCard = 0x606,
    Gold = 0x60a,
    Bones = 0x60b,
    BoundBones = 0x60c,
    Chest = 0x60d,
    Egg = 0x615,
    VipCard = 0x60e,
    Exp = 0x60f,
    CoinPurse = 0x6ff,
};

ItemType TypeOf(const std::string& itemId);
ItemKind KindOf(const std::string& itemId);
/// The item's row of cfg_item; refuses with NoItem.
const Row& Prototype(World& world, const std::string& itemId);

// Giving. None of these looks for room: a prize may overflow its tab.

/// Gives `count` packs or pieces, and returns the entries that changed, by key. The items that stand for money and
/// experience go to the wallet and the record instead.
Json Grant(User user, const std::string& itemId, int count = 1, bool bound = false);
/// Gives a piece of furniture that is standing in a location already. Vectors are written "(0, 0, 0)".
Json& GrantPlaced(User user, const std::string& itemId, int location, const std::string& position = "(0, 0, 0)",
                  const std::string& angles = "(0, 0, 0)");
/// Hands over what Take returned, with its wear and its expiry, and its number if it has one. Returns the entry that
/// holds it now.
Json& Receive(User user, Json goods);
/// Refuses with BagFull unless the client would find room for that many.
void RequireRoom(User user, const std::string& itemId, int count = 1);

// Taking. These refuse with NoItem.

Json& HeldEntry(User user, const std::string& key);
Json& HeldEntry(User user, const std::string& itemId, std::int64_t idx);
/// Takes units off an entry, which goes when none is left. Returns them as an entry of their own.
Json Take(Json& entry, int units = 1);
/// For bowls, bottles and toys, whose wear the client reports. It can only lower the count.
void WearDown(Json& entry, int unitsLeft);

// Looking.

std::string KeyOf(const Json& entry);
/// All of the user's entries, oldest first.
std::vector<KeyedDoc> Entries(User user);
/// Past its date, or furniture that has yielded all it can.
bool IsWornOut(World& world, const Json& entry);
/// When an item that is new now will expire.
std::string FreshExpiry(World& world, const Row& prototype);

/// The "clothes" of a dog's record.
std::string WornClothes(User owner, int petId);
/// For a dog that leaves its owner.
void Undress(User owner, int petId);

/// The user's "cell_cnt": the slots of the tabs that have been extended.
Json& TabSlots(User user);
/// Refuses a tab that no item is filed under, or that is as large as it gets.
void ExtendTab(User user, const std::string& tab);

}  // namespace sandbox
