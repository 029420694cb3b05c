// The programs as a user starts them, and the game in a real window.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <optional>

#include "engine/core/Screen.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Window.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "tools/drive/Targets.h"

namespace drive {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = 0;
    std::string output;
};

/// A command run by the shell in a process group of its own, read through one pipe for its output and errors.
class Child {
public:
    explicit Child(const std::string& command) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) throw Error("no pipe: {}", std::strerror(errno));
        pid = fork();
        if (pid == 0) {
            setpgid(0, 0);
            dup2(ends[1], STDOUT_FILENO);
            dup2(ends[1], STDERR_FILENO);
            execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
            _exit(127);
        }
        close(ends[1]);
        output = ends[0];
        setpgid(pid, pid);  // whichever of the two runs first
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() { Wait(true); }

    /// What the command prints until it ends, or until `stop` says that enough has come. False if that did not happen
    /// in time. A program it left behind that keeps the output open does not hold the reading up.
    bool Read(std::string& text, std::chrono::seconds limit, bool (*stop)(std::string_view) = nullptr) {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point deadline = Clock::now() + limit;
        while (!stop || !stop(text)) {
            const bool ended = Ended();  // before the last look, so that nothing it printed is missed
            pollfd ready{output, POLLIN, 0};
            const int events = poll(&ready, 1, int(LookPeriod.count()));
            if (events > 0) {
                char buffer[4096];
                const ssize_t got = read(output, buffer, sizeof buffer);
                if (got <= 0) return true;
                text.append(buffer, size_t(got));
            } else if (events == 0 && ended) {
                return true;
            }
            if (Clock::now() >= deadline) return false;
        }
        return true;
    }

    /// How the shell ended, its whole group killed first if `kill` says so.
    int Wait(bool kill) {
        if (output < 0) return status;
        if (kill) ::kill(-pid, SIGKILL);
        close(std::exchange(output, -1));
        if (!reaped) waitpid(pid, &status, 0);
        return status;
    }

    pid_t Pid() const { return pid; }

    /// Each process of the group, with the threads' stacks where a debugger can tell them: why it has hung.
    std::string Stacks() const {
        std::string stacks = "\n-- still running:\n";
        for (const auto& entry : fs::directory_iterator("/proc")) {
            const pid_t member = std::atoi(entry.path().filename().c_str());
            if (member <= 0 || getpgid(member) != pid) continue;
            std::string line = ReadFile(entry.path() / "cmdline").value_or("");
            std::ranges::replace(line, '\0', ' ');
            stacks += fmt::format("{}: {}\n", member, line);
            stacks += Capture(fmt::format("timeout 30 gdb -p {} -batch -nx -ex 'thread apply all bt' 2>&1", member));
        }
        return stacks;
    }

private:
    /// How often a read looks whether the shell has ended.
    static constexpr std::chrono::milliseconds LookPeriod{100};

    bool Ended() {
        reaped = reaped || waitpid(pid, &status, WNOHANG) == pid;
        return reaped;
    }

    static std::string Capture(const std::string& command) {
        std::string text;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            for (int c; (c = std::fgetc(pipe)) != EOF;) text += static_cast<char>(c);
            pclose(pipe);
        }
        return text;
    }

    pid_t pid = 0;
    int output = -1;
    int status = 0;
    bool reaped = false;
};

/// Runs one of the built programs as a user would, its output and errors as one.
Outcome Shell(const std::string& command) {
    const std::string bin = fs::read_symlink("/proc/self/exe").parent_path();
    Child child(fmt::format("PATH={}:$PATH; {}", bin, command));
    Outcome outcome;
    const bool ended = child.Read(outcome.output, std::chrono::seconds(90));
    if (!ended) outcome.output += child.Stacks();
    outcome.status = child.Wait(!ended);
    return outcome;
}

/// An X server of its own, which DISPLAY names for as long as this lives.
class Display {
public:
    // Without -noreset it starts afresh whenever its last window closes, and a stop asked for meanwhile can be lost.
    Display() : server("exec Xvfb -displayfd 1 -noreset -screen 0 1920x1080x24 2>/dev/null") {
        std::string number;
        const auto said = [](std::string_view text) { return text.ends_with('\n'); };
        if (!server.Read(number, std::chrono::seconds(60), said)) throw Error("Xvfb did not start{}", server.Stacks());
        if (!said(number)) throw Error("Xvfb did not start");
        setenv("DISPLAY", (":" + number.substr(0, number.size() - 1)).c_str(), 1);
        unsetenv("SDL_VIDEODRIVER");
        // With no session bus to reach, opening a window forks a helper to start one while the game's server starts
        // on another thread, and under the sanitizers that child can lock up in their allocator for good.
        if (const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS")) sessionBus = bus;
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    }
    ~Display() {
        unsetenv("DISPLAY");
        if (sessionBus)
            setenv("DBUS_SESSION_BUS_ADDRESS", sessionBus->c_str(), 1);
        else
            unsetenv("DBUS_SESSION_BUS_ADDRESS");
        kill(server.Pid(), SIGTERM);
        std::string rest;
        server.Read(rest, std::chrono::seconds(10));  // until it lets go of its display, or else it is killed
    }

private:
    Child server;
    std::optional<std::string> sessionBus;
};

/// Works the mouse and the keyboard from outside while the real loop runs, and then ends it.
class Hand final : public Component {
public:
    Routine Play() {
        co_await RealSeconds(0.5f);
        co_await Do(MoveTo("music") + " click 1", [] { return Part<Toggle>("music")->IsChecked(); });
        co_await Do(MoveTo("volume") + " mousedown 1 sleep 0.1 mousemove_relative 60 0 sleep 0.1 " +
                        "mousemove_relative 140 0 sleep 0.1 mouseup 1",
                    [] { return Part<Slider>("volume")->Value() == 1; });
        co_await Do(MoveTo("list") + " click 5", [] { return Part<ScrollView>("list")->Offset() > 10; });
        co_await Do(MoveTo("name") + " click 1 sleep 0.5 key R e x y BackSpace",
                    [] { return TextOf(Find("name")) == "Rex"; });
        Engine::Current().Quit();
    }

private:
    template <class T>
    static Ref<T> Part(std::string_view name) {
        return Find(name).GetComponent<T>();
    }

