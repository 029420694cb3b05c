// The programs as a user starts them, and the game in a real window.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <future>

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

Outcome Shell(const std::string& command) {
    const std::string bin = fs::read_symlink("/proc/self/exe").parent_path();
    FILE* pipe = popen(fmt::format("PATH={}:$PATH; {} 2>&1", bin, command).c_str(), "r");
    Outcome outcome;
    for (int c; (c = std::fgetc(pipe)) != EOF;) outcome.output += static_cast<char>(c);
    outcome.status = pclose(pipe);
    return outcome;
}

/// An X server of its own, which DISPLAY names for as long as this lives.
class Display {
public:
    Display() : pipe(popen("echo $$; exec Xvfb -displayfd 1 -screen 0 1920x1080x24 2>/dev/null", "r")) {
        int number = 0;
        if (std::fscanf(pipe, "%d %d", &process, &number) != 2) throw Error("Xvfb did not start");
        setenv("DISPLAY", fmt::format(":{}", number).c_str(), 1);
        unsetenv("SDL_VIDEODRIVER");
    }
    ~Display() {
        kill(process, SIGTERM);
        pclose(pipe);
        unsetenv("DISPLAY");
    }

private:
    FILE* pipe;
    int process = 0;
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
