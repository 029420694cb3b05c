// Setting a run up, letting time pass, and the two commands that test conditions.
#include <ctime>
#include <iomanip>
#include <sstream>

#include "engine/core/Screen.h"
#include "engine/device/Device.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "tools/drive/Commands.h"

namespace drive {
namespace {

/// Long enough for a request to leave, be answered and be shown.
constexpr double Moment = 3;
// How long "until" waits when the script gives no time.
constexpr double LongWait = 60;
// Splits a date in milliseconds into whole days and the time of day.
constexpr int64_t DayMs = 86'400'000;

// Guards settings that are meant for the launch, so that a late change fails loudly.
LaunchOptions& BeforeStart(Driver& driver) {
    if (driver.HasStarted()) throw Error("this must come before the game starts");
    return driver.setup.launch;
}

// Before the start the date is the one in the launch options, which must be set.
int64_t DateOf(Driver& driver) {
    return driver.HasStarted() ? Time::DateMs() : *driver.setup.launch.dateMs;
}

// Before the start only the launch options change; afterwards the running clock has to follow.
void SetDate(Driver& driver, int64_t dateMs) {
    driver.setup.launch.dateMs = dateMs;
    if (driver.HasStarted()) Time::UseVirtualDate(dateMs);
}

std::tm ReadTime(const std::string& text, const char* form) {
    // Fields that the form does not name stay zero, so a date alone reads as midnight.
    std::tm time{};
    std::istringstream stream(text);
    if (!(stream >> std::get_time(&time, form))) throw Error("expected {}, found \"{}\"", form, text);
    return time;
}

/// The conditions of "a or b or c".
std::vector<std::vector<std::string>> Alternatives(const std::vector<std::string>& words) {
    // Starts with one empty list, so that back() is valid for the first word. "a b or c" gives {a,
    // b} and {c}.
    std::vector<std::vector<std::string>> alternatives(1);
    for (const std::string& word : words)
        if (word == "or")
            alternatives.emplace_back();
        else
            alternatives.back().push_back(word);
    return alternatives;
}

// Passes as soon as one alternative has the wanted result. With "no", that means one that does not
// hold.
void Await(Driver& driver, Args& args, bool wanted, double seconds) {
    const auto alternatives = Alternatives(args.Rest());
    std::vector<std::string> found;
    const auto holds = [&] {
        // Only the findings of the last try belong in the message.
        found.clear();
        for (const auto& words : alternatives) {
            // Reading uses up the words of an Args, so each try gets a new one.
            const Finding finding = TestCondition(driver, Args(words));
            if (finding.holds == wanted) return true;
            found.push_back(finding.found);
        }
        return false;
    };
    if (!driver.WaitUntil(holds, seconds)) throw Error("found instead: {}", fmt::join(found, "; "));
}

DRIVE_COMMAND(Expect, "expect [no] <condition>", "it holds within 3 s; with no, at no time in the next 3 s") {
    if (!args.Take("no")) return Await(driver, args, true, Moment);
    const auto words = args.Rest();
    Finding finding;
    // Here the wait has to run out: a condition that holds at any check is the failure. "until no"
    // is different and ends at the first check where the condition does not hold.
    if (driver.WaitUntil([&] { return (finding = TestCondition(driver, Args(words))).holds; }, Moment))
        throw Error("found: {}", finding.found);
}

DRIVE_COMMAND(Until, "until [within <time>] [no] <condition> [or <condition>]...",
              "runs until one holds, or no longer does [60 s]") {
    const double seconds = args.Take("within") ? args.Duration() : LongWait;
    const bool wanted = !args.Take("no");
    Await(driver, args, wanted, seconds);
}

DRIVE_COMMAND(If, "if [no] <condition> then <command>", "runs the command if the condition holds now") {
    const bool wanted = !args.Take("no");
    std::vector<std::string> condition;
    while (!args.Take("then")) condition.push_back(args.Word());
    const auto command = args.Rest();
    // Tests once, without waiting. If the result is not the wanted one, the command is passed over
    // and nothing fails.
    if (TestCondition(driver, Args(condition)).holds == wanted) RunCommand(driver, Args(command));
}

DRIVE_COMMAND(Fails, "fails <text> <command>", "the command must fail, with a message that contains the text") {
    const std::string expected = args.Word();
    const auto command = args.Rest();
    try {
        RunCommand(driver, Args(command));
    } catch (const Error& error) {
        if (std::string_view(error.what()).find(expected) != std::string_view::npos) return;
        // A failure with another message is passed on, so that the script shows what really went
        // wrong.
        throw;
    }
    // Stands outside the try, so that its own error is not taken for the expected one.
    throw Error("it did not fail");
}

DRIVE_COMMAND(Wait, "wait <time>", "runs that many seconds of frames") {
    driver.Wait(args.Duration());
}

DRIVE_COMMAND(Skip, "skip <time>", "moves the date of device and server forward without running frames") {
    SetDate(driver, DateOf(driver) + std::llround(args.Duration() * 1000));
}

DRIVE_COMMAND(Clock, "clock <HH:MM>", "skips to the next time of day that reads so") {
    const std::tm time = ReadTime(args.Word(), "%H:%M");
    const int64_t now = DateOf(driver), wanted = (time.tm_hour * 60 + time.tm_min) * 60'000;
    // Adding a day before the remainder keeps it from being negative. At 10:00, "clock 09:30"
    // gives -30 minutes + 24 hours, so 23.5 hours ahead; "clock 10:00" at exactly 10:00 moves
    // nothing.
    SetDate(driver, now + (wanted - now % DayMs + DayMs) % DayMs);
}

DRIVE_COMMAND(Date, "date <YYYY-MM-DD>", "sets the day and keeps the time of day [2026-06-15, 10:00]") {
    std::tm day = ReadTime(args.Word(), "%Y-%m-%d");
    // timegm reads the day as UTC, which matches the remainder by DayMs, as that also counts from
    // midnight UTC.
    SetDate(driver, int64_t{timegm(&day)} * 1000 + DateOf(driver) % DayMs);
}

DRIVE_COMMAND(Size, "size <width> <height>", "changes the screen") {
    driver.setup.width = args.Int();
    driver.setup.height = args.Int();
    Screen::SetSize(driver.setup.width, driver.setup.height);
    // A frame lets the running game take up the new size before the next command.
    if (driver.HasStarted()) driver.Step();
}

DRIVE_COMMAND(Lang, "lang <en|zh>", "chooses the edition, before the game starts") {
    BeforeStart(driver).lang = args.Word();
}

DRIVE_COMMAND(Overlay, "overlay <folder>", "adds resources, before the game starts") {
    BeforeStart(driver).overlays.emplace_back(args.Word());
}

DRIVE_COMMAND(Scene, "scene <name>", "starts with that scene instead of the game, or loads it") {
    // Before the start the name is only noted for the launch, and no frame runs.
    if (!driver.HasStarted()) return void(driver.setup.launch.scene = args.Word());
    Scenes::Load(args.Word());
    driver.Step();
}

DRIVE_COMMAND(Focus, "focus <on|off>", "gives the game the focus or takes it") {
    driver.Start();
    Engine::Current().SetFocus(args.Word() == "on");
}

DRIVE_COMMAND(Network, "network <none|mobile|local>", "what the device says that it can reach") {
    driver.Start();
    const std::string kind = args.Word();
    // Any word other than "none" and "mobile" means the local network.
    Device::SetNetworkReachability(kind == "none"     ? Reachability::NotReachable
                                   : kind == "mobile" ? Reachability::ViaCarrier
                                                      : Reachability::ViaLocalNetwork);
}

DRIVE_COMMAND(Tolerate, "tolerate <on|off>", "passes over the faults that the game catches, as on garbled replies") {
    // Checks the faults so far under the old setting, before the new one applies.
    driver.CheckFaults();
    driver.tolerant = args.Word() == "on";
}

DRIVE_COMMAND(Browser, "browser <on|off>", "whether the links that the game opens find a browser") {
    driver.browser = args.Word() == "on";
}

DRIVE_COMMAND(Shot, "shot <file>", "saves a picture of the screen") {
    // Runs a frame first, so that the picture shows what the commands before it changed.
    driver.Step();
    fmt::print("{}\n", driver.Shot(args.Word()).string());
}

DRIVE_CONDITION(Quit, "quit", "the game has asked to end") {
    return {Engine::Current().HasQuit(), Engine::Current().HasQuit() ? "it has quit" : "it goes on"};
}

DRIVE_CONDITION(Link, "link <text>", "a link that contains the text was opened") {
    const std::string all = fmt::format("{}", fmt::join(driver.links, " "));
    return {all.find(args.Word()) != std::string::npos, "the links opened: " + all};
}

}  // namespace
}  // namespace drive
