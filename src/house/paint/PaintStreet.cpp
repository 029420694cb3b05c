// The front of the player's street house: which entry dresses each slot, and the changes that wait for the bag to
// close.
#include "client/GameBridge.h"
#include "common/DebugTool.h"
#include "house/paint/PaintMgr.h"
#include "world/items/ItemMgr.h"

namespace tamsel {

// Puts a piece into the slot of its type and sub-type and clears out the one already there. If the
// slot holds a piece with the same key, it returns false and queues nothing. Otherwise both pieces
// enter streetItemDict, which is keyed by piece, so swapping A for B and back to A leaves two
// entries, not four.
bool PaintMgr::PlaceHouseItem(const Ptr<BagItem>& item) {
    auto& slots = streetItemTypeSubDict[static_cast<int>(item->Type())];
    if (const auto found = slots.find(item->Sub()); found != slots.end() && found->second) {
        if (found->second->key == item->key) return false;
        const Ptr<BagItem> previous = found->second;
        previous->ResetPaintDisplayAttr();
        previous->isUse = false;
        DestroyBagItemTf(previous);
        streetItemDict[previous->key] = previous;
    }
    // This runs before the house takes its own slot, so the erasing cannot remove the entry
    // written next.
    if (item->Sub() == PaintSubs::StreetHouse && item->Std()) GiveWayToHouseParts(*item->Std());
    slots[item->Sub()] = item;
    item->SetLocation(Location::Street);
    DebugTool::Log("[PaintMgr.PlaceHouseItem] change location : {}", NameOf(item->GetLocation()));
    streetItemDict[item->key] = item;
    DressStreetHouse(item);
    return true;
}

// The ids serve only to name slots: GetStreetUsedItem goes by type and sub-type, so whichever
// piece fills the slot gives way, even one with another id.
void PaintMgr::GiveWayToHouseParts(const StdItem& house) {
    for (const std::string& id : house.dftStreetItemIds) {
        const Ptr<BagItem> part = GetStreetUsedItem(id);
        if (!part) continue;
        part->ResetPaintDisplayAttr();
        part->isUse = false;
        streetItemDict[part->key] = part;
        // Free, the slot takes the part again when the player chooses it.
        streetItemTypeSubDict[static_cast<int>(part->Type())].erase(part->Sub());
    }
}

void PaintMgr::AddStreetUsedItem(const Ptr<BagItem>& item) {
    streetItemTypeSubDict[static_cast<int>(item->Type())][item->Sub()] = item;
}

// Returns null for an unknown id or an unfilled slot; looking up with find keeps a question from
// creating an empty slot.
Ptr<BagItem> PaintMgr::GetStreetUsedItem(const std::string& itemId) const {
    const Ptr<StdItem> std = ItemMgr::i().GetStdItem(itemId);
    if (!std) return nullptr;
    const auto type = streetItemTypeSubDict.find(static_cast<int>(std->Type()));
    if (type == streetItemTypeSubDict.end()) return nullptr;
    const auto found = type->second.find(std->Sub());
    return found == type->second.end() ? nullptr : found->second;
}

// Sends the queue as one list and then empties it, so a second call returns at once.
void PaintMgr::CommitStreetItem() {
    DebugTool::Log("[PaintMgr.CommitStreetItem] this.streetItemDict.Count : {}", streetItemDict.size());
    if (streetItemDict.empty()) return;
    BagItems changed;
    for (const auto& [key, item] : streetItemDict) changed.push_back(item);
    PaintMgr::SubmitPlace(changed);
    streetItemDict.clear();
}

}  // namespace tamsel
