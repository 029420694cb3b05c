/*
 * Plays scripts of game commands in one process or in a chain of them. ProgramMain turns the flags
 * into a Setup and joins all files into one Script; Play then decides whether to fork. Each child
 * builds a Player from the shared Progress, takes up the script where the last one stopped, and on
 * a restart writes down what its successor needs and leaves with GoesOn. Another exit status ends
 * the chain and becomes the program's own.
 */
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "engine/platform/Program.h"
#include "tools/drive/Commands.h"

using namespace drive;

namespace {

constexpr std::string_view Syntax =
    R"(Scripts have one command a line; "#" begins a comment and double quotes keep blanks.
  include <file>                                 the lines of another script, relative to this one
  repeat <n> ... end                             the lines between, n times
  restart [time]                                 quits; goes on in a new process on the same data, that much later
  kill                                           the same, but the process dies on the spot

A <target> is a node, by names that need not be parent and child (ShopUI/btnBuy). A step may also be name[2] (the third
active one), "=Buy" (a label with just that text), "~Buy" (one that contains it), @KEY (one with that key's text) or
item:40200101 (a placed piece or a bag cell of that item), dog:Biscuit (the dog of that name) or dog-of:10004 (the
dog that player brought, whatever its name in the edition). Wherever a text is
asked for, name:40200101 is that item's name, and task:100001 that task's.
A <place> is a target, a target with an offset (ball+40,-20), or x,y in pixels or per cent from the picture's top left.
A <time> is in seconds, or 10m, 2h, 1d.

)";

// It has to differ from 0, a finished run, and 1, a failed one, as the loop in Play forks again on
// this value alone.
constexpr int GoesOn = 75;  // a child's exit code for "start another"

/// What one process of a run hands to the next, in memory that they share.
struct Progress {
    // Raised before a line runs, so a restart at index 4 leaves 5 here and is not met again.
    size_t nextLine = 0;
    // Zero marks the first process, which takes its setup from the flags alone.
    int runs = 0;
    // The game's date at which the next process begins, not the computer's.
    int64_t dateMs = 0;
    int width = 0, height = 0, port = 0;
    uint64_t seed = 0;
    // Plain arrays, because the heap buffer of a std::string would lie in the child's own memory
    // and be gone with it.
    char lang[8] = {};
    char goOnWith[256] = {};  ///< A line that the last process left to finish.
};

/// Reads without a buffer, so that the process after a restart gets the next line.
std::optional<std::string> ReadInputLine() {
    std::string line;
    for (char c = 0; read(STDIN_FILENO, &c, 1) == 1; line += c)
        if (c == '\n') return line;
    // The end of input gives nullopt, but a last line without a line break still counts. A blank
    // line in between comes back as an empty string, so it does not end the reading.
    return line.empty() ? std::nullopt : std::optional(line);
}

class Player {
public:
    Player(Setup setup, Progress& shared) : progress(shared), driver(Resumed(std::move(setup), shared)) {}

    int Play(const Script& script, bool thenInput) {
        // These say how the game is launched, so a later process needs them again.
        for (size_t i = 0; i < progress.nextLine; ++i)
            if (script[i].words[0] == "scene" || script[i].words[0] == "overlay") driver.Run(script[i]);
        // The leftover belongs to a line that nextLine has already passed, so it must run before
        // the script goes on.
        if (progress.goOnWith[0] != '\0') {
            const std::string text = progress.goOnWith;
            progress.goOnWith[0] = '\0';
            if (!Run({SplitWords(text), text, "after the quit"})) return GoesOn;
        }
        // The index goes up before Run is entered, which is what lets Restart store it as it
        // stands.
        while (progress.nextLine < script.size())
            if (!Run(script[progress.nextLine++])) return GoesOn;
        // Input lines are not counted in nextLine. After a restart among them the script is found
        // finished, and reading goes on from the descriptor that the processes share.
        while (const auto text = thenInput ? ReadInputLine() : std::nullopt)
            for (const Line& line : ParseScript(*text, "input", "."))
                if (!Run(line)) return GoesOn;
        driver.Quit();
        return 0;
    }

private:
    // Static, as it runs while the driver is still to be built. What it does not replace, such as
    // the data folder, is the same for each child, since all are forked from one parent.
    static Setup Resumed(Setup setup, const Progress& progress) {
        if (progress.runs == 0) return setup;
        setup.width = progress.width;
        setup.height = progress.height;
        setup.launch.dateMs = progress.dateMs;
        setup.launch.sandboxPort = progress.port;
        // Each process gets a seed one higher than the last, so chance does not repeat after a
        // restart: 1, then 2, then 3.
        setup.launch.seed = progress.seed + 1;
        setup.launch.lang = progress.lang;
        return setup;
    }

    /// Returns whether this process goes on.
    bool Run(const Line& line) {
        Args args(line.words);
        const bool kill = args.Take("kill");
        if (!kill && !args.Take("restart")) {
            driver.Run(line);
            // A command that made the game quit halfway leaves its remaining words here, for the
            // next process to run first.
            if (driver.goOnWith.empty()) return true;
            const std::string words = fmt::format("{}", fmt::join(std::exchange(driver.goOnWith, {}), " "));
            // A text of 256 bytes is refused already, as the last byte is kept for the closing
            // zero.
            if (words.size() >= sizeof progress.goOnWith) throw Error("\"{}\" is too long to go on with", words);
            // This must come before the copy: Restart assigns a whole new Progress, which would
            // wipe the words. The zeros it leaves also end the copied text.
            Restart(false, 60);
            words.copy(progress.goOnWith, sizeof progress.goOnWith - 1);
            return false;
        }
        Restart(kill, args.Duration(5));
        return false;
    }

