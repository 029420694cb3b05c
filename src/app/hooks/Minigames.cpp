// The answers to the mini-games' hooks: the windows that their manager does not know.
#include "app/hooks/Hooks.h"
#include "minigames/Minigames.h"

namespace tamsel {

void Wiring::ConnectMinigamesHooks() {
    MiniGameMgr::OpenStory.Connect([](int story) { MiniStoryUI::OpenUI(story); });
}

}  // namespace tamsel
