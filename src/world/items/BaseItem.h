// What a catalogue entry, a bag entry and a shop entry share: an item id, and all that follows from it.
#pragma once

#include <string>

#include "common/Engine.h"
#include "world/items/ItemConstants.h"

namespace tamsel {

class StdItem;

class BaseItem {
public:
    BaseItem() = default;
    explicit BaseItem(std::string itemId) : sId(std::move(itemId)) {}
    virtual ~BaseItem() = default;

    /// The catalogue's entry, or null if it has none.
    Ptr<StdItem> Std() const;
    void SetStd(Ptr<StdItem> entry) { prototype = std::move(entry); }

    /// Makes this a record of another item. Assigning `sId` will do for one that has not been read yet.
    void SetId(std::string itemId);

    int NId() const;
    void SetNId(int id) { nId = id; }
    ItemTypes Type() const { return ItemConstants::GetItemTypeById(NId()); }
    int Sub() const { return ItemConstants::GetItemSubById(NId()); }
    int Subsub() const { return ItemConstants::GetItemSubSubById(NId()); }
    bool Is(ItemTypes type, int sub) const { return Type() == type && Sub() == sub; }

    std::string sId;

private:
    static constexpr int Unknown = -1;

    mutable Ptr<StdItem> prototype;
    mutable int nId = Unknown;
};

}  // namespace tamsel
