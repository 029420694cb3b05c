#include "tasks/facts/Facts.h"

namespace tamsel {

void HearFacts(Tracked& owner) {
    HearBagFacts(owner);
    HearBeautyFacts(owner);
    HearHouseFacts(owner);
    HearItemFacts(owner);
    HearMinigamesFacts(owner);
    HearParkFacts(owner);
    HearPetAIFacts(owner);
    HearPetFacts(owner);
    HearRaceFacts(owner);
    HearRelationsFacts(owner);
    HearSocialFacts(owner);
    HearStoreFacts(owner);
    HearStreetFacts(owner);
    HearTravelFacts(owner);
    HearWorldFacts(owner);
}

}  // namespace tamsel
