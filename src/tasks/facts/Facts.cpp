#include "tasks/facts/Facts.h"

namespace tamsel {

void HearFacts(Tracked& owner) {
    HearBeautyFacts(owner);
    HearMinigamesFacts(owner);
    HearRaceFacts(owner);
    HearStreetFacts(owner);
    HearRelationsFacts(owner);
}

}  // namespace tamsel
