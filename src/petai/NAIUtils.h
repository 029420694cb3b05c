// How the rest of the game asks a pet to do something. docs/behaviour.md explains the levels.
#pragma once

#include <any>
#include <string_view>

#include "petai/play/NAIParams.h"

/// A pet that is gone is passed over; a name that the tables lack throws before anything has changed. A call-back hears
/// the end of the level that was asked for, and hears it again unless it starts another behaviour.
namespace tamsel::NAIUtils {

void SetAI(Ref<NNPetAI> pet, std::string_view ai, bool startDft = false);

/// Stops a move first. Without a behaviour, the state's first one plays.
void SetState(Ref<NNPetAI> pet, std::string_view state, std::string_view behavior = {},
              NAICallbackDelegate callback = {}, std::any param = {});
/// Within the current state.
void PlayBehavior(Ref<NNPetAI> pet, std::string_view behavior, NAICallbackDelegate callback = {}, std::any param = {});
/// At once and within the current behaviour, which goes on afterwards.
void PlayAction(Ref<NNPetAI> pet, std::string_view action, NAICallbackDelegate callback = {}, std::any param = {});
/// Only the clip: nothing follows it. Without `isReplaceCallback` the running request keeps its own call-back.
void PlayAnim(Ref<NNPetAI> pet, std::string_view anim, float speed = 1, NAICallbackDelegate callback = {},
              std::any param = {}, bool isReplaceCallback = false);

/// Goes on with the running behaviour's next action.
void PlayActionNext(Ref<NNPetAI> pet);
/// Shows an overlay, such as a face, until it is replaced or removed.
void PlayMix(Ref<NNPetAI> pet, std::string_view anim);
/// The dog that chases the frisbee has it in its mouth, and stops following its flight.
void HoldFrisbee(Ref<NNPetAI> pet);

/// Observes every step of a request, and lets through to the caller the end that it asked for.
void NAICallback(NAICallbackDelegateParam& record);

}  // namespace tamsel::NAIUtils