    static std::string MoveTo(std::string_view name) {
        const Vec2 point = Locate(name);
        return fmt::format("search --sync --name '^sample$' windowfocus mousemove --window %1 {:.0f} {:.0f} sleep 0.1",
                           point.x, Screen::Height() - point.y);
    }

    Routine Do(std::string motions, bool (*answered)()) {
        auto done = std::async(std::launch::async, Shell, "timeout 30 xdotool " + motions);
        while (done.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await NextFrame();
        for (int frames = 0; frames < 500 && !answered(); ++frames) co_await NextFrame();
        EXPECT_TRUE(answered()) << motions << ": " << done.get().output;
    }
};

TEST(Program, AnswersARealMouseAndKeyboard) {
    const Display display;
    for (const auto& [width, height] : {std::pair{1024, 768}, {1920, 1080}}) {
        const ScratchFolder data;
        Window window({"sample", width, height});
        App app({.data = data.path, .overlays = {"tests/fixtures/sample"}, .lang = "en", .scene = "Sample"});
        const Ref<Hand> hand = Node::Create("hand")->AddComponent<Hand>();
        hand->GetNode().SurviveSceneLoads();
        hand->StartRoutine(hand->Play());
        hand->Invoke(200, [] { Engine::Current().Quit(); });
        RunMainLoop(app.GetEngine(), window);
        EXPECT_EQ(Screen::Size(), Vec2(width, height));
        EXPECT_EQ(TakeCaughtErrors(), std::vector<std::string>{});
    }
}

TEST(Program, SaysInOneLineWhyItCannotStart) {
    const Display display;
    const ScratchFolder folder;
    const std::string data = folder.path / "data", broken = folder.path / "broken";
    fs::create_directories(broken + "/Scenes");
    WriteFileAtomically(broken + "/Scenes/Preload.xml", "<Scene>\n<Nonsense/></Scene>");
    const std::pair<std::string, std::string> cases[] = {
        {"tamsel --frobnicate", "--frobnicate"},
        {"tamsel --lang fr", "--lang"},
        {"tamsel --data " + data + " --server file:///etc", "http"},
        {"tamsel --data " + data + " --resources /no/such", "/no/such"},
        {"tamsel --data " + data + " --scene Nowhere", "Scenes/Nowhere"},
        {"tamsel --data " + data + " --overlay " + broken, "Scenes/Preload.xml:2"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR=" + data + " tamsel --data " + data, "display"},
    };
    for (const auto& [command, cause] : cases) {
        const auto [status, output] = Shell(command);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << command;
        EXPECT_TRUE(output.starts_with("tamsel: ") && output.find(cause) != std::string::npos) << output;
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

TEST(Program, TheSameSeedGivesTheSamePictures) {
    const ScratchFolder shots;
    const auto picture = [&](const char* run, int seed) {
        const auto [status, output] = Shell(fmt::format(
            "printf 'overlay tests/fixtures/sample\\nscene Sample\\nrestart\\nmonkey 30\\nshot end.png\\n' >{0}.drive;"
            "drive --seed {1} --shots {0} {0}.drive",
            (shots.path / run).string(), seed));
        EXPECT_EQ(status, 0) << output;
        return ReadFile(shots.path / run / "end.png").value();
    };
    const std::string first = picture("first", 7);
    EXPECT_TRUE(first == picture("again", 7));
    EXPECT_FALSE(first == picture("other", 8));
}

TEST(Program, ShowsTheDebugLinesOnlyWhenAsked) {
    const ScratchFolder folder;
    const fs::path script = folder.path / "dog.drive";
    WriteFileAtomically(script, "sandbox account\nsandbox pet add husky Rex\nsandbox show user\n");
    // The new dog's record is a debug line; the record that was asked for always shows.
    const std::pair<std::string_view, bool> cases[] = {
        {"", false}, {"TAMSEL_LOG=warning", false}, {"TAMSEL_LOG=error", false}, {"TAMSEL_LOG=debug", true}};
    for (const auto& [variable, debug] : cases) {
        const auto [status, output] = Shell(
            fmt::format("env {} drive --shots {} {}", variable, (folder.path / "shots").string(), script.string()));
        EXPECT_EQ(status, 0) << output;
        EXPECT_NE(output.find(R"({"user_data":)"), std::string::npos) << variable << output;
        EXPECT_EQ(output.find(R"("pets_name":)") != std::string::npos, debug) << variable << output;
    }
}

}  // namespace
}  // namespace drive
