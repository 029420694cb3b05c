// The gift box at the front door, which says that another player has sent a gift. A tap opens the door to its
// messenger.
#pragma once

#include "items/ItemBaseFG.h"

namespace tamsel {

class YardDoorSrc;

class DoorGift final : public ItemBaseFG {
public:
    bool CallOnTap() override;

    Ref<YardDoorSrc> doorSrc;
};

}  // namespace tamsel
