// A dropping in the house. Dragged onto the menu button, which shows a dust-bin meanwhile, it is cleaned away.
#pragma once

#include "items/ItemBase.h"

namespace tamsel {

class ShitData;

class ShitController final : public ItemBase {
public:
    bool CallOnFingerDown(const FingerEvent&) override { return true; }
    /// Says how to clean it away.
    bool CallOnTap() override;
    bool CallOnDrag(const DragGesture& gesture, Vec3 worldPoint) override;
    bool CallOnDragEnd() override;
    void CallGC(bool manual) override;
    void OnTriggerEnter(Collider& other) override;

    Ptr<ShitData> shitData;
    bool bFalling = false;

private:
    void Update() override;
    /// Sends the pet that came for it back to its own business.
    void Exit();
};

}  // namespace tamsel
