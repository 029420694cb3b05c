// "feed": the dog runs to a food or water bowl, eats or drinks while the meal's care runs, chases the bowl if the
// player drags it away, and at the end of the meal every dog at the bowl stops.
#pragma once

#include "petai/NAICmdBase.h"

namespace tamsel {

class NAICmdFeed : public NAICmdBase {
public:
    void StartAction(NAICallbackDelegateParam& param) override;
    void EndAction(NAICallbackDelegateParam& param) override;
    void EndBehavior(NAICallbackDelegateParam& param) override;
    void Interrupt(NAICallbackDelegateParam& param) override;

    void Reached();
    void EndRotate();

    float distance = 15;  ///< from the bowl, before it is scaled by the dog's size

private:
    void RunToBowl(float stopDistance);
    /// Whether `target` is a bowl, even one that has gone.
    bool HoldsBowl() const;
    /// The bowl is dragged away, or gone: the dog goes after it.
    void FollowTheBowl();
    void EndMeal();
    Routine ResetTarget(Ref<Node> tf, float fDistance);
};

}  // namespace tamsel
