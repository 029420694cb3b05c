#include "tasks/facts/Facts.h"

namespace tamsel {

void HearFacts(Tracked& owner) {
    HearStreetFacts(owner);
    HearRelationsFacts(owner);
}

}  // namespace tamsel
