/*
 * Pairs of commands let two dogs act a scene together, driven by the names of the actions that
 * start, loop or end. The approach action usually sets this dog's target and starts the partner's
 * command, though in the bite, fight and fright the partner starts only once the act is under way.
 * Starting the partner also writes `tarPet` into its command, so both sides know each other.
 * Timers, slides and ending actions then close the scene through EndByMode or EndInter. Pending
 * timers are tied to the behaviour that was playing when they were set, so a dog that has moved on
 * is not pulled back.
 */
#include "petai/commands/NAICmdInter.h"

#include "common/audio/AudioFactory.h"
#include "game/GlobalParameters.h"
#include "game/Modes.h"
#include "petai/NAICmdMgr.h"
#include "petai/NAIUtils.h"
#include "petai/NNPetAI.h"
#include "petai/commands/NAICmdFeed.h"
#include "petai/commands/NAICmdTools.h"
#include "petai/scene/PetAICtrl.h"
#include "ui/TSTweenTool.h"

namespace tamsel {
namespace {

using namespace NAIActionConst;
using namespace NAIBehaviorConst;
using namespace NAIStateConst;

// Share of the remaining angle turned per second: at 60 frames a second each frame covers 8/60,
// about 13 %, so the turn is quick at first and eases out.
constexpr float TurnRate = 8;
constexpr float PartnerDelay = 0.5f;
// Apart from HugReaim these are measured from the midpoint, so the dogs end up twice as far from
// each other: a HelloApart of 20 leaves a gap of 40.
constexpr float HelloApart = 20, IntimateApart = 20, CircleApart = 30, RenliApart = 15, HugApart = 10, HugReaim = 20;
// Measured from the partner, as the dog that walks up covers the whole way; the fight's reach
// grows with the dog's scale.
constexpr float BiteReach = 60, FrightenReach = 50, PotReach = 60, FightReachPerScale = 50;
constexpr float SmellPerScale = 35, SmellShort = 10;
constexpr float CircleRadius = 30, CircleTime = 2;
constexpr float SmellEnd = 4, LickEnd = 4, IntimateEnd = 4, RenliEnd = 3, BowAnswer = 0.1f, BowEnd = 3;
constexpr float HugSlide = 25, HugSlideTime = 1, BiteBackOff = 40, AfraidSlide = 20, AfraidSlideTime = 2;
constexpr Vec3 MyStand{0, -90, 0}, OtherStand{0, 90, 0};

/// Upright, looking along the flat part of a direction.
Quat LookAlong(Vec3 direction) {
    // A direction straight up or down has no flat part left and so gives no heading; TurnToward
    // tests the length before it calls this.
    return LookRotation(direction * Vec3(1, 0, 1));
}

}  // namespace

// The key decides more than the lookup: IsInitiator reads its ending, so a partner's key has to
// end in "_to".
REGISTER_AI_COMMAND(NAICmdInterStart, BEHAVIOR_IA_START);
REGISTER_AI_COMMAND(NAICmdInterIA, BEHAVIOR_IA);
REGISTER_AI_COMMAND(NAICmdInterHello, BEHAVIOR_IA_HELLO);
REGISTER_AI_COMMAND(NAICmdInterHelloTo, BEHAVIOR_IA_HELLO_TO);
REGISTER_AI_COMMAND(NAICmdInterSmell, BEHAVIOR_IA_SMELL);
REGISTER_AI_COMMAND(NAICmdInterSmellTo, BEHAVIOR_IA_SMELL_TO);
REGISTER_AI_COMMAND(NAICmdInterZhuanquan, BEHAVIOR_IA_ZHUANQUAN);
REGISTER_AI_COMMAND(NAICmdInterZhuanquanTo, BEHAVIOR_IA_ZHUANQUAN_TO);
REGISTER_AI_COMMAND(NAICmdInterRenli, BEHAVIOR_IA_RENLI);
REGISTER_AI_COMMAND(NAICmdInterRenliTo, BEHAVIOR_IA_RENLI_TO);
REGISTER_AI_COMMAND(NAICmdInterLick, BEHAVIOR_IA_LICK);
REGISTER_AI_COMMAND(NAICmdInterLickTo, BEHAVIOR_IA_LICK_TO);
REGISTER_AI_COMMAND(NAICmdInterIntimate, BEHAVIOR_IA_INTIMATE);
REGISTER_AI_COMMAND(NAICmdInterIntimateTo, BEHAVIOR_IA_INTIMATE_TO);
REGISTER_AI_COMMAND(NAICmdInterHug, BEHAVIOR_IA_HUG);
REGISTER_AI_COMMAND(NAICmdInterHugTo, BEHAVIOR_IA_HUG_TO);
REGISTER_AI_COMMAND(NAICmdInterBite, BEHAVIOR_IA_BITE);
REGISTER_AI_COMMAND(NAICmdInterBiteTo, BEHAVIOR_IA_BITE_TO);
REGISTER_AI_COMMAND(NAICmdInterFight, BEHAVIOR_IA_FIGHT);
REGISTER_AI_COMMAND(NAICmdInterFightTo, BEHAVIOR_IA_FIGHT_TO);
REGISTER_AI_COMMAND(NAICmdInterFrighten, BEHAVIOR_IA_FRIGHTEN);
REGISTER_AI_COMMAND(NAICmdInterFrightenTo, BEHAVIOR_IA_FRIGHTEN_TO);
REGISTER_AI_COMMAND(NAICmdInterFood, BEHAVIOR_IA_FOOD);
REGISTER_AI_COMMAND(NAICmdInterWater, BEHAVIOR_IA_WATER);
REGISTER_AI_COMMAND(NAICmdInterBaiNian, BEHAVIOR_HD_RENLI_ZUOYI_2);

// What every pair shares

bool NAICmdInterBase::LacksPartner() {
    // This test has a side effect: without a partner it sends the dog off into another behaviour.
    // Callers therefore check the action name first, so that it runs for the approach only, and
    // stop when it returns true.
    if (tarPet) return false;
    Warn("[{}] there is no partner", behavior);
    NAIUtils::SetState(pet, STATE_AI, BEHAVIOR_SIMPLE_ZL_AI);
    return true;
}

// With this dog at x = 0, the partner at x = 100 and a distance of 20, the middle is 50 and the
// target 30; the partner's own call gives 70. Dogs that start closer than that back away: from 0
// and 20 the target is -10. Both positions are local, so the two nodes need a common parent for
// the midpoint to hold.
void NAICmdInterBase::FaceOff(float distance, PetMoveType type, VoidVoidDelegate arrival) {
    const Vec3 own = pet->GetNode().LocalPosition();
    const Vec3 middle = own + (tarPet->GetNode().LocalPosition() - own) / 2.f;
    Vec3 back = (own - middle) * Vec3(1, 0, 1);
    // Two dogs on the same spot have no side of their own: this one takes the side behind it.
    back = glm::length(back) > 0.01f ? Normalized(back) : -pet->GetNode().Forward() * Vec3(1, 0, 1);
    // Only `back` is flattened; the target keeps the mean height of the two dogs.
    pet->SetTarget(middle + back * distance);
    pet->DoMove(type, std::move(arrival));
}

// Only this dog is moved, so `distance` is the full gap and not half of it as in FaceOff.
void NAICmdInterBase::CloseIn(float distance, PetMoveType type) {
    pet->SetTarget(pet->GetNode(), tarPet->GetNode(), distance);
    pet->DoMove(type);
}

void NAICmdInterBase::StartPartner(std::string_view partnerKey, NAICallbackDelegate callback, std::any param) {
    // A timer may call this long after the approach, when the partner can be gone; then nothing is
    // started.
    if (!tarPet) return;
    // Has to come before PlayBehavior: the partner's StartAction asks LacksPartner, and with
    // `tarPet` still empty it would give up at once.
    NAICmdMgr::i().GetAICmd(tarPet, partnerKey).tarPet = pet;
    NAIUtils::PlayBehavior(tarPet, partnerKey, std::move(callback), std::move(param));
}

void NAICmdInterBase::StartPartner(std::string_view partnerKey, const NAICallbackDelegateParam& handOn) {
    // Copies the call-back and parameter, so `handOn` stays usable for the caller.
    StartPartner(partnerKey, handOn.callback, handOn.param);
}

void NAICmdInterBase::EndByMode() {
    if (Modes::In(Mode::Interacting)) return EndInter();
    // Each dog is sent on its own, so this one still leaves when the partner is gone.
    NAIUtils::SetState(pet, STATE_AI, BEHAVIOR_GOTO_SCREEN);
    if (tarPet) NAIUtils::SetState(tarPet, STATE_AI, BEHAVIOR_GOTO_SCREEN);
}

void NAICmdInterBase::EndInter() {
    pet->CallBackInter();
}

void NAICmdInterBase::After(float seconds, std::string_view partnerKey, VoidVoidDelegate then) {
    // Takes the current behaviour object as the mark to compare with later, so call this while the
    // behaviour to be guarded is playing. The key is copied into a string because a view might not
    // outlive the wait.
    pet->StartRoutine(Wait(seconds, pet->curPetAIParam()->curPlayBehavior, std::string(partnerKey), std::move(then)));
}

// The arguments are taken by value since the coroutine goes on after its caller has returned.
// Example: a sniffing dog is called away after 2 s; at 4 s the objects differ, `then` is dropped,
// and a partner still in `partnerKey` is released, while one that has moved on is left alone.
Routine NAICmdInterBase::Wait(float seconds, Ptr<NAIBehaviorParam> started, std::string partnerKey,
                              VoidVoidDelegate then) {
    co_await Seconds(seconds);
    // Compares the objects, not the names, so another play of the same behaviour with an object of
    // its own does not count as the one that set the timer.
    if (pet->curPetAIParam()->curPlayBehavior == started) co_return then();
    // The dog has gone on to something else: it is left to it, but its partner is not left waiting for ever.
    if (tarPet && tarPet->BehaviorName() == partnerKey) NAIUtils::SetState(tarPet, STATE_AI, BEHAVIOR_SIMPLE_ZL_AI);
    pet->DeliverInterCallBack();
}

float NAICmdInterBase::ScaledDistance() const {
    // Scale 1 gives 25 and scale 2 gives 60. Each dog uses its own scale, so such a pair stands 85
    // apart. Below a scale of about 0.29 the result turns negative and the target lies past the
    // midpoint.
    return NAICmdTools::ModelScale(*pet) * SmellPerScale - SmellShort;
}

void NAICmdInterBase::PlaySound(std::string_view path) const {
    AudioFactory::i()->PlaySound(path);
}

// The end point is worked out in world space along the heading, then turned into the parent's
// space because the tween runs on local positions. It is fixed at the start, so turning during the
// slide does not bend the path. A negative distance slides the dog backwards without turning it.
void NAICmdInterBase::Slide(float distance, float seconds, VoidVoidDelegate done) {
    Node& body = pet->GetNode();
    const Ref<Node> parent = body.Parent();
    const Vec3 to = body.Position() + body.Forward() * distance;
    TSTweenTool::SetTweenPosition(body, 0, seconds, body.LocalPosition(),
                                  parent ? parent->InverseTransformPoint(to) : to, Ease::InOut, std::move(done));
}

void NAICmdInterBase::SetTweenRotation(Ref<Node> tf, Ref<Node> target, float fDelay, std::string turning) {
    pet->StartRoutine(TurnToward(tf, target, fDelay, std::move(turning)));
}

Routine NAICmdInterBase::TurnToward(Ref<Node> tf, Ref<Node> target, float fDelay, std::string turning) {
    co_await Seconds(fDelay);
    // Checked anew every frame, so the turning stops by itself when a node is gone or the dog
    // plays something else. The direction is also taken anew, which lets the dog follow a target
    // that moves.
    while (tf && target && pet->BehaviorName() == turning) {
        const Vec3 along = (target->Position() - tf->Position()) * Vec3(1, 0, 1);
        // Nodes on nearly the same spot give no heading; the dog keeps the one it has.
        if (glm::length(along) > 0.01f) {
            const Quat turned = Slerp(tf->Rotation(), LookAlong(along), Time::Delta() * TurnRate);
            // Reduces the blend to its heading, so no tilt from the old rotation is left in the
            // body.
            tf->SetRotation(LookAlong(turned * Axis::Forward));
        }
        // Stands outside the test above: a frame has to pass even when nothing was turned, or the
        // loop would never yield.
        co_await EndOfFrame();
    }
}

// To the stands

void NAICmdInterStart::StartAction(NAICallbackDelegateParam& param) {
    if (param.ActionName() != ACTION_YD_RUN) return;
    const Ref<PetAICtrl> ctrl = PetAICtrl::i();
    // Decided once, when the run begins, and kept for the arrival. Without a controller the dog
    // gets OtherStand.
    const bool isMine = ctrl && ctrl->MyPetAI() == pet;
    pet->DoMove(PetMoveType::Run, [this, isMine] { pet->CallOnStopAtIA(isMine ? MyStand : OtherStand); });
}

// Greeting

void NAICmdInterHello::StartAction(NAICallbackDelegateParam& param) {
    if (param.ActionName() != ACTION_YD_RUN || LacksPartner()) return;
    // This dog's target is set before the partner is started, so the midpoint comes from where
    // both stood before the partner's behaviour could move it.
    FaceOff(HelloApart, PetMoveType::Run);
    StartPartner(BEHAVIOR_IA_HELLO_TO);
}

void NAICmdInterHello::EndAction(NAICallbackDelegateParam& param) {
    // The partner's command has no ending of its own; the end of this dog's bark closes the
    // greeting for both.
    if (param.ActionName() == ACTION_ZL_BARK) EndByMode();
}

void NAICmdInterHelloTo::StartAction(NAICallbackDelegateParam& param) {
    if (param.ActionName() == ACTION_YD_RUN && !LacksPartner()) FaceOff(HelloApart, PetMoveType::Run);
}

// Sniffing

void NAICmdInterSmell::StartAction(NAICallbackDelegateParam& param) {
    if (param.ActionName() == ACTION_HD_XIUXIU) return PlaySound(AudioConst::SMELL);
    if (param.ActionName() != ACTION_YD_RUN || LacksPartner()) return;
    FaceOff(ScaledDistance(), PetMoveType::Run);
    StartPartner(BEHAVIOR_IA_SMELL_TO);
}

void NAICmdInterSmell::LoopAction(NAICallbackDelegateParam& param) {
    // The 4 seconds count from the loop call, not from the start of the sniffing.
    if (param.ActionName() == ACTION_HD_XIUXIU) After(SmellEnd, BEHAVIOR_IA_SMELL_TO, [this] { EndByMode(); });
}

void NAICmdInterSmellTo::StartAction(NAICallbackDelegateParam& param) {
    if (param.ActionName() == ACTION_HD_XIUXIU) return PlaySound(AudioConst::SMELL);
    if (param.ActionName() == ACTION_YD_RUN && !LacksPartner()) FaceOff(ScaledDistance(), PetMoveType::Run);
}

// Circling

void NAICmdInterZhuanquan::StartAction(NAICallbackDelegateParam& param) {
    if (param.ActionName() != ACTION_YD_JOG || LacksPartner()) return;
    FaceOff(CircleApart, PetMoveType::Run, [this] { Reached(); });
    // The partner inherits this method; without the test it would start a partner in turn, on the
    // dog that began.
    if (IsInitiator()) StartPartner(BEHAVIOR_IA_ZHUANQUAN_TO);
}

// Takes the centre from where both dogs are when this one arrives. CircleApart and CircleRadius
// are both 30, so the dog already stands on its circle; changing one alone would make it begin off
// it. The target node is created once and then reused.
void NAICmdInterZhuanquan::Reached() {
    if (!tarPet) return;
    if (!pet->mMoveTargetTf) pet->GenTargetTf();
    const Vec3 own = pet->GetNode().LocalPosition();
    pet->mMoveTargetTf->SetLocalPosition(own + (tarPet->GetNode().LocalPosition() - own) / 2.f);
    targetTf = pet->mMoveTargetTf;
    pet->RotateAroundTarget(targetTf, CircleRadius, CircleTime, [this] { RotateEnd(); });
}

void NAICmdInterZhuanquan::RotateEnd() {
    // Both dogs get here; only the initiator reports the end.
    if (IsInitiator()) EndInter();
}

// Standing up together

void NAICmdInterRenli::StartAction(NAICallbackDelegateParam& param) {
    const std::string& action = param.ActionName();
    // Tests `tarPet` directly, as LacksPartner would break off the behaviour. The turning lasts
    // until the behaviour changes.
    if (action == ACTION_HD_RENLI_START && tarPet) SetTweenRotation(pet->GetNode(), tarPet->GetNode(), 0, behavior);
    if (action == ACTION_HD_RENLI_LOOP) After(RenliEnd, BEHAVIOR_IA_RENLI_TO, [this] { EndInter(); });
    if (action != ACTION_YD_RUN || LacksPartner()) return;
    FaceOff(RenliApart, PetMoveType::Run);
    StartPartner(BEHAVIOR_IA_RENLI_TO);
}

// Also serves as the partner's first part in the new year's bow, so a change here shows there too.
void NAICmdInterRenliTo::StartAction(NAICallbackDelegateParam& param) {
    const std::string& action = param.ActionName();
    if (action == ACTION_HD_RENLI_START && tarPet) SetTweenRotation(pet->GetNode(), tarPet->GetNode(), 0, behavior);
    if (action == ACTION_YD_RUN && !LacksPartner()) FaceOff(RenliApart, PetMoveType::Run);
}

// Licking and nuzzling

void NAICmdInterLick::StartAction(NAICallbackDelegateParam& param) {
    if (param.ActionName() == ACTION_HD_TIANTIAN) After(LickEnd, BEHAVIOR_IA_LICK_TO, [this] { EndByMode(); });
    if (param.ActionName() != ACTION_YD_RUN || LacksPartner()) return;
    FaceOff(ScaledDistance(), PetMoveType::Run);
    // Unlike in the greeting, the partner receives this dog's call-back and parameter.
    StartPartner(BEHAVIOR_IA_LICK_TO, param);
}

void NAICmdInterLickTo::StartAction(NAICallbackDelegateParam& param) {
    if (param.ActionName() == ACTION_YD_RUN && !LacksPartner()) FaceOff(ScaledDistance(), PetMoveType::Run);
}

void NAICmdInterIntimate::StartAction(NAICallbackDelegateParam& param) {
    if (param.ActionName() == ACTION_HD_QINNI) {
        PlaySound(AudioConst::INTIMATE);
        return After(IntimateEnd, BEHAVIOR_IA_INTIMATE_TO, [this] { EndByMode(); });
    }
    if (param.ActionName() != ACTION_YD_RUN || LacksPartner()) return;
    FaceOff(IntimateApart, PetMoveType::Run);
    StartPartner(BEHAVIOR_IA_INTIMATE_TO, param);
}

void NAICmdInterIntimateTo::StartAction(NAICallbackDelegateParam& param) {
    if (param.ActionName() == ACTION_YD_RUN && !LacksPartner()) FaceOff(IntimateApart, PetMoveType::Run);
}

// The hug

void NAICmdInterHug::StartAction(NAICallbackDelegateParam& param) {
    // Runs the shared part first: it sets this dog's approach before the partner starts, and does
    // the slides, which the partner gets from the same method.
    NAICmdInterHugTo::StartAction(param);
    if (param.ActionName() == ACTION_YD_RUN && !LacksPartner()) StartPartner(BEHAVIOR_IA_HUG_TO, param);
}

void NAICmdInterHug::EndAction(NAICallbackDelegateParam& param) {
    if (param.ActionName() == ACTION_HD_RENLI_HUG_END) EndByMode();
}

void NAICmdInterHugTo::StartAction(NAICallbackDelegateParam& param) {
    const std::string& action = param.ActionName();
    // Forward and back use the same length and time, so a dog that keeps its heading returns to
    // where it stood.
    if (action == ACTION_HD_RENLI_HUG_FORWARD) return Slide(HugSlide, HugSlideTime);
    if (action == ACTION_HD_RENLI_HUG_BACK) return Slide(-HugSlide, HugSlideTime);
    if (action != ACTION_YD_RUN || LacksPartner()) return;
    FaceOff(HugApart, PetMoveType::Run);
    pet->ResetTarget(tarPet->GetNode(), HugReaim, behavior);
}

// The bite

void NAICmdInterBite::StartAction(NAICallbackDelegateParam& param) {
    if (param.ActionName() == ACTION_HD_BITE) {
        PlaySound(AudioConst::BITE);
        // The partner is left to itself until half a second into the bite. If the timer comes
        // late, the partner is normally not in this key yet and stays as it is.
        return After(PartnerDelay, BEHAVIOR_IA_BITE_TO, [this] { StartPartner(BEHAVIOR_IA_BITE_TO); });
    }
    if (param.ActionName() == ACTION_YD_RUN && !LacksPartner()) CloseIn(BiteReach, PetMoveType::None);
}

void NAICmdInterBiteTo::StartAction(NAICallbackDelegateParam& param) {
    if (param.ActionName() != ACTION_YD_BITE_TO) return;
    PlaySound(AudioConst::BITE_TO);
    const Node& body = pet->GetNode();
    // The target lies behind the dog: at z = 0 and facing +z it is z = -40. The arrival and the
    // end of the action both lead to EndInter.
    pet->SetTarget(body.LocalPosition() - body.Forward() * BiteBackOff);
    pet->DoMove(PetMoveType::Bite, [this] { EndBite(); });
}

void NAICmdInterBiteTo::EndAction(NAICallbackDelegateParam& param) {
    if (param.ActionName() == ACTION_YD_BITE_TO) EndInter();
}

void NAICmdInterBiteTo::EndBite() {
    EndInter();
}

// The fight and the fright

void NAICmdInterFight::StartAction(NAICallbackDelegateParam& param) {
    if (param.ActionName() == ACTION_HD_FIGHT)
        return After(PartnerDelay, BEHAVIOR_IA_FIGHT_TO, [this] { StartPartner(BEHAVIOR_IA_FIGHT_TO); });
    if (param.ActionName() == ACTION_YD_RUN && !LacksPartner())
        CloseIn(NAICmdTools::ModelScale(*pet) * FightReachPerScale, PetMoveType::None);
}

void NAICmdInterFightTo::EndAction(NAICallbackDelegateParam& param) {
    if (param.ActionName() == ACTION_HD_FIGHT_TO) EndInter();
}

void NAICmdInterFrighten::StartAction(NAICallbackDelegateParam& param) {
    if (param.ActionName() == ACTION_HD_KONGHE) {
        // `param` is a reference that belongs to this call, so the lambda keeps copies for half a
        // second later.
        auto handOn = [this, callback = param.callback, arg = param.param] {
            StartPartner(BEHAVIOR_IA_FRIGHTEN_TO, callback, arg);
        };
        return After(PartnerDelay, BEHAVIOR_IA_FRIGHTEN_TO, std::move(handOn));
    }
    if (param.ActionName() == ACTION_YD_RUN && !LacksPartner()) CloseIn(FrightenReach, PetMoveType::None);
}

void NAICmdInterFrightenTo::StartAction(NAICallbackDelegateParam& param) {
    // Slides 20 backwards in 2 s while still facing the same way.
    if (param.ActionName() == ACTION_HD_AFRAID) Slide(-AfraidSlide, AfraidSlideTime, [this] { EndInter(); });
}

void NAICmdInterFrightenTo::EndAction(NAICallbackDelegateParam& param) {
    if (param.ActionName() == ACTION_HD_AFRAID) EndInter();
}

// Bringing food or water

void NAICmdInterFood::StartAction(NAICallbackDelegateParam& param) {
    if (param.ActionName() == ACTION_YD_RUN && !LacksPartner()) CloseIn(PotReach, PetMoveType::Jog);
}

void NAICmdInterFood::EndAction(NAICallbackDelegateParam& param) {
    if (param.ActionName() != ACTION_ZL_TAKE_END || !targetTf || !tarPet) return;
    const Ref<GlobalParameters> global = GlobalParameters::Instance();
    // Read before the pot changes parent and written back after, so it lands below the mouth
    // whatever the new parent does to its position.
    Vec3 down = targetTf->Position();
    down.y = GlobalParameters::CurFloorPositionY();  // on the floor that the dogs are on, upstairs too
    targetTf->SetParent(global ? global->itemTier : nullptr);
    targetTf->SetPosition(down);

    // The feed command is filled in before SetState starts it. Its `tarPet` points back to the dog
    // that brought the pot.
    NAICmdFeed& feed = NAICmdMgr::i().GetAICmd<NAICmdFeed>(tarPet, BEHAVIOR_FEED);
    feed.targetTf = targetTf;
    feed.pet = tarPet;
    feed.tarPet = pet;
    GivePot(feed);
    NAIUtils::SetState(tarPet, STATE_INTER, BEHAVIOR_FEED);
}

// A pot of the wrong kind counts as none: the partner's `foodPot` is cleared and the feed
// behaviour still starts, with an empty target.
void NAICmdInterFood::GivePot(NAICmdFeed& feed) {
    BowlRef pot = BowlRef::On(*targetTf);
    if (pot && pot->IsWater()) pot = nullptr;
    feed.target = pot;
    tarPet->foodPot = pot;
    if (pot) pot->isInter = true;
}

// Mirror of the food case: it accepts water only and writes `waterPot`, leaving `foodPot` as it
// was.
void NAICmdInterWater::GivePot(NAICmdFeed& feed) {
    BowlRef pot = BowlRef::On(*targetTf);
    if (pot && !pot->IsWater()) pot = nullptr;
    feed.target = pot;
    tarPet->waterPot = pot;
    if (pot) pot->isInter = true;
}

// The new year's bow

void NAICmdInterBaiNian::StartAction(NAICallbackDelegateParam& param) {
    if (param.ActionName() == ACTION_HD_RENLI_ZUOYI)
        return After(BowAnswer, BEHAVIOR_IA_RENLI_TO, [this] { AnswerBow(); });
    if (param.ActionName() != ACTION_YD_RUN || LacksPartner()) return;
    FaceOff(RenliApart, PetMoveType::Run);
    StartPartner(BEHAVIOR_IA_RENLI_TO);
}

void NAICmdInterBaiNian::AnswerBow() {
    StartPartner(BEHAVIOR_HD_RENLI_ZUOYI);
    // Set after the partner has been switched, hence the new key. The meeting ends 0.1 + 3 = 3.1 s
    // after this dog's bow began.
    After(BowEnd, BEHAVIOR_HD_RENLI_ZUOYI, [this] { EndInterBaiNian(); });
}

void NAICmdInterBaiNian::EndInterBaiNian() {
    EndInter();
}

}  // namespace tamsel
