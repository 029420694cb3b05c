// Facilities that carry a dog along curves: a mover that follows its points and tells its target when it stops,
// and the behaviours that hang a dog under movers, among them the swing that also swings by itself when tapped.
// Nothing in the park starts a ride on them; the swing's own tapping and resting run.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/Engine.h"
#include "engine/scene/Component.h"

namespace engine {
class TweenRotation;
}

namespace tamsel {

class NNPetAI;

/// Moves its node along a curve through its points at a steady speed, facing the way it goes.
class ParkBazierMover final : public Component {
public:
    void Bind(Binder& bind) override;

    /// The point of the curve at parameter `t`: span ⌊t⌋, between its point and the next. An open curve that runs
    /// out of points stops.
    Vec3 Plot(float t);

    std::vector<Ref<Node>> points;
    float tangentLengths = 5, speed = 1;
    bool loop = true;
    float offSet = 0.1f, rotationOffset = 0.01f;
    Ref<Node> target;
    std::string functionName;
    bool msgSendFlag = false;
    float time = 0;
    bool stop = false;

private:
    void OnEnable() override;
    void Update() override;
};

enum class LeftRightDef { None = 0, Left = 1, Right = 2 };

class ParkBaseAI : public Component {
public:
    using SimpleCall = std::function<void()>;

    bool IsSelfUsing(const std::string& selfName) const { return userKey == selfName; }
    LeftRightDef GetRandomLeftRight();

    virtual void StartAI(Ref<NNPetAI> tar, SimpleCall callBack) = 0;
    virtual void EndAI() = 0;
    virtual bool CanUse() const = 0;
    /// Where a dog should go to start, from where it is.
    virtual Vec3 PreStartPosition(Vec3 selfPos) = 0;

    LeftRightDef mLRRnd = LeftRightDef::None;
    std::string userKey;
    SimpleCall callBack;

protected:
    void OnEnable() override { GetRandomLeftRight(); }
    /// The start point of a mover: "Point1" under "Points" beside it.
    static Vec3 StartPointOf(const Ref<ParkBazierMover>& mover);
    /// Puts the dog back where it hung before, standing up.
    static void SetDown(const Ref<NNPetAI>& dog, const Ref<Node>& parent, bool level);
};

/// A facility entered from the left or from the right.
class ParkRandomLRAI : public ParkBaseAI {
public:
    void Bind(Binder& bind) override;
    void StartAI(Ref<NNPetAI> tar, SimpleCall callBack) override;
    void EndAI() override;
    bool CanUse() const override { return _canUse; }
    Vec3 PreStartPosition(Vec3 selfPos) override;
    /// The mover's end message.
    void OnAIFinished();

    Ref<ParkBazierMover> leftMover, rightMover;
    Ref<NNPetAI> target;
    Ref<Node> targetOrgParent;
    bool _canUse = true;

protected:
    void Ride(const Ref<NNPetAI>& tar, SimpleCall call);
};

/// The same with a jump.
class ParkJumpAI final : public ParkRandomLRAI {
public:
    void StartAI(Ref<NNPetAI> tar, SimpleCall callBack) override;
    void EndAI() override;
    void OnJumpFinish();
};

/// A swing that a tap sets swinging; a dog that sits on it rides until it has rested ten seconds.
class ParkYouYouAi final : public ParkBaseAI {
public:
    static constexpr double ShakeSeconds = 10, RestSeconds = 10;

    void Bind(Binder& bind) override;
    void StartAI(Ref<NNPetAI> tar, SimpleCall callBack) override;
    void EndAI() override;
    bool CanUse() const override { return _canUse; }
    Vec3 PreStartPosition(Vec3 selfPos) override;
    void OnClick();
    void Shake();
    void OnJumpedOnYouYou();
    void OnJumpedOffYouYou();
    bool IsShaking() const { return isShaking; }

    static bool IsInYouYouState(const Node& tf);
    static void QuitAIState(SimpleCall quitCall);

    Ref<TweenRotation> rotationTweener;
    Ref<ParkBazierMover> beginMover, endMover;
    Vec3 fromVect{30, 0, 0}, toVect{-30, 0, 0};

private:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    static double Now();

    bool isShaking = false, shakingClick = false, _canUse = true;
    double shkTime = 0, stopShakeTime = 0;
    Ref<NNPetAI> target;
    Ref<Node> targetOrgParent;
    SimpleCall quitCall;
    static inline Ref<ParkYouYouAi> ins;
};

}  // namespace tamsel
