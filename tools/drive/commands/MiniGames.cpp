// Starts the mini-games as their callers do: a window through its own opening, the story as the street's question
// mark starts it, and the broad jump as the sport panel enters it.
#include "minigames/Minigames.h"
#include "tools/drive/Commands.h"

namespace drive {
namespace {

DRIVE_COMMAND(MiniGame, "minigame <window>",
              "opens a mini-game's window as its caller does: TurnCardsUI, FanFanLeUI, "
              "WishFountainUI, LuckyNumberUI or TravelLuckyNumberUI") {
    driver.Start();
    const std::string name = args.Word();
    if (name == "TurnCardsUI")
        TurnCardsUI::OpenUI();
    else if (name == "FanFanLeUI")
        FanFanLeUI::OpenUI();
    else if (name == "WishFountainUI")
        WishFountainUI::OpenUI();
    else if (name == "LuckyNumberUI")
        LuckyNumberUI::OpenUI();
    else if (name == "TravelLuckyNumberUI")
        TravelLuckyNumberUI::OpenUI();
    else
        throw Error("{} is no mini-game window", name);
    driver.Wait(0.5);
}

DRIVE_COMMAND(MiniStory, "ministory", "starts the story as a question mark in the street does") {
    driver.Start();
    MiniGameMgr::i().SendWZYXInitMsg();
    driver.Wait(0.5);
}

DRIVE_COMMAND(BroadJump, "broadjump", "enters the broad jump as the sport panel does") {
    driver.Start();
    BroadJumpScene::OpenUI();
    if (!driver.WaitUntil([] { return BroadJumpUI::i() && BroadJumpUI::i()->IsStarted; }))
        throw Error("the broad jump did not open");
}

DRIVE_CONDITION(JumpTrack, "jump-track <x>",
                "the broad jump's track has scrolled to x or beyond (the foul line at -727)") {
    driver.Start();
    const float x = args.Float();
    const Ref<BroadJumpScene> scene = BroadJumpScene::i();
    if (!scene) return {false, "no broad jump"};
    return {scene->TrackX() <= x, fmt::format("the track at {:.0f}", scene->TrackX())};
}

DRIVE_CONDITION(InFlight, "jump-top", "the dog may jump again: it is near the top of its flight") {
    driver.Start();
    const Ref<BroadJumpScene> scene = BroadJumpScene::i();
    return {scene && scene->IsCanDoubleJump(), "not near the top"};
}

DRIVE_CONDITION(JumpedAgain, "jumped-again", "the dog has made its second jump in this attempt") {
    driver.Start();
    const Ref<BroadJumpScene> scene = BroadJumpScene::i();
    return {scene && scene->HasDoubleJumped(), "no second jump"};
}

}  // namespace
}  // namespace drive
