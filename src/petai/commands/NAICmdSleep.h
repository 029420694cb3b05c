// A sick or sleepy dog looks for a free mattress of the player's, claims it, climbs onto it and lies down; without one
// it lies down where it is sent. `targetTf` is the mattress, `target` its Ptr<BagItem>.
#pragma once

#include "petai/NAICmdBase.h"
#include "world/items/ItemConstants.h"

namespace tamsel {

enum class PetMoveType;

/// What the sick and sleep commands share: the search for a mattress and the climb.
class NAICmdRestBase : public NAICmdBase {
public:
    void StartAction(NAICallbackDelegateParam& param) override;
    /// Lets go of the mattress it holds, for another dog.
    void ReleaseMattress();

protected:
    NAICmdRestBase(PetMoveType gait, float stopDistance) : gait(gait), stopDistance(stopDistance) {}
    /// Climbs onto the mattress it holds, if any; answers how long that takes.
    float ClimbOn(bool jump);
    Routine WaitPlayNext(float delay);
    virtual void PlayNext() = 0;
    virtual void Reached() = 0;

private:
    Routine WatchRest(Ptr<NAIBehaviorParam> resting);

    PetMoveType gait;
    float stopDistance;
};

class NAICmdSick : public NAICmdRestBase {
public:
    NAICmdSick();
    void Reached() override;
    void EndStand2Sleep();
    void EndPx();

private:
    void PlayNext() override;
};

class NAICmdSleep : public NAICmdRestBase {
public:
    NAICmdSleep();
    void Reached() override;

private:
    void PlayNext() override;
};

}  // namespace tamsel
