// The rewards that wait on the floor to be picked: coins, experience bubbles, care hearts and item tokens. A touch, a
// finger sliding over them, a pet running into them in the air or a robot picks them; then they fly to a corner of
// the screen and hand their value on.
#pragma once

#include <optional>

#include "common/Hook.h"
#include "items/ItemBase.h"
#include "world/pet/PetConst.h"

namespace engine {
class Rigidbody;
}

namespace tamsel {

class Pickup : public ItemBase {
public:
    // What the house answers: whether its robot picks coins or experience by itself, and that a coin or a bubble
    // was picked, which the room's double tap must not take for its own.
    static inline Hook<bool()> RobotPicksCoins, RobotPicksExp;
    static inline Hook<void()> Picked;

    bool CallOnFingerDown(const FingerEvent&) override;
    bool CallOnFingerHover() override;
    bool CallOnTap() override { return true; }
    bool CallOnDrag(const DragGesture&, Vec3) override { return false; }
    void OnTriggerEnter(Collider&) override {}
    void OnTriggerExit(Collider&) override {}
    void OnTriggerStay(Collider&) override {}
    void OnCollisionEnter(const Collision& collision) override;

    /// Once: it stops, and flies to its corner.
    void PickUp();

    bool isOnGround = false;
    bool isUpSpring = false;  ///< bounced once
    bool isMove = false;      ///< flying to its corner
    Vec3 targetPos{0};
    Vec3 speed{0};

protected:
    void Start() override;
    void Update() override;

    /// The push with which it pops out.
    virtual Vec3 ThrowImpulse() = 0;
    virtual bool LandsOn(const Node& other) const;
    virtual void OnFirstLanding() {}
    /// Comes to rest where it lies.
    virtual void Settle();
    /// Whether a robot picks it as soon as it rests.
    virtual bool RobotPicks() const { return false; }
    virtual void OnPicked() {}
    /// Where in the world it flies to.
    virtual Vec3 TargetPoint() const = 0;
    virtual void PlayPickSound() const;
    /// Has reached its corner: hands its value on.
    virtual void Arrive() = 0;
    /// The farthest that its local z may lie in the house.
    virtual float DepthLimit() const;
    /// The burst of stars on the player's bar.
    static void ShowStars();

    Ref<Rigidbody> body;
};

class PickedCoin final : public Pickup {
public:
    // What the scenes that throw coins of their own answer: floors beside the room's that a coin lands on, and the
    // point where a picked coin goes instead of the screen's corner.
    static inline Hook<bool(const Node& floor)> LandsOnStage;
    static inline Hook<std::optional<Vec3>()> SceneCorner;

    static constexpr int COIN_VAL_1 = 1, COIN_VAL_3 = 3, COIN_VAL_10 = 10;

    int UserId() const { return userId; }
    int CoinValue() const { return coinValue; }
    CoinSource mCoinSource() const { return mcoinSource; }

    Ref<Node> petTrans;
    bool bIsInTravel = false;
    int userId = 0;
    int coinValue = 0;
    CoinSource mcoinSource = CoinSource::TouchPet;

private:
    void FixedUpdate() override;
    Vec3 ThrowImpulse() override;
    bool LandsOn(const Node& other) const override;
    bool RobotPicks() const override;
    void OnPicked() override;
    Vec3 TargetPoint() const override;
    void PlayPickSound() const override;
    void Arrive() override;
};

class PickedExp final : public Pickup {
public:
    static constexpr int EXP_VAL_1 = 1, EXP_VAL_5 = 5, EXP_VAL_10 = 10;

    bool CallOnTap() override;

    bool IsPetExp() const { return isPetExp; }
    int PetId() const { return petId; }
    int UserId() const { return userId; }
    int ExpValue() const { return expValue; }

    float y = 0;  ///< its local height at the first landing
    bool isPetExp = true;
    int petId = 0, userId = 0, expValue = 0;

private:
    Vec3 ThrowImpulse() override;
    void OnFirstLanding() override;
    bool RobotPicks() const override;
    void OnPicked() override;
    Vec3 TargetPoint() const override;
    void PlayPickSound() const override;
    void Arrive() override;
};

class PickedCare final : public Pickup {
private:
    Vec3 ThrowImpulse() override;
    bool LandsOn(const Node& other) const override;
    void Settle() override;
    Vec3 TargetPoint() const override;
    void Arrive() override;
    float DepthLimit() const override;
};

class PickedItem final : public Pickup {
public:
    void SetTargetScreenPosition(float x, float y) { targetScreenPos = {x, y}; }

    Vec2 targetScreenPos{0};

private:
    Vec3 ThrowImpulse() override;
    bool LandsOn(const Node& other) const override;
    void Settle() override;
    Vec3 TargetPoint() const override;
    void Arrive() override;
};

}  // namespace tamsel
