#include "tasks/facts/Facts.h"

namespace tamsel {

void HearFacts(Tracked& owner) {
    HearBeautyFacts(owner);
    HearMinigamesFacts(owner);
    HearParkFacts(owner);
    HearRaceFacts(owner);
    HearRelationsFacts(owner);
    HearStreetFacts(owner);
    HearTravelFacts(owner);
}

}  // namespace tamsel
