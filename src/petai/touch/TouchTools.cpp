/*
 * Answers the touch handlers' questions about the scene and the dog's posture, and starts a tap's
 * reaction with both its names packed into the state's parameter, from which ReactionOf and IdleOf
 * read them back.
 */
#include "petai/touch/TouchTools.h"

#include "game/Hud.h"
#include "petai/NAIConst.h"
#include "petai/NAIUtils.h"
#include "petai/scene/PetAICtrl.h"

namespace tamsel::TouchTools {

bool IsBathOpen() {
    return PetAICtrl::Stage().Bath().IsBathing();
}

bool IsStanding(const NNPetAI& pet) {
    // A dog on the move counts as standing too.
    return pet.ActionType() == NEActionType::STAND || pet.ActionType() == NEActionType::MOVE;
}

std::string_view ReactionOf(const std::any& param) {
    // The pointer form of any_cast gives null for another type instead of throwing. The view
    // returned points into `param`, so it must not outlive it.
    const auto* pair = std::any_cast<ReactionPair>(&param);
    return pair ? std::string_view((*pair)[0]) : std::string_view();
}

std::string_view IdleOf(const std::any& param) {
    const auto* pair = std::any_cast<ReactionPair>(&param);
    return pair ? std::string_view((*pair)[1]) : std::string_view();
}

void PlayReaction(NNPetAI& pet, const TapReaction& chosen, NAICallbackDelegate ended) {
    pet.SetPlayHumerAction(true);
    NAIUtils::SetState(&pet, NAIStateConst::STATE_HUMER_OPT, chosen.reaction, std::move(ended),
                       ReactionPair{std::string(chosen.reaction), std::string(chosen.idle)});
}

void ShowInPetPanel(const NNPetAI& pet) {
    Hud::ShowPet(pet.mPetData());
}

}  // namespace tamsel::TouchTools
