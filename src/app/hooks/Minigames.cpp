// The answers to the mini-games' hooks: the windows that their manager does not know.
#include "minigames/Minigames.h"
#include "app/hooks/Hooks.h"

namespace tamsel {

void Wiring::ConnectMinigamesHooks() {
    MiniGameMgr::OpenStory.Connect([](int story) { MiniStoryUI::OpenUI(story); });
}

}  // namespace tamsel
