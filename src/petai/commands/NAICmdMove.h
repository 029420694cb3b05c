// Small behaviours with a little scene logic: a run with a call-back, a circuit, a roll, pawing at the screen,
// carrying a bowl in the mouth, leaving a dropping, and watching the bath.
#pragma once

#include "petai/NAICmdBase.h"

namespace tamsel {

/// Runs to a point; `target` may hold a VoidVoidDelegate to call on arrival in place of returning to the AI.
class NAICmdMove : public NAICmdBase {
public:
    void StartAction(NAICallbackDelegateParam& param) override;
    void ResetAI();
};

/// Runs a diamond, one corner for each gait, and then comes to the player. `target` holds the corner it runs to.
class NAICmdRunCircle : public NAICmdBase {
public:
    void StartAction(NAICallbackDelegateParam& param) override;
    void EndRatate();
};

/// Lies on its back a while longer.
class NAICmdRoll : public NAICmdBase {
public:
    void StartAnim(NAICallbackDelegateParam& param) override;
};

class NAICmdPapingmu : public NAICmdBase {
public:
    void EndBehavior(NAICallbackDelegateParam& param) override;
};

/// Picks up the bowl in `targetTf`, which it does not need, and puts it down somewhere else.
class NAICmdTake : public NAICmdBase {
public:
    void StartAction(NAICallbackDelegateParam& param) override;
    void EndAction(NAICallbackDelegateParam& param) override;
    void Interrupt(NAICallbackDelegateParam& param) override;
    void EndBehavior(NAICallbackDelegateParam& param) override;

    void TakeItem();
    /// Puts what it carries down on the floor where it stands.
    void ReleaseItem();
};

/// Runs off, does its business, asks the server for the dropping and comes back.
class NAICmdLadabian : public NAICmdBase {
public:
    void StartAction(NAICallbackDelegateParam& param) override;
    void EndAction(NAICallbackDelegateParam& param) override;
};

/// Looks on while another dog is bathed or dressed.
class NAICmdViewBath : public NAICmdBase {};

}  // namespace tamsel
