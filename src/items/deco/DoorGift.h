// The gift box at the front door, which says that another player has sent a gift. A tap opens the door to its
// messenger.
#pragma once

#include "common/Hook.h"
#include "items/ItemBaseFG.h"

namespace tamsel {

class YardDoorSrc;

class DoorGift final : public ItemBaseFG {
public:
    /// Opens the yard's door for the messenger; the house answers.
    static inline Hook<void(YardDoorSrc& door)> OpenDoor;

    bool CallOnTap() override;

    Ref<YardDoorSrc> doorSrc;
};

}  // namespace tamsel
