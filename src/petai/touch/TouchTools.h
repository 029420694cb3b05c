// What the touch handlers ask of the scene around the dog.
#pragma once

#include <any>
#include <array>
#include <string>

#include "petai/NNPetAI.h"
#include "petai/touch/PetEventHandler.h"

namespace tamsel::TouchTools {

bool IsBathOpen();
/// The dog stands, sits or lies, in the way its reactions are chosen.
bool IsStanding(const NNPetAI& pet);

/// A tap's reaction plays under "humer_opt" and calls back with this.
using ReactionPair = std::array<std::string, 2>;
/// The reaction of a pair; empty if the record holds none.
std::string_view ReactionOf(const std::any& param);
std::string_view IdleOf(const std::any& param);

/// Plays the reaction; `ended` hears of its end.
void PlayReaction(NNPetAI& pet, const TapReaction& chosen, NAICallbackDelegate ended);
/// Shows the dog in the head-up display's pet panel.
void ShowInPetPanel(const NNPetAI& pet);

}  // namespace tamsel::TouchTools