    /// Ends this process, so that the next one goes on with the same data that much later.
    void Restart(bool kill, double seconds) {
        const Setup& setup = driver.setup;
        // Before the game has started, as with a restart on the first line, there is no running
        // clock, so the planned date is used. The date is read before Quit.
        const int64_t now = driver.HasStarted() ? Time::DateMs() : *setup.launch.dateMs;
        if (!kill) driver.Quit();
        // The values follow the order of Progress's fields; lang and goOnWith are not named and so
        // become all zeros. A wait of 1.5 seconds adds 1500 ms.
        progress = {progress.nextLine, progress.runs + 1, now + std::llround(seconds * 1000),
                    setup.width,       setup.height,      setup.launch.sandboxPort,
                    *setup.launch.seed};
        setup.launch.lang.copy(progress.lang, sizeof progress.lang - 1);
        // _exit drops what stdio still holds, so the output is written out first.
        std::fflush(stdout);
        // Skips destructors and exit handlers, as a real crash would. Without kill the caller
        // returns GoesOn up to PlayOnce instead.
        if (kill) _exit(GoesOn);
    }

    Progress& progress;
    Driver driver;
};

// Catches errors here so that a forked child never unwinds into ProgramMain's copy of the stack.
int PlayOnce(const Setup& setup, Progress& progress, const Script& script, bool thenInput) {
    try {
        return Player(setup, progress).Play(script, thenInput);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

/// A script that restarts runs as a series of child processes; any other in this one, where a debugger finds it.
int Play(const Setup& setup, const Script& script, bool thenInput) {
    // The mapping is made before the first fork, so what a child writes is seen by the parent and
    // by later children.
    void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw Error("there is no memory to share");
    Progress& progress = *new (shared) Progress;
    // The monkey restarts the game when it has found the way to quit.
    const auto restarts = [](const Line& line) {
        return line.words[0] == "restart" || line.words[0] == "kill" || line.words[0] == "monkey";
    };
    // Input cannot be searched for restarts ahead of time, so it always gets child processes.
    if (!thenInput && std::ranges::none_of(script, restarts)) return PlayOnce(setup, progress, script, false);

    int status = 0;
    do {
        const pid_t child = fork();
        // std::exit does not unwind the stack, so the child leaves ProgramMain's ScratchFolder
        // alone and the next child finds the same data.
        if (child == 0) std::exit(PlayOnce(setup, progress, script, thenInput));
        if (child < 0 || waitpid(child, &status, 0) < 0) throw Error("the game's process cannot be started");
        // An exit status exists only if the child was not ended by a signal, so this is asked
        // before WEXITSTATUS.
        if (WIFSIGNALED(status))
            throw Error("the game died of \"{}\" at {}", strsignal(WTERMSIG(status)),
                        progress.nextLine ? script[progress.nextLine - 1].place : "its start");
    } while (WEXITSTATUS(status) == GoesOn);
    return WEXITSTATUS(status);
}

}  // namespace

int ProgramMain(int argc, char** argv) {
    Setup setup;
    std::vector<std::string> files;
    std::pair size{setup.width, setup.height};
    std::filesystem::path shots;

    CLI::App flags("Plays the game from scripts, one after the other, on a virtual clock.", "drive");
    flags.add_option("script", files, "Files, and \"-\" last for standard input [-]");
    flags.add_option("--data", setup.launch.data, "The data folder [a throw-away one]")->type_name("DIR");
    flags.add_option("--shots", shots, "Where pictures go [build/shots/<first script>]")->type_name("DIR");
    flags.add_option("--seed", setup.launch.seed, "The seed of all chance [1]");
    flags.add_option("--lang", setup.launch.lang, "The edition [en]")->check(CLI::IsMember({"en", "zh"}));
    flags.add_option("--size", size, "The screen [1024x768]")->delimiter('x')->type_name("WxH");
    flags.add_option("--server", setup.launch.server, "Another server than the run's own sandbox")->type_name("URL");
    flags.add_flag("--window", setup.visible, "Show the run in a window");
    flags.footer(std::string(Syntax) + DescribeCommands());
    CLI11_PARSE(flags, argc, argv);

    // Has to be settled before the dashes are erased from the list below.
    const bool thenInput = files.empty() || files.back() == "-";
    std::erase(files, "-");
    std::tie(setup.width, setup.height) = size;
    setup.shots =
        !shots.empty() ? shots : setup.shots / std::filesystem::path(files.empty() ? "input" : files[0]).stem();
    try {
        Script script;
        for (const std::string& file : files) std::ranges::move(ReadScript(file), std::back_inserter(script));
        const ScratchFolder scratch;
        // Chosen before any fork, so that all processes of the run share one folder.
        if (setup.launch.data.empty()) setup.launch.data = scratch.path;
        return Play(setup, script, thenInput);
    } catch (const std::exception& error) {
        fmt::print(stderr, "drive: {}\n", error.what());
        return 1;
    }
}
