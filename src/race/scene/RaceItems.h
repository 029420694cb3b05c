// What lies on the lanes of a race: bananas, hurdles, accelerator mats and marks, coins, bones, energy, shields and
// chests. Each is a trigger that counts a racer by the one collider that carries its `RaceBody`, so that a dog's many
// colliders count once.
#pragma once

#include "common/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Routine.h"
#include "petai/Petai.h"
#include "race/RaceConst.h"

namespace tamsel {

/// Marks a racer's race collider and names the racer.
class RaceBody final : public Component {
public:
    Ref<Node> racer;
};

class RaceBaseItem : public ItemBaseFG, public ContactListener {
public:
    /// Sets `type` to the kind of template index `k`, 0 to 10; another index leaves it.
    void SetRaceItemType(int k);
    /// After `delay` seconds the item flies to the counters.
    void SetMoveTime(float delay);
    void SetColliderOn(bool on);
    Ref<BoxCollider> Box() const { return GetNode().GetComponent<BoxCollider>(); }

    /// Touched by the followed racer, or let out of a chest, and not yet counted.
    bool IsOnItsWay() const { return isMove || moveDue; }

    int trackId = 0;
    bool isMove = false;
    /// The row of a bet race's item, from 1.
    int idx = 0;
    RaceItem type = RaceItem::NONE;
    bool hasGetSpeed = false;

protected:
    bool moveDue = false;  ///< let out of a chest, to fly off after a delay

    /// The racer whose race collider this is, or null.
    static Ref<Node> RacerOf(const Collider& other);
    /// Whether it is the racer that the camera follows.
    static bool IsFollowed(const Ref<Node>& racer);
    static RaceType CurrentType();

private:
    Routine Move(float delay);
};

/// A banana peel.
class RaceBarrier final : public RaceBaseItem {
public:
    std::string GetKey() override { return "race_banana"; }
    bool CallOnFingerUp() override;
    bool CallOnFingerDown(const FingerEvent&) override;
    bool CallOnTap() override;
    bool CallOnDragStart(const DragGesture&) override;
    bool CallOnDrag(const DragGesture&, Vec3) override { return true; }
    void OnTriggerEnter(Collider& other) override;

    /// Throws it off the track.
    Routine AnimBarrier();
    void ThrowBarrier() { StartRoutine(AnimBarrier()); }

    bool canCollider = true;

private:
    void Awake() override { type = RaceItem::XIANGJIAO; }
};

class RaceHurdles final : public RaceBaseItem {
public:
    std::string GetKey() override { return "race_hurdle"; }
    void OnTriggerEnter(Collider& other) override;
    /// The hurdle falls over.
    Routine AnimHurdles();
    void DoAnimHurdles() { StartRoutine(AnimHurdles()); }

    bool canCollider = true;

private:
    void Awake() override { type = RaceItem::KUALAN; }
};

/// An accelerator mat, on which strokes add speed, or a mark, which adds speed as the finger is lifted.
class RaceAccelerator final : public RaceBaseItem {
public:
    static constexpr int length = 93;

    std::string GetKey() override { return "race_accelerator"; }
    bool CallOnFingerMove(const FingerMotionEvent&, Vec3) override { return true; }
    bool CallOnSwipe(const SwipeGesture&) override { return true; }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    /// The finger is lifted on a mark: the sooner after the dog came onto it, the more speed.
    void AddSpeed();
    /// What a release `d` units after entering the mark is worth.
    static int SpeedOfRelease(float d);

    Ref<Node> objCollider;
    bool hasAddSpeed = false;
    Vec3 touchPosition{0};
};

/// Flies to the counters at the top left once the followed racer has touched it, or once a chest has let it out.
class RaceFlyingItem : public RaceBaseItem {
public:
    void OnTriggerEnter(Collider& other) override;
    /// Aims at the counters.
    void GetSpeed();
    /// Counts it at once if it is on its way to the counters: what a run picked up is the run's, however it ends.
    void Land();

    Vec3 targetPos{0}, speed{0};

protected:
    virtual float AimAhead(float runSpeed) const = 0;
    virtual float ArriveWithin() const = 0;
    virtual void Collect() = 0;
    /// Energy aims as soon as it is touched; money in its first frame of flight.
    virtual bool AimsAtOnce() const { return false; }

private:
    void Update() override;
};

class RaceMoney final : public RaceFlyingItem {
public:
    void Bind(Binder& bind) override;
    int MoneyType() const { return moneyType; }
    int MoneyAmount() const { return moneyAmount; }
    void SetMoney(int type, int amount) { moneyType = type, moneyAmount = amount; }

    int moneyType = 1;  ///< 1 coins, 2 bound bones
    int moneyAmount = 1;

private:
    float AimAhead(float runSpeed) const override { return runSpeed * 10 / 68 + 40; }
    float ArriveWithin() const override { return 12; }
    void Collect() override;
};

class RaceEnergy final : public RaceFlyingItem {
public:
    void Bind(Binder& bind) override;
    int EnergyAmount() const { return energyAmount; }

    int energyAmount = 1;

private:
    float AimAhead(float runSpeed) const override { return runSpeed * 20 / 68 + 70; }
    float ArriveWithin() const override { return 18; }
    bool AimsAtOnce() const override { return true; }
    void Collect() override;
};

class RaceChest final : public RaceBaseItem {
public:
    void OnTriggerEnter(Collider& other) override;
    /// `num` items of template index `kind` where the chest stood, flying off 0.2 s apart.
    void CreatItems(int kind, int num);
};

class RaceShield final : public RaceBaseItem {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace tamsel
