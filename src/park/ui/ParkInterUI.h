// Using a prop on a dog in the park: the confirmation, and what the purse lacks; the park manager pays and tells the
// room. The interaction window's park items and the head-up display's water button use it; the effect shows when
// the room sends the use back.
#pragma once

#include "common/Engine.h"

namespace tamsel {

class ParkInterProp;
class PetData;

struct ParkInterUI {
    /// The dog that a tap chose last.
    static inline Ptr<PetData> petData;

    /// Asks, and on a yes pays and tells the room; nothing without a chosen dog or for a prop that is not there.
    static void UseParkInterItem(int id);
    static void CallBackToUse(const Ptr<ParkInterProp>& prop);
    /// The player's own dog, washed with the water at its price.
    static void WashOwnDog();
};

}  // namespace tamsel
