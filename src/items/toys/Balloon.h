// A balloon. Let go, it rises faster and faster to the top of the view, gets a little push there and drifts. A touch
// holds it and a drag moves it. A balloon stays in the room where it was let go. Several balloons of one template
// form a bunch: only the root moves, and the others hand it their touches.
#pragma once

#include <vector>

#include "common/Hook.h"
#include "items/ItemBase.h"

namespace engine {
class Rigidbody;
}

namespace tamsel {

class Balloon final : public ItemBase {
public:
    /// Tells the server where the player's entry now is, once it is taken back into the bag; the bag answers.
    static inline Hook<void(const Ptr<BagItem>& entry)> SubmitPlace;

    void Bind(Binder& bind) override;

    void Init() override;
    bool CallOnFingerDown(const FingerEvent& e) override;
    bool CallOnDrag(const DragGesture& gesture, Vec3 worldPoint) override;
    bool CallOnFingerUp() override;
    bool CallOnDragEnd() override;
    void CallGC(bool manual) override;
    void OnTriggerEnter(Collider&) override {}
    void OnTriggerExit(Collider&) override {}
    void OnTriggerStay(Collider&) override {}

    void InitItem(const std::string& itemId);
    void ReleaseBallon();
    void TouchBalloon(const FingerEvent& e);
    /// The height of the top of the view at the balloon's depth.
    float GetValidPosY() const;
    /// Takes it out of the room for good; whether the house is the player's own.
    bool RecoverItem(bool manual);
    void InitGift();
    void GC();

    std::vector<Ref<Node>> tops, btms;
    bool startCalTime = false;
    float upTime = 0;
    float preAddForceTime = 0;
    bool updTop = false;
    bool isGift = false;
    Ref<Balloon> parent;
    bool isReachTop = false;
    bool inited = false;

private:
    void Start() override;
    void Update() override;

    Balloon& Root();
    Ref<Rigidbody> Body() const;
    bool DragStep(const DragGesture& gesture, Vec3 worldPoint);
};

}  // namespace tamsel
