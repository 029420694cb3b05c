// The movable scene items that stand for an entry of the player's bag, and the drag behaviour that they share: they
// follow the finger across the room's floor, go back into the bag when they are dropped on the menu button, and else
// fall onto the floor.
#pragma once

#include "engine/physics/ContactListener.h"
#include "items/ItemBaseFG.h"
#include "petai/Petai.h"
#include "world/items/BagItem.h"

namespace engine {
class Collider;
}

namespace tamsel {

class NNPetAI;

class ItemBase : public PetItem, public ContactListener {
public:
    /// Closes the main menu; the item does not take the touch.
    bool CallOnFingerDown(const FingerEvent&) override;
    bool CallOnFingerHover() override { return false; }
    /// Puts the item under the finger and lets a free pet follow it.
    bool CallOnDragStart(const DragGesture& gesture) override;
    bool CallOnDragEnd() override;
    bool CallOnDrag(const DragGesture& gesture, Vec3 worldPoint) override;

    /// Called once by whoever made the item, as soon as `mData` is set.
    virtual void Init() {}
    // The item's trigger volume touches the floor: it settles upright there.
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    /// Called just before the item manager destroys the item; `manual` when the player took it back.
    virtual void CallGC(bool /*manual*/) {}
    /// What is left of the entry has changed.
    virtual void UpdateItemSurplusStage() {}
    /// Puts the item under the finger, within the room's depth and above its floor.
    virtual void UpdatePosition(const DragGesture& gesture);
    /// The same for a screen point, without the limit on the near side.
    virtual void UpdatePosition(float screenX, float screenY);
    /// The scene object under the pointer, seen through the interface's camera.
    virtual Ref<Node> GetCurrentHitUIObj();

    /// Whether the pointer is over the main menu window.
    static bool IsPointerOverMenu();
    /// Whether the object under the pointer is the menu's main button.
    bool IsOverMenuButton();

    Ref<Node> touchedFloor;

protected:
    /// Where the finger's screen point lies at the item's own depth, corrected for the room.
    Vec3 PlaceUnderFinger(Vec2 screen, float depthSpan, bool clampNear);
    /// The room's depth under a finger at this screen height: its near bound at the bottom of the screen, and
    /// `depthSpan` further towards its far bound at the top.
    static float DepthUnderFinger(float screenY, float depthSpan);
    /// The lowest local height that an item may have in the current location.
    static float FloorLimitY();
    /// Falls from where it was let go.
    void DropWithGravity();
};

/// A bowl that only takes clicks: it may not be dragged.
class FoodFG final : public ItemBase {
public:
    static constexpr float F_DELAY = 0.5f;

    std::string GetKey() override { return "food"; }
    bool CallOnFingerDown(const FingerEvent&) override;
    bool CallOnFingerMove(const FingerMotionEvent&, Vec3) override;
    bool CallOnFingerUp() override;
    bool CallOnTap() override;
    bool CallOnDragStart(const DragGesture&) override;
    bool CallOnDrag(const DragGesture&, Vec3) override { return true; }

    float m_fLastUpTime = 0, m_fLastDownTime = 0;
    bool m_bClick = false;
};

}  // namespace tamsel
