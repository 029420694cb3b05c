// The living room's three doors. A drag across a door swings it open with a creak, the room behind it is entered as
// the swing ends, and the door swings shut again.
#pragma once

#include "items/ItemBaseFG.h"

namespace engine {
class TweenRotation;
}

namespace tamsel {

/// What the three doors share: the swing about their hinge.
class RoomDoor : public ItemBaseFG {
public:
    /// A drag that comes while the door moves is taken and does nothing.
    bool CallOnDrag(const DragGesture& gesture, Vec3 worldPoint) final;

protected:
    void Awake() override;
    /// Swings the door open to that heading.
    void Swing(float yaw);
    /// The door's answer to a drag, while it is at rest.
    virtual bool OnDrag(SwipeDirection direction) = 0;
    /// The end of the opening swing, after which the door closes again.
    virtual void OnOpened() = 0;

    static bool IsLeftward(SwipeDirection direction);
    static bool IsRightward(SwipeDirection direction);
    /// While the guide runs or the furniture is being arranged, doors do not open.
    static bool IsPaintState();
    /// Each door keeps its own tweener, so that doors swing independently of one another.
    virtual Ref<TweenRotation>& Tweener() = 0;

private:
    void OnTweenFinish();
};

/// Opens from the living room into the bedroom, and back.
class BedRoomDoorSrc final : public RoomDoor {
public:
    void DoOpenBedRoom() { Swing(90); }
    void DoOpenLobby() { Swing(-90); }

    bool isTip = false;
    Ref<TweenRotation> bedRoomDoorTweenRot;

private:
    bool OnDrag(SwipeDirection direction) override;
    void OnOpened() override;
    Ref<TweenRotation>& Tweener() override { return bedRoomDoorTweenRot; }
};

/// Opens from the bathroom into the living room; from the living room it only says that it is not to be opened.
class BathRoomDoorSrc final : public RoomDoor {
public:
    void DoOpenLobby() { Swing(90); }
    void DoOpenBathRoom();
    void OnClickOK() { isTip = false; }

    bool isTip = false;
    Ref<TweenRotation> bathRoomDoorTweenRot;

private:
    bool OnDrag(SwipeDirection direction) override;
    void OnOpened() override;
    Ref<TweenRotation>& Tweener() override { return bathRoomDoorTweenRot; }
};

/// The front door, out to the yard. A gift that waits at it opens it for its messenger.
class YardDoorSrc final : public RoomDoor {
public:
    void DoOpenYard(bool manual);

    bool isManual = false;
    Ref<TweenRotation> yardRoomDoorTweenRot;

private:
    bool OnDrag(SwipeDirection direction) override;
    void OnOpened() override;
    Ref<TweenRotation>& Tweener() override { return yardRoomDoorTweenRot; }
};

}  // namespace tamsel
