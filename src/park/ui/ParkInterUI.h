// Using a prop on a dog in the park: the confirmation, the payment, and the room's message. The interaction window's
// park items and the head-up display's water button use it; the effect shows when the room sends the use back.
#pragma once

#include "common/Engine.h"

namespace tamsel {

class ParkDto;
class ParkInterProp;
class PetData;

struct ParkInterUI {
    /// The dog that a tap chose last.
    static inline Ptr<PetData> petData;

    /// Asks, and on a yes pays and tells the room; nothing without a chosen dog or for a prop that is not there.
    static void UseParkInterItem(int id);
    static void CallBackToUse(const Ptr<ParkInterProp>& prop);
    /// Takes the price with the request, or says what is lacking; false for a price that is not gold or bones.
    /// A refusal gives it back.
    static bool DecreaseUserMoney(const ParkInterProp& prop, ParkDto& dto);
    /// The player's own dog, washed with the water at its price.
    static void WashOwnDog();
};

}  // namespace tamsel
