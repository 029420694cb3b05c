// The park's touch handler: a drag moves the camera, a pinch zooms it, a tap chooses a dog, a facility or whatever
// else answers a tap, and a double tap on the ground sends the player's dog running there.
#pragma once

#include "common/Engine.h"
#include "game/TsBaseFG.h"
#include "petai/Petai.h"

namespace tamsel {

class NNPetAI;
class Park;
class ParkCamera;

class ParkFG final : public TsBaseFG {
public:
    void CheckEnable() override;
    /// The point on the camera's ray through a screen point, nearer towards the screen's sides.
    Vec3 GetWorldPos(Vec2 screenPos) const;

    Ref<Node> gCurSelectSceneObj;
    Ref<Park> parkIns;
    Ref<Node> dragObject;
    Ref<ItemBaseFG> dragFg;
    int dragFingerIndex = -1;
    bool bInDragCamera = false;

protected:
    void OnFingerDownImpl(const FingerEvent& e) override;
    void OnFingerUpImpl(const FingerEvent& e) override;
    void OnFingerHoverImpl(const FingerHoverEvent& e) override;
    void OnTapImpl(const TapGesture& gesture) override;
    void OnDoubleTapImpl(const TapGesture& gesture) override;
    void OnDragImpl(const DragGesture& gesture) override;
    void OnPinchImpl(const PinchGesture& gesture) override;

private:
    void Start() override;
    Ref<ParkCamera> Camera() const;
    void TapDog(const Ref<NNPetAI>& dog, const Ref<Node>& hit);
};

/// The ground: a double tap on it sends the player's dog there and tells the room, once a second at most.
class ParkGroundSrc final : public ItemBaseFG {
public:
    static constexpr double RunMessageInterval = 1000;  ///< milliseconds

    std::string GetKey() override { return "ground"; }
    bool CallOnDoubleTap(Vec3 pos) override;
    void EndYouYouCall(Vec3 pos);
    static void CallBackMove(Ref<Node> dog);

    double lastTick = 0;

private:
    void Awake() override;
};

}  // namespace tamsel
