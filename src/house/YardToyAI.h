// A dog's play with a toy of the yard, from the tap on the toy until the dog is back in the middle of the view: it
// runs to the toy, turns to it, jumps on, plays, jumps down. The trapeze swings it; the pool gets a swim.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "common/Engine.h"
#include "engine/scene/Routine.h"

namespace engine {
class ParticleSystem;
}

namespace tamsel {

class NNPetAI;
class PaintItemSrc;

class YardToyBaseAI : public Tracked {
public:
    static constexpr float DEFAULT_RORATE_TIME = 0.2f;
    /// Each hop onto, within or off a toy takes this long.
    static constexpr float HopTime = 0.5f;

    /// Starts the play of that toy for the dog, unless the dog plays already or the trapeze is taken.
    static void Play(Ref<NNPetAI> petAI, Ref<PaintItemSrc> paint);

    ~YardToyBaseAI() override = default;

    virtual void StartPlay(Ref<NNPetAI> petAI, Ref<PaintItemSrc> paint);
    /// Where the dog takes off, in front of the toy.
    virtual Vec3 GetJumpPoint() const;
    virtual void CallBackRunToTarget() { CallBackStartAI(); }
    /// Turns the dog to the toy, then jumps.
    virtual void CallBackStartAI();
    virtual void JumpToToy() = 0;
    virtual void EndAI();

    Ref<NNPetAI> tarPetAI;
    Ref<PaintItemSrc> tarPaint;

protected:
    using Step = void (YardToyBaseAI::*)();

    /// Half the depth of the toy's box plus its centre's z; 0 without a box.
    float FrontDepth() const;
    /// The toy's local position, `depth` in front of it along its heading.
    Vec3 InFront(float depth) const;
    float PaintHeight() const;
    /// Moves the dog to `to` while it plays the clip, and then takes the next step.
    void Hop(Vec3 to, bool facePath, std::string_view anim, float speed, Step next);
    void SetIdleState();
    bool IsGone() const { return !tarPetAI || !tarPaint; }
};

class YardTrapezeAI final : public YardToyBaseAI {
public:
    void JumpToToy() override;
    /// The swinging is over: the dog drops down in front of the trapeze.
    void CallToSwingComplelte();

private:
    void Swing();
    Routine SwingAndLetGo();
    void OnFallComplete();
};

class YardSwimmingAI final : public YardToyBaseAI {
public:
    /// The pool's rim, 20 nearer the pool than the take-off point.
    Vec3 GetJumpToPosition() const;
    void JumpToToy() override;
    void OnJumpToComplete();
    void OnJumpToPoolComplete();
    void PlayInPoolComplete();
    void OnJumpOutPoolComplete();
    /// Four points round the pool, one in each quarter in random order, and then its middle.
    std::vector<Vec3> GetPlayPath() const;

    Ref<ParticleSystem> particle, particleSpot;

private:
    void JumpInPool();
    void AddParticle();
    void PlayInPool();
    Routine Swim(std::vector<Vec3> path);
};

}  // namespace tamsel
