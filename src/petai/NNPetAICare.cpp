// The starts and ends of what a pet does with its bowls, with the player's hand, with yard toys and with another pet.
#include "common/CommonUtils.h"
#include "petai/NAICmdMgr.h"
#include "petai/NAIConst.h"
#include "petai/NAIUtils.h"
#include "petai/NNPetAI.h"
#include "petai/Petai.h"
#include "petai/scene/PetAICtrl.h"
#include "world/pet/PetData.h"

namespace tamsel {
namespace {

using namespace NAIActionConst;
using namespace NAIBehaviorConst;
using namespace NAIStateConst;

/// From this stage on a need counts as met.
constexpr int SatedStage = 3;

/// Hands the bowl to the feed command and sends the pet to it.
void GoToBowl(NNPetAI& pet, const BowlRef& pot) {
    // The feed command and its target are filled in before the state changes, so the behaviour
    // that starts finds this bowl and not one from an earlier meal. With a null bowl both targets
    // become null and the pet still enters the feed behaviour.
    NAICmdBase& feed = NAICmdMgr::i().GetAICmd(&pet, BEHAVIOR_FEED);
    feed.target = pot;
    feed.targetTf = pot ? Ref<Node>(pot.Item()->GetNode()) : nullptr;
    NAIUtils::SetState(&pet, STATE_HUMER, BEHAVIOR_FEED);
    // Each registration here is matched by RemovePet in JustEndEat or JustEndDrink, which reach
    // the bowl through foodPot or waterPot. Those members must therefore be set before this helper
    // runs.
    if (pot) pot->AddPet(&pet);
}

}  // namespace

// Eating and drinking

void NNPetAI::StartEat(BowlRef pot) {
    foodPot = pot;
    GoToBowl(*this, pot);
}

void NNPetAI::StartDrink(BowlRef pot) {
    waterPot = pot;
    GoToBowl(*this, pot);
}

// The node is looked up again as a bowl, so null, a node without one and a water bowl all end here
// without effect. A bowl that is being dragged is circled instead of eaten from.
void NNPetAI::DoEat(Ref<Node> pot) {
    const BowlRef food = pot ? BowlRef::On(*pot) : nullptr;
    if (!food || food->IsWater()) return;
    if (food.Item()->isDraged)
        RotateAroundTarget(pot);
    else if (basePetScript)
        basePetScript->StartEating(food.Item()->mData);
}

// Unlike DoEat, this leaves the pet as it is when the bowl is being dragged.
void NNPetAI::DoDrink(Ref<Node> pot) {
    const BowlRef water = pot ? BowlRef::On(*pot) : nullptr;
    if (water && water->IsWater() && !water.Item()->isDraged && basePetScript)
        basePetScript->StartDrinking(water.Item()->mData);
}

void NNPetAI::EndEat() {
    // Read first, because CallBackInter may make the pet forget its bowl and JustEndEat clears the
    // flag.
    const bool isGift = foodPot && foodPot->isInter;
    if (isGift) {
        CallBackInter();
    } else if (ActionName() == ACTION_ZL_CHISHI_LOOP || ActionName() == ACTION_ZL_CHISHI_START) {
        // A need at stage 2 is unmet: the pet returns to its AI with an angry face, even in the
        // yard. At stage 3 it returns only if it is not playing in the yard, and without that
        // face. A pet without data counts as fed.
        const bool isHungry = mPetData() && mPetData()->m_eat.GetStage() < SatedStage;
        if (isHungry || !mIsPlayInYard) NAIUtils::SetState(this, STATE_AI, BEHAVIOR_SIMPLE_ZL_AI);
        if (isHungry) ChangeFace(NAIAnimConst::ANIM_F_ANGRY);
    }
    JustEndEat();
}

void NNPetAI::EndDrink() {
    const bool isGift = waterPot && waterPot->isInter;
    // The same limit as for food, but a pet that is still thirsty gets no angry face.
    const bool isThirsty = mPetData() && mPetData()->m_drink.GetStage() < SatedStage;
    if (isGift) {
        CallBackInter();
    } else if (isThirsty || !mIsPlayInYard) {
        // Only a drink that was really going on gives the pet its freedom back: modes that begin also end drinks.
        if (BehaviorName() == BEHAVIOR_FEED)
            NAIUtils::SetState(this, STATE_AI, BEHAVIOR_SIMPLE_ZL_AI);
        else
            NAIUtils::PlayBehavior(this, BEHAVIOR_SIMPLE_ZL_AI);
    }
    JustEndDrink();
}

void NNPetAI::JustEndEat() {
    if (basePetScript) basePetScript->EndEat();
    // The bowl must lose the pet and its interaction flag while foodPot still points to it. A flag
    // left set would make the next ordinary meal from this bowl end through CallBackInter.
    if (foodPot) {
        foodPot->RemovePet(this);
        foodPot->isInter = false;
    }
    foodPot = nullptr;
}

void NNPetAI::JustEndDrink() {
    if (basePetScript) basePetScript->EndDrink();
    if (waterPot) {
        waterPot->RemovePet(this);
        waterPot->isInter = false;
    }
    waterPot = nullptr;
}

// The player's hand

void NNPetAI::StartTouch() {
    // Further touches during a touch do not start the behaviour again.
    if (!isTouch()) NAIUtils::SetState(this, STATE_HUMER, BEHAVIOR_TOUCH);
}

void NNPetAI::EndTouch() {
    // If something else has taken over since, its state is kept, but the body is told of the end
    // in either case.
    if (isTouch()) NAIUtils::SetState(this, STATE_AI, BEHAVIOR_SIMPLE_ZL_AI);
    if (basePetScript) basePetScript->EndTouch();
}

void NNPetAI::StartLinqi() {
    NAIUtils::SetState(this, STATE_HUMER, BEHAVIOR_PICK_UP);
}

void NNPetAI::EndLinqi() {
    if (isLingqi()) NAIUtils::SetState(this, STATE_AI, BEHAVIOR_SIMPLE_ZL_AI);
}

void NNPetAI::StartRenli() {
    NAIUtils::PlayBehavior(this, BEHAVIOR_RENLI);
    // The timer is not cancelled when the pet does something else meanwhile, which is why EndRenli
    // checks the behaviour before it changes anything.
    Invoke(static_cast<float>(CommonUtils::GetRandomInt(4, 7)), &NNPetAI::EndRenli);
}

void NNPetAI::EndRenli() {
    if (BehaviorName() == BEHAVIOR_RENLI || BehaviorName() == BEHAVIOR_IA_RENLI)
        NAIUtils::SetState(this, STATE_AI, BEHAVIOR_SIMPLE_DZ_AI);
}

void NNPetAI::DoSelectedAction() {
    NAIUtils::PlayBehavior(this, BEHAVIOR_HOUKONGFAN);
}

// Yard toys

void NNPetAI::StartPlayInYard(Ref<PetFurniture> src) {
    tarPaint = src;
    // While this is set, EndEat and EndDrink leave a pet whose need is met to its toy instead of
    // sending it back to its AI.
    mIsPlayInYard = true;
}

void NNPetAI::StopPlayInYard() {
    mIsPlayInYard = false;
    // Hangs the pet under the scene's own node again, so that it does not stay the child of
    // anything that carried it during play.
    if (const Ref<PetAICtrl> scene = PetAICtrl::i()) GetNode().SetParent(scene->mTfThis());
    if (tarPaint) tarPaint->PlayToyAIReset();
    tarPaint = nullptr;
}

// Another pet

void NNPetAI::CallBackInter() {
    if (const Ref<PetAICtrl> scene = PetAICtrl::i()) {
        // Partners that are already known are kept; the scene only fills the gaps. The call-back
        // comes last, after the stands and bowls are settled, because it may begin the next step.
        if (!interNNAIMy) interNNAIMy = scene->MyPetAI();
        if (!interNNAIOther) interNNAIOther = scene->OtherPetAI();
        scene->EnterInterMode(interNNAIMy, interNNAIOther, false);
    }
    if (PetAICtrl::Stage().Pair().PotsGoAfter()) DestroyImmediateFoodOrWater();
    DeliverInterCallBack();
}

void NNPetAI::DeliverInterCallBack() {
    // Emptied before the call, so a call-back that leads back here finds nothing and cannot run
    // twice.
    const NAICallbackDelegate pending = std::exchange(callBack, nullptr);
    if (!pending) return;
    const auto record = New<NAICallbackDelegateParam>();
    // Copied before the loop, which resets param on both partners, and this pet may be one of
    // them. The loop in turn runs before the call, so a new call-back set from inside it survives.
    record->param = param;
    for (const Ref<NNPetAI>& partner : {interNNAIMy, interNNAIOther}) {
        if (!partner) continue;
        partner->callBack = nullptr;
        partner->param.reset();
    }
    pending(*record);
}

void NNPetAI::DestroyImmediateFoodOrWater() {
    // Only this pet's own bowls are destroyed, but both partners forget theirs and lose whatever
    // hangs under their take parent.
    if (waterPot) waterPot.Item()->GetNode().DestroyNow();
    if (foodPot) foodPot.Item()->GetNode().DestroyNow();
    for (const Ref<NNPetAI>& partner : {interNNAIMy, interNNAIOther}) {
        if (!partner) continue;
        if (const Ref<Node> mouth = partner->tfTakeParent()) mouth->DestroyChildren();
        partner->waterPot = nullptr;
        partner->foodPot = nullptr;
    }
}

}  // namespace tamsel
