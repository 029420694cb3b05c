// The frisbee of the yard. Let go after a drag, it flies spinning along a curve; the current pet runs after it,
// catches it, carries it back to the middle of the screen and drops it there.
#pragma once

#include <optional>
#include <vector>

#include "items/ItemBase.h"
#include "items/toys/Bezier.h"

namespace engine {
class Rigidbody;
}

namespace tamsel {

class Frisbee final : public ItemBase {
public:
    static constexpr int NodeCount = 40;
    static constexpr float StepTime = 0.15f;

    bool CallOnFingerDown(const FingerEvent& e) override;
    bool CallOnDragStart(const DragGesture& gesture) override;
    bool CallOnDrag(const DragGesture& gesture, Vec3 worldPoint) override;
    bool CallOnDragEnd() override;
    bool CallOnSwipe(const SwipeGesture&) override;
    void OnTriggerEnter(Collider&) override {}
    void OnTriggerExit(Collider&) override {}
    void OnTriggerStay(Collider&) override {}
    void OnCollisionEnter(const Collision& collision) override;
    void UpdatePosition(const DragGesture& gesture) override;

    void ThrowFrisbee();
    /// Works out the throw's curve.
    void InitHash();
    /// Heads for the next point of the curve.
    void MoveTarget();
    void PetFollowFrisbee();
    /// The angle of the throw's screen point seen from the bottom middle, in degrees.
    float ComputeAngle() const;
    /// How far the curve swings out sideways for a throw at that angle.
    static float SideOffset(float angle);
    void CheckPetPosition();
    void EndFly();
    void EndJump();
    void CatchFrisbee(const Ref<NNPetAI>& pet);
    void ReleaseFrisbee(const Ref<NNPetAI>& pet);
    void CaughtBy(NNPetAI& pet) override;
    void ReleasedBy(NNPetAI& pet) override;
    void ReleaseFrisbeeAnim();

    std::optional<Bezier> myBezier;
    Vec3 startPosition{0}, randomPosition{0}, destiPosition{0};
    std::vector<Vec3> nodes;
    int nodeIndex = 0;
    bool isSelfRotate = false;
    float rotateSpeed = 1500;
    bool rotateFlag = false;
    bool fly = false;
    float y = 0.1f;
    bool isPlayEnd = false;
    Vec2 throwPosition{0};
    Ref<Node> shadowTrans;
    Ref<NNPetAI> petAi;
    float timer = 0;
    bool isInPetMouse = false;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Moves along the curve towards its current point.
    void StepAlongCurve(float dt);
    bool IsYardFloor(const Node& other) const;

    Ref<Rigidbody> body;
    Vec3 stepFrom{0};
    float stepTime = 0;
};

}  // namespace tamsel
