// Where the tasks and the achievements hear what happened in the game: a file here for each feature that tells it,
// which maps its facts to the kinds of task and achievement that count them.
#pragma once

#include "common/Engine.h"

namespace tamsel {

/// Hears every feature's facts for as long as `owner` lives, in place of what `owner` heard them with before.
void HearFacts(Tracked& owner);

void HearBagFacts(Tracked& owner);
void HearBeautyFacts(Tracked& owner);
void HearHouseFacts(Tracked& owner);
void HearItemFacts(Tracked& owner);
void HearMinigamesFacts(Tracked& owner);
void HearParkFacts(Tracked& owner);
void HearPetAIFacts(Tracked& owner);
void HearPetFacts(Tracked& owner);
void HearRaceFacts(Tracked& owner);
void HearRelationsFacts(Tracked& owner);
void HearSocialFacts(Tracked& owner);
void HearStoreFacts(Tracked& owner);
void HearStreetFacts(Tracked& owner);
void HearTravelFacts(Tracked& owner);
void HearWorldFacts(Tracked& owner);

}  // namespace tamsel
