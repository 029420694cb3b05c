// The code that goes with a behaviour: it is told as the behaviour plays, and moves the pet or works on the scene.
#pragma once

#include <any>
#include <string>

#include "engine/scene/Node.h"
#include "petai/play/NAIParams.h"

namespace tamsel {

/// Each pet has one command for each behaviour, for as long as it lives, so the fields keep their values from run to
/// run. A starter fetches the command from NAICmdMgr, sets them, and then starts the behaviour. Start a command's
/// routines on its pet.
class NAICmdBase : public Tracked {
public:
    /// Before the action's first animation, which is left out if the hook starts a gait's move or another action.
    virtual void StartAction(NAICallbackDelegateParam&) {}
    /// The action has reached an animation that loops until it is replaced.
    virtual void LoopAction(NAICallbackDelegateParam&) {}
    virtual void EndAction(NAICallbackDelegateParam&) {}

    /// May still change the animation's `loopTime`.
    virtual void StartAnim(NAICallbackDelegateParam&) {}
    virtual void LoopAnim(NAICallbackDelegateParam&) {}
    virtual void EndAnim(NAICallbackDelegateParam&) {}

    virtual void StartBehavior(NAICallbackDelegateParam&) {}
    /// Neither of these is called for a behaviour that is cut short in mid-animation, or that has made a move.
    virtual void EndBehavior(NAICallbackDelegateParam&) {}
    virtual void EndState(NAICallbackDelegateParam&) {}

    /// The pet was tapped.
    virtual void Interrupt(NAICallbackDelegateParam&) {}

    /// Starts this command's behaviour within the pet's current state.
    void PlayBehvior(NAICallbackDelegate callback = {}, std::any param = {});

    /// The target if it is a `T`, or else an empty `T`: `TargetAs<BowlRef>()`.
    template <class T>
    T TargetAs() const {
        const T* held = std::any_cast<T>(&target);
        return held ? *held : T{};
    }

    std::string behavior;
    Ref<NNPetAI> pet;
    Ref<NNPetAI> tarPet;  ///< the partner, or the pet to follow
    Ptr<NPetAIParam> curParam;
    /// What it works on. "feed": a BowlRef. "move": a VoidVoidDelegate to call on arrival.
    /// "on_furn", "on_bed": a Ptr<BagItem>. "ia_with_no_paint": an action's name, as a std::string.
    std::any target;
    Ref<Node> targetTf;  ///< what it goes to, looks at or carries
};

}  // namespace tamsel
