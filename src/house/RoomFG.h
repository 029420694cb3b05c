// The house scene's touch handlers: RoomFG hands gestures to the touched item, drags the camera and feeds the bath
// and training; DoubleTapFG whistles all dogs over on a double tap that nothing else took.
#pragma once

#include "common/DateTime.h"
#include "game/TsBaseFG.h"

namespace tamsel {

class HouseCamera;
class ItemBaseFG;

class RoomFG final : public TsBaseFG {
public:
    /// Marks a screen position and a place as unset.
    static constexpr Vec3 InvalidVector3{0, 10000000, 0};

    void Bind(Binder& bind) override;
    void CheckEnable() override;
    /// Not while dressing, nor while the house has the camera held.
    bool CanDragCamera() override;

    /// The point on the view's ray through a screen position, nearer the camera toward the screen's sides.
    Vec3 GetWorldPos(Vec2 screenPos) const;
    /// A finger lifted after a touch that began on the interface ends a dropping's drag.
    void UIStopUP(const FingerEvent& e);
    /// Lets the room's recogniser hear the shapes that a finger draws.
    void ListenForShapes();

    Ref<Camera> viewCamera;
    Ref<HouseCamera> houseCamera;
    Ref<Node> dragObject;
    Ref<ItemBaseFG> dragFg;
    int dragFingerIndex = -1;
    bool bInDragCamera = false;
    Vec3 screenPosition = InvalidVector3, position = InvalidVector3;

protected:
    void OnFingerDownImpl(const FingerEvent& e) override;
    void OnFingerUpImpl(const FingerEvent& e) override;
    void OnFingerMoveImpl(const FingerMotionEvent& e) override;
    void OnFingerHoverImpl(const FingerHoverEvent& e) override;
    void OnTapImpl(const TapGesture& gesture) override;
    void OnDragImpl(const DragGesture& gesture) override;
    void OnSwipeImpl(const SwipeGesture& gesture) override;
    void OnCustomGestureImpl(const PointCloudGesture& gesture) override;

private:
    void Start() override;
    Ref<HouseCamera> FetchHouseCamera();
    void PickUpBehind(const FingerEvent& e);
    void BeginDrag(const DragGesture& gesture);
    void EndItemDrag();
    void DragCamera(const DragGesture& gesture);
};

class DoubleTapFG final : public TsBaseFG {
public:
    /// The last coin or experience pick-up; the whistle waits `WhistlePause` after it.
    static inline DateTime preClickItemTime;  ///< set when the handler first starts
    static constexpr double WhistlePause = 3.0;

    void CheckEnable() override;
    /// Whether a double tap now would call the dogs.
    static bool CanWhistle();

protected:
    void OnTapImpl(const TapGesture& gesture) override;
    void OnDoubleTapImpl(const TapGesture& gesture) override;

private:
    void Start() override { CheckEnable(); }
};

}  // namespace tamsel
