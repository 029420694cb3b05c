// How a dog goes through a facility: it runs to the start, turns, plays the facility's own part, walks off to the
// end, turns again and is given back to its ordinary behaviour. Each use makes a new one; all of it is local.
#pragma once

#include <functional>
#include <vector>

#include "common/Engine.h"
#include "engine/scene/Node.h"

namespace engine {
class TweenRotation;
}

namespace tamsel {

class NNPetAI;
class ParkFacilityController;

class ParkFacilityBaseAI : public Tracked {
public:
    static constexpr float DEFAULT_RORATE_TIME = 0.2f;
    using EndCall = std::function<void()>;

    /// `callBack` runs once, when the dog stands at the end.
    void StartPlay(Ref<NNPetAI> petAI, EndCall callBack, ParkFacilityController& facilityController);
    void InitPosition(const ParkFacilityController& facilityController);
    /// Ends the use at once: the dog stands on the ground where it is, free to go, and the call-back never comes.
    void Stop();

protected:
    virtual void Play() = 0;
    virtual void Reset() {}
    virtual void EndAI() {}
    /// Gives the dog back from whatever the kind has put it on.
    virtual void LetGo(Node& /*dog*/) {}
    /// The kind's part is over: off to the end point.
    void CallBackEnd();
    Node* Dog() const;

    Ref<NNPetAI> petAI;
    Vec3 vec3Start{0}, vec3End{0}, vec3StartRorate{0}, vec3EndRorate{0};
    std::vector<Vec3> points, rotateVec;
    EndCall callBack;
    Ref<ParkFacilityController> facilityController;

private:
    void CallBackRunToTarget();
    void CallBackStartAI();
    void CallbackEndMove();
    void PrepareAfterStartAi();
};

/// Along the points, a step at a time.
class ParkFacilityMoveAI : public ParkFacilityBaseAI {
public:
    /// How long a step of that length takes.
    float GetMoveTime(float distance) const;

protected:
    void Play() override;
    void Reset() override;
    virtual std::string_view GetActionStr(int step) const;
    virtual float GetTime(int step) const;
    float GetRelativeDis() const { return 60; }
    float GetLimitTime() const { return 2; }

    int index = -1;
    float rotateTime = 0.5f, moveTime = 2;
};

/// A leap to the first point, and at once on to the last.
class ParkFacilityJumpAI final : public ParkFacilityMoveAI {
protected:
    std::string_view GetActionStr(int step) const override;
    float GetTime(int step) const override;
};

/// A leap from the first point to the second, as long as the clip.
class ParkFacilityJumpQuanquanAI final : public ParkFacilityBaseAI {
protected:
    void Play() override;
};

/// One behaviour of the dog's own.
class ParkFacilityPaAI final : public ParkFacilityBaseAI {
protected:
    void Play() override;
};

/// Onto the seat, five half swings, and off.
class ParkFacilityYouyouAI final : public ParkFacilityBaseAI {
protected:
    void Play() override;
    void Reset() override;
    void EndAI() override { Reset(); }

private:
    void LetGo(Node& dog) override;
    void PlayNext();
    void ToPlaceYouyou();
    void Seat();
    void YouyouFinish();

    Ref<TweenRotation> tr;
    Ref<Node> tsSwing, tfTarParent;
    int index = -1, count = 0;
    float rotateTime = 0.01f;
};

}  // namespace tamsel
