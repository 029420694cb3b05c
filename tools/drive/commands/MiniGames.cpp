// Starts the mini-games as their callers do: a window through its own opening, the story as the street's question
// mark starts it.
#include "minigames/Minigames.h"
#include "tools/drive/Commands.h"

namespace drive {
namespace {

DRIVE_COMMAND(MiniGame, "minigame <window>", "opens a mini-game's window as its caller does: TurnCardsUI, FanFanLeUI, "
              "WishFountainUI, LuckyNumberUI or TravelLuckyNumberUI") {
    driver.Start();
    const std::string name = args.Word();
    if (name == "TurnCardsUI") TurnCardsUI::OpenUI();
    else if (name == "FanFanLeUI") FanFanLeUI::OpenUI();
    else if (name == "WishFountainUI") WishFountainUI::OpenUI();
    else if (name == "LuckyNumberUI") LuckyNumberUI::OpenUI();
    else if (name == "TravelLuckyNumberUI") TravelLuckyNumberUI::OpenUI();
    else throw Error("{} is no mini-game window", name);
    driver.Wait(0.5);
}

DRIVE_COMMAND(MiniStory, "ministory", "starts the story as a question mark in the street does") {
    driver.Start();
    MiniGameMgr::i().SendWZYXInitMsg();
    driver.Wait(0.5);
}

}  // namespace
}  // namespace drive
