/*
 * Turns a member and a part into a script of interface steps, writes it to the scratch folder and
 * starts the drive program on it. From then on the game keeps pace with the crowd only through
 * what its script sees on screen, chiefly chat lines. Output and Log read back what the run left
 * on disk.
 */
#include "tests/crowd/Game.h"

#include <fmt/format.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "sandbox/core/Coding.h"

namespace crowd {
namespace {

namespace fs = std::filesystem;

// The order of steps keeps two games off the swing at once: each waits for the last peer, then for
// its turn, rides, runs off and only then says hello, which the other game can take as its turn.
constexpr const char* Script = R"(
date {today}
until within 60 touchable LoginUI/btnExist
tap LoginUI/btnExist
fill LoginUI/inputAccount {login}
fill LoginUI/inputPWD {password}
tap LoginUI/btnEnter
until within 120 hidden LoadUI
until within 10 visible MainUI/objUserUI
wait 1
if visible CommonTextAreaUI then tap CommonTextAreaUI/btnOk
tap MainUI/gotoButton
tap @HUD_TO_STREET
until within 60 visible StreetUI
wait 2
if visible TaskNoticeUI then tap TaskNoticeUI/btnOK
tap MainUI/gotoButton
tap @HUD_TO_PARK
until within 30 visible ParkLobbyUI
tap ParkLobbyUI/btnQuickEnter
until within 60 hidden ParkLobbyUI
until within 60 hidden WaitUI
until within 3600 visible dog-of:{last}
until within 3600 {turn}
wait 20
until within 30 uncovered Park_Swing
tap Park_Swing
wait 20
double-tap {spot}
wait 5
fill ChatUI/inpitBox "{hello}"
tap ChatUI/btnSend
until within 3600 text ChatUI/html "{cue}"
wait 20
expect visible dog-of:{other}
shot park.png
tap ChatUI/btnPlayers
until visible ParkPlayerListUI
expect text ParkPlayerListUI {first}
shot players.png
tap ParkPlayerListUI/btnClose
until within 3600 text ChatUI/html "{after}"
fill ChatUI/inpitBox "{ready}"
tap ChatUI/btnSend
until within 36000 text ChatUI/html "{farewell}"
if visible TipUI then tap TipUI/btnOK
tap MainUI/gotoButton
tap @HUD_TO_STREET
until within 60 visible StreetUI
wait 2
shot street.png
)";

}  // namespace

Folder::Folder() {
    // The six X's are overwritten in place by mkdtemp, so the template must be a writable string.
    std::string name = fs::temp_directory_path() / "crowd-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("no scratch folder");
    path = name;
}

Folder::~Folder() {
    // The games' scripts, output and data go too, so a Folder must outlive the games that use it.
    fs::remove_all(path);
}

// Members are initialised in declaration order, and Command reads player and data, so program must
// stay declared after both.
Game::Game(const fs::path& folder, const Member& player, const std::string& url, const Member& first,
           const Member& last, const Part& part)
    : player(player),
      data(folder / player.nick),
      output(folder / (player.nick + ".out")),
      program(Command(folder, url, first, last, part), output) {}

std::string Game::Output() const {
    std::stringstream text;
    text << std::ifstream(output).rdbuf();
    return text.str();
}

fs::path Game::Log() const {
    for (const auto& file : fs::recursive_directory_iterator(data))
        if (file.path().filename() == "Game.tslog") return file.path();
    throw std::runtime_error("the game kept no log in " + data.string());
}

std::vector<std::string> Game::Command(const fs::path& folder, const std::string& url, const Member& first,
                                       const Member& last, const Part& part) const {
    // The pictures go under the working directory, not the scratch folder, so they remain after
    // the test.
    const fs::path script = folder / (player.nick + ".drive"), shots = fs::absolute("build/shots/crowd") / player.nick;
    // The temporary stream closes at the end of this statement, so the script is complete before
    // the program starts. The format is checked only at run time: a field without an argument
    // throws here.
    std::ofstream(script) << fmt::format(
        fmt::runtime(Script), fmt::arg("today", sandbox::FormatDate(std::time(nullptr), "%Y-%m-%d")),
        fmt::arg("login", player.loginName), fmt::arg("password", player.password), fmt::arg("last", last.id),
        fmt::arg("hello", Hello(player)), fmt::arg("cue", Cue), fmt::arg("after", part.after),
        fmt::arg("turn", part.turn), fmt::arg("spot", part.spot), fmt::arg("other", part.other.id),
        fmt::arg("first", first.nick), fmt::arg("ready", Ready(player)), fmt::arg("farewell", Farewell));
    fs::create_directories(shots);
    return {Program::Beside("drive").string(),
            "--server",
            url,
            "--data",
            data.string(),
            "--shots",
            shots.string(),
            script.string()};
}

}  // namespace crowd
