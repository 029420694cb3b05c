// The ball. At rest the player drags it or nudges it; a double tap starts ball play: the pet heads the ball back,
// and each time the player taps the flying ball it is thrown onto the pet's head again and counts.
#pragma once

#include <optional>
#include <utility>

#include "common/Hook.h"
#include "game/Modes.h"
#include "items/ItemBase.h"

namespace engine {
class Rigidbody;
}

namespace tamsel {

class Ball final : public ItemBase {
public:
    /// Puts the bag's window out of the way while the guide shows the ball; the bag answers.
    static inline Hook<void()> HideBag;

    bool CallOnFingerDown(const FingerEvent&) override;
    bool CallOnDoubleTap(Vec3 worldPoint) override;
    bool CallOnDragStart(const DragGesture& gesture) override;
    bool CallOnDrag(const DragGesture& gesture, Vec3 worldPoint) override;
    bool CallOnDragEnd() override;
    void OnTriggerEnter(Collider&) override {}
    void OnTriggerExit(Collider&) override {}
    void OnTriggerStay(Collider&) override {}
    void OnCollisionEnter(const Collision& collision) override;
    void UpdatePosition(const DragGesture& gesture) override;

    /// Starts play, or ends it.
    void OnDoubleTapImpl();
    /// Lines the pets up for the guide's lesson.
    void LetPetsAwayFromBall();
    /// Ends play and rewards it.
    void EndPlay();
    Routine WaitPlayBall(float delay);

    /// How fast the pet heads the ball back after `count` throws.
    static float HeaderSpeed(int count, float forceX);
    /// The upward speed that brings the ball from `from` down to `to` after the flight at `forwardSpeed`, and that
    /// flight's time; none when the two points lie one above the other.
    static std::optional<std::pair<float, float>> ThrowArc(Vec3 from, Vec3 to, float forwardSpeed, float gravityY);

    bool isPlayingBall = false;
    ModeHold play;    ///< the place's ball play, while this ball is in it
    Ref<Node> petTf;  ///< the head that headed the ball last
    Ref<NNPetAI> petAI;
    float forceX = 120, forceY = 0;
    float y = 0.1f;  ///< the shadow's height above the floor
    Ref<Node> shadowTrans;
    bool IsPause = false;
    int playCount = 0;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void StartPlay();
    void Header(Node& head);
    void Throw();
    void KeepShadow();
    void GuideFreeze();
    /// Slows the ball as it rolls along the floor out of play.
    void SlowRolling();
    /// Rolls a ball that has stopped behind the head-up display's buttons, or past the screen's edge, back to where a
    /// finger can reach it; whether it does so now.
    bool RollIntoReach();

    Ref<Rigidbody> body;
    float reachCheck = 0;      ///< seconds until a slow ball looks again whether it lies in reach
    bool rollingBack = false;  ///< it is rolling back into reach
};

}  // namespace tamsel
