// Two small scene items: the wash item, which lies flat where it lands, and the cookie, which can be tossed into a
// pet's mouth.
#pragma once

#include "items/ItemBase.h"

namespace tamsel {

class WashItem final : public ItemBase {
public:
    void OnTriggerEnter(Collider& other) override;
};

class Cooky final : public ItemBase {
public:
    /// Tosses it at the player's own pet's mouth.
    void PallToDog();
    void PallToDog(Vec3 target);
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace tamsel
