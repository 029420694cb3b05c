// The commands that bring a pet before the camera: any pet called to the view, and the messenger that brings a gift.
#pragma once

#include <any>

#include "petai/NAICmdBase.h"

namespace tamsel {

/// What the controller hands to "goto_screen": how many pets come, this one's slot, and whether it paws at once.
struct ScreenTarget {
    int total = 0;
    int slot = 0;
    bool bFirst = false;
    bool called = false;  ///< the player whistled for it: its arrival counts as answering
};

/// Runs to its slot, and keeps aiming at it while the camera moves.
class NAICmdGotoScreen final : public NAICmdBase {
public:
    void StartAction(NAICallbackDelegateParam& param) override;
    void EndAction(NAICallbackDelegateParam& param) override;

private:
    Routine ResetTarget(Ptr<NAIBehaviorParam> behavior, int total, int slot);
};

/// Jogs to the centre of the view, paws at the screen, and hands the gift over.
class NAICmdGiftGotoScreen final : public NAICmdBase {
public:
    void StartAction(NAICallbackDelegateParam& param) override;
    void EndAction(NAICallbackDelegateParam& param) override;

    /// Opens the gift's window, tells the server, and sends the messenger away.
    void CallBackEndMove(const std::any& gift);

private:
    Routine ResetTarget(Ptr<NAIActionParam> walk);
};

}  // namespace tamsel
