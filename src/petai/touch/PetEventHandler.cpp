/*
 * Supplies the default gestures: each is logged, and a tap also interrupts the command behind the
 * dog's current behaviour.
 */
#include "petai/touch/PetEventHandler.h"

#include "petai/NAICmdMgr.h"
#include "petai/NNPetAI.h"

namespace tamsel {
namespace {

void LogGesture(std::string_view gesture, PetLocEnum loc) {
    Log(LogLevel::Debug, fmt::format("Pet Event - {} : {}", gesture, NameOf(loc)));
}

}  // namespace

void PetEventHandler::OnTap(Ref<NNPetAI> pet, PetLocEnum loc) {
    LogGesture("OnTap", loc);
    if (!pet) return;
    const Ptr<NPetAIParam>& playing = pet->curPetAIParam();
    if (!playing->naiCallbackParam) return;
    // The command is looked up by the behaviour playing now, so overrides call this before they
    // start a reaction; afterwards the name would be the reaction's.
    NAICmdMgr::i().GetAICmd(pet, pet->BehaviorName()).Interrupt(*playing->naiCallbackParam);
}

void PetEventHandler::OnFingerDown(Ref<NNPetAI>, PetLocEnum loc) {
    LogGesture("OnFingerDown", loc);
}

void PetEventHandler::OnDoubleTap(Ref<NNPetAI>, PetLocEnum loc) {
    LogGesture("OnDoubleTap", loc);
}

}  // namespace tamsel
