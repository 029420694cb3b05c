// The dog goes after something that moves: another dog, a ball, a frisbee, an item that the player drags; or it
// stands and watches an item or a ball game.
#pragma once

#include "petai/NAICmdBase.h"

namespace tamsel {

/// Follows `tarPet`.
class NAICmdFollow : public NAICmdBase {
public:
    void StartAction(NAICallbackDelegateParam& param) override;
    void GotoAI();

private:
    Routine Pursue(Ptr<NAIBehaviorParam> following);
};

/// Chases the ball in `targetTf` for as long as it rolls.
class NAICmdFollowBall : public NAICmdBase {
public:
    void StartAction(NAICallbackDelegateParam& param) override;
    void Reached();

    float distance = 0;  ///< from the ball, before scaling: it runs onto the ball

private:
    float StopDistance() const;
    Routine ResetTarget(Ref<Node> tf, float fDistance);
    Routine EndFollowBall();
};

/// Catches the frisbee in `targetTf`, carries it to the player and drops it.
class NAICmdFollowFrisbee : public NAICmdBase {
public:
    void StartAction(NAICallbackDelegateParam& param) override;
    void ReachTarget();
    void EndCatch();
    void ReleaseFrisbee();

    bool isCatched = false;

private:
    Routine ResetTarget(Ptr<NAIBehaviorParam> chase);
};

/// Runs to the dragged item in `targetTf`, and then watches it.
class NAICmdFollowItem : public NAICmdBase {
public:
    void StartAction(NAICallbackDelegateParam& param) override;
    void ReachTarget();
    void RotateEnd();
};

/// Watches the item in `targetTf`: when it is put down it eats from it if it is a bowl, and when it is far it follows.
class NAICmdFollowItemAI : public NAICmdBase {
public:
    void StartAction(NAICallbackDelegateParam& param) override;

private:
    Routine ChkItemMove(Ptr<NPetAIParam> param);
};

/// Watches the ball game, its head turned to the ball in `targetTf`.
class NAICmdViewPlayBall : public NAICmdBase {};

}  // namespace tamsel
