// Starts the mini-games as their callers do: a window through its own opening, the story as the street's question
// mark starts it, and the broad jump as the sport panel enters it.
#include <fmt/ranges.h>

#include "engine/core/Parse.h"
#include "engine/widgets/Label.h"
#include "minigames/Minigames.h"
#include "sandbox/Sandbox.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Targets.h"

namespace drive {
namespace {

DRIVE_COMMAND(MiniGame, "minigame <window>",
              "opens a mini-game's window as its caller does: TurnCardsUI, FanFanLeUI, "
              "WishFountainUI, LuckyNumberUI or TravelLuckyNumberUI") {
    driver.Start();
    // The name must match one of the branches exactly, case included. Any other word throws before
    // a window is opened.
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
    // Reached only once one of the openings has been called, since an unknown name has thrown by
    // then.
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
    // The window is tested for existence before IsStarted is read, because the wait may begin
    // while there is none yet. A window that exists but has not started does not end the wait.
    if (!driver.WaitUntil([] { return BroadJumpUI::i() && BroadJumpUI::i()->IsStarted; }))
        throw Error("the broad jump did not open");
}

DRIVE_CONDITION(JumpTrack, "jump-track <x>",
                "the broad jump's track has scrolled to x or beyond (the foul line at -727)") {
    driver.Start();
    const float x = args.Float();
    const Ref<BroadJumpScene> scene = BroadJumpScene::i();
    if (!scene) return {false, "no broad jump"};
    // TrackX falls as the track scrolls on, so "or beyond" means less than or equal. With x at
    // -727, a track at -800 holds and one at -500 does not.
    return {scene->TrackX() <= x, fmt::format("the track at {:.0f}", scene->TrackX())};
}

DRIVE_CONDITION(InFlight, "jump-top", "the dog may jump again: it is near the top of its flight") {
    driver.Start();
    const Ref<BroadJumpScene> scene = BroadJumpScene::i();
    // Without a scene the condition is simply false, with the same words as for a dog that is not
    // near the top.
    return {scene && scene->IsCanDoubleJump(), "not near the top"};
}

DRIVE_CONDITION(JumpedAgain, "jumped-again", "the dog has made its second jump in this attempt") {
    driver.Start();
    const Ref<BroadJumpScene> scene = BroadJumpScene::i();
    return {scene && scene->HasDoubleJumped(), "no second jump"};
}

DRIVE_CONDITION(JumpReported, "jump-reported",
                "the length that the broad jump last reported to the server is the one that its result shows") {
    driver.Start();
    std::optional<std::string> sent;
    // Each match overwrites the one before, so after several attempts the last request in the log
    // counts.
    for (const sandbox::LoggedRequest& request : driver.Server().Requests())
        if (request.module == "minigame" && request.command == "51") sent = request.Field("jump_length");
    const Ref<BroadJumpUI> window = BroadJumpUI::i();
    if (!sent || !window) return {false, "no length reported"};
    const std::string shown = window->lblResult->Text();
    // The number sent goes through LengthText so that it can be compared with the label as text.
    // Two lengths that LengthText writes alike therefore count as equal.
    const std::string reported = MiniGameMgr::LengthText(Parsed<float>(*sent));
    return {reported == shown, fmt::format("reported {} ({}), shown {}", *sent, reported, shown)};
}

DRIVE_CONDITION(JumpBest, "jump-best",
                "the broad jump's record reads the player's best on the game screen and on the result panel") {
    driver.Start();
    const Ref<BroadJumpUI> window = BroadJumpUI::i();
    if (!window) return {false, "no broad jump"};
    const std::string best = MiniGameMgr::LengthText(MiniGameMgr::i().jumpRecord);
    const std::string screen = window->lblRecord->Text(), panel = window->lblRecordResult->Text();
    // Both labels must match the record, so one that was not refreshed fails the condition, and
    // the message shows which.
    return {screen == best && panel == best,
            fmt::format("best {}, the screen shows {}, the panel {}", best, screen, panel)};
}

DRIVE_CONDITION(JumpTopic, "jump-topic <text>",
                "the broad jump's result reads so at its head (@STAMP_LINE, @NOW_POINT), shown or still to show") {
    driver.Start();
    const std::string wanted = Wording(args.Word());
    const Ref<BroadJumpUI> window = BroadJumpUI::i();
    if (!window) return {false, "no broad jump"};
    // The text is read without asking whether it is visible, so the condition can hold before the
    // result appears.
    const std::string shown = window->textTopic->Text();
    return {shown == wanted, '"' + shown + '"'};
}

DRIVE_CONDITION(Story, "story <id> [passage]", "the story window plays that story, and shows that passage last") {
    driver.Start();
    const int id = args.Int();
    // The id has already been taken, so a word left over is the passage. Without one, any passage
    // of the story will do.
    const std::optional<int> passage = args.IsEmpty() ? std::nullopt : std::optional(args.Int());
    const MiniGameMgr& stories = MiniGameMgr::i();
    // The list must have an entry before back() is called on it below.
    if (!MiniStoryUI::i() || !MiniStoryUI::i()->IsStarted || stories.currentProcessList.empty())
        return {false, "no story"};
    const int shown = stories.currentProcessList.back();
    // "story 2 5" needs story 2 with 5 as the last entry of the list; "story 2" holds at whatever
    // entry is last.
    return {stories.currentGameId == id && (!passage || shown == *passage),
            fmt::format("story {} at passage {}", stories.currentGameId, shown)};
}

DRIVE_CONDITION(Stories, "stories <ids>", "the stories that may be chosen now, as 2,3, or none") {
    driver.Start();
    const std::string wanted = args.Word();
    std::vector<int> valid;
    // Ids count from 1 up to and including the number of stories, so the list found is in
    // ascending order.
    for (int id = 1; id <= MiniGameMgr::i().GetMiniStoryNum(); ++id)
        if (MiniGameMgr::i().CheckIsValid(id)) valid.push_back(id);
    const std::string found = valid.empty() ? "none" : fmt::format("{}", fmt::join(valid, ","));
    // The comparison is on text: with stories 2 and 3 valid, "2,3" holds but "3,2" does not.
    return {found == wanted, "the stories " + found};
}

}  // namespace
}  // namespace drive
