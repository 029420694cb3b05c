// Two dogs act something out together. The initiator's command runs on the dog that begins ("ia_hello"), and starts
// the partner's ("ia_hello_to") on `tarPet` at a fixed point of its own; one side then ends the meeting.
#pragma once

#include <string_view>

#include "common/Delegates.h"
#include "petai/NAICmdBase.h"

namespace tamsel {

class NAICmdFeed;
enum class PetMoveType;

class NAICmdInterBase : public NAICmdBase {
public:
    /// Turns `tf` toward `target`, frame by frame, for as long as the dog plays `behavior`.
    void SetTweenRotation(Ref<Node> tf, Ref<Node> target, float fDelay, std::string behavior);

protected:
    /// Each dog stops `distance` short of the midpoint between the two, on its own side.
    void FaceOff(float distance, PetMoveType type, VoidVoidDelegate arrival = {});
    /// Goes up to `distance` from the partner.
    void CloseIn(float distance, PetMoveType type);
    /// Starts `behavior` on the partner, which then knows this dog as its own partner.
    void StartPartner(std::string_view behavior, NAICallbackDelegate callback = {}, std::any param = {});
    void StartPartner(std::string_view behavior, const NAICallbackDelegateParam& handOn);
    /// In interaction mode the pair goes back to its stands; otherwise both come to the player.
    void EndByMode();
    /// Ends the meeting on this command's dog.
    void EndInter();
    /// Runs `then` after `seconds` if the dog still plays the behaviour that it plays now. A late timer leaves the
    /// dog alone, but still frees a partner that waits in `partnerKey`, and delivers the pending call-back.
    void After(float seconds, std::string_view partnerKey, VoidVoidDelegate then);
    /// Without a partner there is nothing to act out.
    bool LacksPartner();
    bool IsInitiator() const { return !behavior.ends_with("_to"); }
    /// Sniffing and licking keep a distance by the dog's size.
    float ScaledDistance() const;
    void PlaySound(std::string_view path) const;
    /// Slides the dog along its heading.
    void Slide(float distance, float seconds, VoidVoidDelegate done = {});

private:
    Routine TurnToward(Ref<Node> tf, Ref<Node> target, float fDelay, std::string behavior);
    Routine Wait(float seconds, Ptr<NAIBehaviorParam> started, std::string partnerKey, VoidVoidDelegate then);
};

/// Both dogs walk to the stands that the controller has set, and turn to face each other.
class NAICmdInterStart : public NAICmdInterBase {
public:
    void StartAction(NAICallbackDelegateParam& param) override;
};

/// Both wait at the stands.
class NAICmdInterIA : public NAICmdInterBase {};

class NAICmdInterHello : public NAICmdInterBase {
public:
    void StartAction(NAICallbackDelegateParam& param) override;
    void EndAction(NAICallbackDelegateParam& param) override;
};
class NAICmdInterHelloTo : public NAICmdInterBase {
public:
    void StartAction(NAICallbackDelegateParam& param) override;
};

class NAICmdInterSmell : public NAICmdInterBase {
public:
    void StartAction(NAICallbackDelegateParam& param) override;
    void LoopAction(NAICallbackDelegateParam& param) override;
};
class NAICmdInterSmellTo : public NAICmdInterBase {
public:
    void StartAction(NAICallbackDelegateParam& param) override;
};

class NAICmdInterZhuanquan : public NAICmdInterBase {
public:
    void StartAction(NAICallbackDelegateParam& param) override;
    void Reached();
    void RotateEnd();
};
/// Circles like the initiator, and leaves the end to it.
class NAICmdInterZhuanquanTo : public NAICmdInterZhuanquan {};

class NAICmdInterRenli : public NAICmdInterBase {
public:
    void StartAction(NAICallbackDelegateParam& param) override;
};
class NAICmdInterRenliTo : public NAICmdInterBase {
public:
    void StartAction(NAICallbackDelegateParam& param) override;
};

class NAICmdInterLick : public NAICmdInterBase {
public:
    void StartAction(NAICallbackDelegateParam& param) override;
};
class NAICmdInterLickTo : public NAICmdInterBase {
public:
    void StartAction(NAICallbackDelegateParam& param) override;
};

class NAICmdInterIntimate : public NAICmdInterBase {
public:
    void StartAction(NAICallbackDelegateParam& param) override;
};
class NAICmdInterIntimateTo : public NAICmdInterBase {
public:
    void StartAction(NAICallbackDelegateParam& param) override;
};

/// Both partners run up to each other, and step forward and back together.
class NAICmdInterHugTo : public NAICmdInterBase {
public:
    void StartAction(NAICallbackDelegateParam& param) override;
};
/// The initiator also starts its partner, and ends the hug.
class NAICmdInterHug : public NAICmdInterHugTo {
public:
    void StartAction(NAICallbackDelegateParam& param) override;
    void EndAction(NAICallbackDelegateParam& param) override;
};

class NAICmdInterBite : public NAICmdInterBase {
public:
    void StartAction(NAICallbackDelegateParam& param) override;
};
class NAICmdInterBiteTo : public NAICmdInterBase {
public:
    void StartAction(NAICallbackDelegateParam& param) override;
    void EndAction(NAICallbackDelegateParam& param) override;
    void EndBite();
};

class NAICmdInterFight : public NAICmdInterBase {
public:
    void StartAction(NAICallbackDelegateParam& param) override;
};
class NAICmdInterFightTo : public NAICmdInterBase {
public:
    void EndAction(NAICallbackDelegateParam& param) override;
};

class NAICmdInterFrighten : public NAICmdInterBase {
public:
    void StartAction(NAICallbackDelegateParam& param) override;
};
class NAICmdInterFrightenTo : public NAICmdInterBase {
public:
    void StartAction(NAICallbackDelegateParam& param) override;
    void EndAction(NAICallbackDelegateParam& param) override;
};

/// Carries the pot in `targetTf` (its bag item in `target`) to the partner, who eats or drinks from it.
class NAICmdInterFood : public NAICmdInterBase {
public:
    void StartAction(NAICallbackDelegateParam& param) override;
    void EndAction(NAICallbackDelegateParam& param) override;

protected:
    virtual void GivePot(NAICmdFeed& feed);
};
class NAICmdInterWater : public NAICmdInterFood {
protected:
    void GivePot(NAICmdFeed& feed) override;
};

/// The new year's bow: both stand up, the partner bows back, and the pair goes back.
class NAICmdInterBaiNian : public NAICmdInterBase {
public:
    void StartAction(NAICallbackDelegateParam& param) override;
    void EndInterBaiNian();

private:
    void AnswerBow();
};

}  // namespace tamsel
