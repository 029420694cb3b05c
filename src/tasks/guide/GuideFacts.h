// Where the guide hears what the player did, and moves on to its next step as its guides ask.
#pragma once

#include "common/Engine.h"

namespace tamsel {

/// Hears the facts that lead the guide on for as long as `owner` lives, in place of what `owner` heard them with
/// before.
void HearGuideFacts(Tracked& owner);

}  // namespace tamsel
