// A dog and the house's objects: it jumps onto furniture or the bed and stays a while, rolls or digs on a rug, jumps
// down again, or goes to a door, window or the bathtub and plays an action there.
#pragma once

#include "petai/NAICmdBase.h"

namespace tamsel {

class BagItem;

/// Walks to the piece in `targetTf` (its bag item in `target`, which the dog has claimed) and gets onto it.
class NAICmdOnFurn : public NAICmdBase {
public:
    void StartAction(NAICallbackDelegateParam& param) override;

    void DoMoveTarget(Ptr<BagItem> item);
    void CallFun_OnPaint(Ptr<BagItem> item);
    void DoSitOn(Ref<Node> furniture);
    void DoJumpOff(Ref<Node> furniture);
    void EndDaGun();

protected:
    /// How far in front of the piece the second leg of the way ends.
    virtual float ApproachDistance(const Node& furniture, const BagItem* item) const;
    /// What the dog does on arrival, by the kind of piece.
    virtual void React(const Ptr<BagItem>& item, Ref<Node> furniture);
    /// Jumps up, slides onto the seat and sits down after 1.1 s.
    void ClimbOn(Ref<Node> furniture, Vec3 seat, bool jump);
    /// Turns the dog to face the player, the short way round.
    void FaceView();

private:
    /// Frees the piece if the dog gives it up before it sits.
    Routine WatchClaim(Ref<Node> furniture);
    Routine WaitAndSitOn(float seconds, Ref<Node> furniture);
    Routine WaitAndJumpOff(float seconds, Ref<Node> furniture);
};

/// The same for the bed.
class NAICmdOnBed : public NAICmdOnFurn {
protected:
    float ApproachDistance(const Node& furniture, const BagItem* item) const override;
    void React(const Ptr<BagItem>& item, Ref<Node> furniture) override;
};

/// Jumps down from the piece in `targetTf`, frees it, and comes back to the player.
class NAICmdOffFurn : public NAICmdBase {
public:
    void StartAction(NAICallbackDelegateParam& param) override;

    /// Makes a dog that sits on a piece jump down from it.
    static void JumpOff(Ref<NNPetAI> pet, Ref<Node> furniture);

private:
    Routine WaitMove(float seconds);
    Routine WaitAndResetAI(float seconds, Vec3 landing);
};

/// Walks to a door, window or the bathtub and plays there the action named in `target` (a std::string).
class NAICmdIAWithNoPaint : public NAICmdBase {
public:
    void StartAction(NAICallbackDelegateParam& param) override;
    void CallFun_PlayAction(std::string name);
};

}  // namespace tamsel
