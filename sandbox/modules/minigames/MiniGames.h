// The story of the mini-games, which the games' module registers with its own commands.
#pragma once

#include "sandbox/Module.h"

namespace sandbox {

/// "minigame" 61 and 62: what the story costs and gives, and which stories the player has played.
void AddMiniStory(Registry& add);

}  // namespace sandbox
