// Random touches on whatever is there, to shake out faults that no journey thought of.
#include <array>
#include <ranges>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Widgets.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Targets.h"
#include "tools/drive/commands/Holdings.h"
#include "tools/drive/commands/HostilePeer.h"
#include "ui/UIParent.h"

namespace drive {
namespace {

constexpr std::array Phrases{"Rex",    "a",       "123456",      "-1", "99999999999999999999", "旺财", "[ff0000]red[-]",
                             "{0} %s", "../../x", "' OR 1=1 --", " ",  "somebody@example.org"};

bool Holds(Driver& driver, std::vector<std::string> condition) {
    return TestCondition(driver, Args(condition)).holds;
}

void Command(Driver& driver, std::vector<std::string> words) {
    RunCommand(driver, Args(words));
}

/// Whether the node lies in a window of that name.
bool IsIn(const Node& node, std::string_view window) {
    for (Ref<Node> above = node.Parent(); above; above = above->Parent())
        if (above->Name() == window) return true;
    return false;
}

/// The buttons that end the game outright, which a monkey that is to stay in the same launch leaves alone.
bool Quits(const Widget& widget) {
    const Node& node = widget.GetNode();
    return node.Name() == "btnQuit" && (IsIn(node, "LoginUI") || IsIn(node, "AuthUI"));
}

class Monkey {
public:
    /// With `staying` the game is never quit: the question whether to quit is answered no.
    Monkey(Driver& played, bool staying)
        : driver(played), chance(driver.setup.launch.seed.value_or(0) + Time::Frame()), stay(staying) {}

    void Act() {
        const int roll = chance.Range(0, 100);
        if (Input::TextEntry() && roll < 60)
            Input::Inject(TextEvent{Phrases[chance.Range(0, std::ssize(Phrases))]});
        else if (roll < 55)
            Tap(driver, SomeControl());
        else if (roll < 70)
            Tap(driver, SomeThing());
        else if (roll < 78)
            TapTwice(roll % 2 ? SomeControl() : SomeThing());
        else if (roll < 99 || chance.Range(0, 4) != 0)  // escape asks to quit, and a quit costs a restart
            Drag(roll % 3 ? SomeThing() : SomeControl());
        else
            Escape();
        driver.Wait(Time::Step * (chance.Range(0, 20) ? chance.Range(1, 15) : chance.Range(50, 150)));
        if (stay) StayOn();
    }

private:
    Vec2 Anywhere() { return Screen::Size() * Vec2{chance.Value(), chance.Value()}; }

    template <class T, class PointOf>
    Vec2 Some(PointOf pointOf) {
        auto parts = Node::SceneRoot().GetComponentsInChildren<T>();
        for (; !parts.empty(); parts.pop_back()) {
            std::swap(parts[chance.Range(0, std::ssize(parts))], parts.back());
            if (const std::optional<Vec2> point = pointOf(*parts.back())) return *point;
        }
        return Anywhere();
    }

    Vec2 SomeControl() {
        return Some<Widget>([this](Widget& widget) {
            return widget.IsTouchable() && !(stay && Quits(widget)) ? Widgets::FindTouchPoint(widget) : std::nullopt;
        });
    }

    Vec2 SomeThing() {
        if (chance.Range(0, 3) == 0) return Anywhere();
        return Some<Collider>([](Collider& collider) {
            return IsOnScreen(collider.GetNode()) ? CenterOf(collider.GetNode()) : std::nullopt;
        });
    }

    void TapTwice(Vec2 point) {
        Tap(driver, point);
        Tap(driver, point);
    }

    void Drag(Vec2 from) {
        const Vec2 to = Anywhere();
        Press(driver, from);
        if (chance.Range(0, 6) == 0) driver.Wait(1);
        Slide(driver, from, to, chance.Range(0.06f, 0.8f));
        Release(driver, to);
    }

    /// The question whether to quit, which escape may bring up at once or once the dialogs before it are answered,
    /// is answered no before anything else is touched.
    void StayOn() {
        if (Holds(driver, {"visible", "TipUI"}) && Holds(driver, {"text", "TipUI", "@EXIT_GAME"}))
            Command(driver, {"tap", "TipUI/btnCancel"});
    }

    static void Escape() {
        for (const bool down : {true, false}) Input::Inject(KeyEvent{Key::Escape, down});
    }

    Driver& driver;
    RandomStream chance;
    bool stay;
};

/// The windows that are open, by name. A touch that changes nothing here for long has nowhere to go.
std::string OpenWindows() {
    using enum UILayerDef;
    std::vector<std::string> names;
    for (const UILayerDef layer : {TopLayer, MiddleLayer, BottomLayer, FullScreenLayer})
        if (const Ref<Node> root = UIParent::LayerRoot(layer))
            for (const Ref<Node>& window : root->Children())
                if (window && window->IsActive()) names.push_back(window->Name());
    std::ranges::sort(names);
    return fmt::format("{}", fmt::join(names, " "));
}

std::vector<std::string> Split(const std::string& list) {
    std::vector<std::string> parts;
    for (const auto part : std::views::split(list, ',')) parts.emplace_back(part.begin(), part.end());
    return parts;
}

/// A run of the monkey, as its words give it.
struct Spree {
    int touches = 0;
    double flaky = 0;        ///< The share of replies that the sandbox spoils meanwhile.
    int patience = 800;      ///< So many touches with the same windows open are a dead end.
    bool hostile = false;    ///< A peer in the player's room sends what no game would.
    std::string way;         ///< A script that leads from the house into the scene, taken again after each restart.
    bool returning = false;  ///< The game had quit, and this process goes on.
    bool resumed = false;    ///< ... from the holdings noted then.
    bool stay = false;       ///< The game is not to quit: the whole run is one launch.
    std::vector<std::string> tour;  ///< Ways from the house into scenes, taken in turn, each after `every` touches.
    int every = 1000;
    int drawEvery = 0;  ///< A picture is drawn after so many touches, as the game's loop draws them; none if 0.

    explicit Spree(Args& args) : touches(args.Int()) {
        while (!args.IsEmpty())
            if (args.Take("flaky"))
                flaky = args.Float();
            else if (args.Take("patience"))
                patience = args.Int();
            else if (args.Take("hostile"))
                hostile = true;
            else if (args.Take("back"))
                way = args.Word();
            else if (args.Take("returning"))
                returning = true;
            else if (args.Take("resumed"))
                resumed = true;
            else if (args.Take("stay"))
                stay = true;
            else if (args.Take("tour"))
                tour = Split(args.Word()), stay = true;
            else if (args.Take("every"))
                every = std::max(args.Int(), 1);
            else if (args.Take("drawn"))
                drawEvery = std::max(args.Int(), 1);
            else
                throw Error("\"{}\" is no option of the monkey", args.Word());
    }

    /// The words for the next process. `compared` if it is to check the holdings noted at the quit.
    std::vector<std::string> Rest(int done, bool compared) const {
        std::vector<std::string> words{"monkey", std::to_string(touches - done)};
        if (flaky > 0) words.insert(words.end(), {"flaky", fmt::format("{}", flaky)});
        words.insert(words.end(), {"patience", std::to_string(patience)});
        if (hostile) words.push_back("hostile");
        if (!way.empty()) words.insert(words.end(), {"back", way});
        words.push_back("returning");
        if (compared) words.push_back("resumed");
        return words;
    }
};

/// Goes back into the scene as far as the game lets it: a step that cannot be taken, since the monkey may have spent
/// the tickets or changed the account, ends the way there. A fault that the game caught on the way still counts.
void GoBack(Driver& driver, const std::string& way) {
    for (const Line& line : ReadScript(way)) {
        try {
            RunCommand(driver, Args(line.words));
        } catch (const std::exception& error) {
            const std::string_view why = error.what();
            fmt::print("monkey: the way back stopped at {}: {}\n", line.place, why.substr(0, why.find('\n')));
            break;
        }
    }
    driver.CheckFaults();
}

/// Closes what the monkey left open, as a player would before going elsewhere: the dialogs are answered, no if they
/// ask, and the windows shut.
void CloseWindows(Driver& driver) {
    for (int answered = 0; answered < 10 && Holds(driver, {"touchable", "TipUI/btnOK"}); ++answered)
        Command(driver, {"tap", Holds(driver, {"touchable", "TipUI/btnCancel"}) ? "TipUI/btnCancel" : "TipUI/btnOK"});
    for (const UILayerDef layer : {UILayerDef::TopLayer, UILayerDef::MiddleLayer}) UIParent::RemoveLayer(layer);
    driver.Wait(0.5);
}

/// From wherever the monkey left the player, home, and on into the next scene of the tour.
void Tour(Driver& driver, const std::string& way) {
    try {
        CloseWindows(driver);
        Command(driver, {"home"});
    } catch (const std::exception& error) {
        const std::string_view why = error.what();
        fmt::print("monkey: the way home failed: {}\n", why.substr(0, why.find('\n')));
        return;
    }
    GoBack(driver, way);
}

/// After a quit and a restart: sound replies must bring the player back to the same money and bag, and then the
/// monkey goes back into its scene.
void ComeBack(Driver& driver, const Spree& spree) {
    if (!spree.resumed && spree.way.empty()) return;
    const bool entered = driver.WaitUntil(
        [&] {
            return !Holds(driver, {"visible", "LoadUI"}) && Holds(driver, {"visible", "MainUI/objUserUI"});
        },
        180);
    if (spree.resumed && !entered) throw Error("the game did not come back after it was quit");
    if (spree.resumed) CompareHoldings(driver);
    if (entered && !spree.way.empty()) GoBack(driver, spree.way);
}

/// Plays until the touches are spent or the game quits, and returns how many were.
int Play(Driver& driver, const Spree& spree) {
    Monkey monkey(driver, spree.stay);
    std::optional<HostilePeer> peer;
    if (spree.hostile) peer.emplace(driver, driver.setup.launch.seed.value_or(0) + Time::Frame());
    std::string windows = OpenWindows();
    int touch = 0, sameSince = 0;
    while (touch < spree.touches && !Engine::Current().HasQuit()) {
        if (!spree.tour.empty() && touch % spree.every == 0) {
            Tour(driver, spree.tour[touch / spree.every % spree.tour.size()]);
            windows = OpenWindows(), sameSince = touch;
        }
        monkey.Act();
        ++touch;
        if (spree.drawEvery > 0 && touch % spree.drawEvery == 0) driver.Draw();
        if (peer && touch % 4 == 0) peer->Act();
        try {
            driver.CheckFaults();
        } catch (const Error& error) {
            throw Error("touch {}: {}", touch, error.what());
        }
        if (std::string now = OpenWindows(); now != windows) {
            windows = std::move(now);
            sameSince = touch;
        } else if (touch - sameSince >= spree.patience) {
            throw Error("touch {}: stuck for {} touches among {}", touch, spree.patience, windows);
        }
    }
    if (spree.stay && Engine::Current().HasQuit()) throw Error("touch {}: the game quit among {}", touch, windows);
    if (peer) fmt::print("hostile peer: {} messages over {} connections\n", peer->Sent(), peer->Connections());
    return touch;
}

/// Lets spoilt replies that are under way arrive while they are still forgiven.
void Calm(Driver& driver) {
    constexpr double LongestDelay = 12;
    const std::string calmed = driver.Server().Control({"calm"});
    fmt::print("spoilt replies: {}\n", calmed.substr(calmed.find(':') + 1, calmed.find('}') - calmed.find(':') - 1));
    if (!Engine::Current().HasQuit()) driver.Wait(LongestDelay);
    driver.CheckFaults();
}

DRIVE_COMMAND(
    Monkey,
    "monkey <touches> [flaky <share>] [patience <touches>] [hostile] [back <script>] [stay] "
    "[tour <script,...> [every <touches>]] [drawn <touches>]",
    "random taps, drags and words on whatever is there, with a hostile peer in the player's room if asked; a "
    "quit is followed by a restart and a check that money and bag are as they were, and so many touches "
    "with the same windows open fail [800]; with stay the game is never quit, and a tour goes home and "
    "takes the next of its scripts into a scene every so many touches [1000], in the same launch; drawn draws a "
    "picture every so many touches") {
    const Spree spree(args);
    driver.Step();
    if (spree.returning) ComeBack(driver, spree);
    const bool wasTolerant = std::exchange(driver.tolerant, driver.tolerant || spree.flaky > 0);
    if (spree.flaky > 0) driver.Server().Control({"flaky", fmt::format("{}", spree.flaky)});
    const int done = Play(driver, spree);
    if (spree.flaky > 0) Calm(driver);
    driver.tolerant = wasTolerant;
    fmt::print("monkey: {} touches{}\n", done, Engine::Current().HasQuit() ? ", then the game was quit" : "");
    if (!Engine::Current().HasQuit() || done == spree.touches) return;
    // A quit from the login window, after a change of account, leaves nothing to compare.
    const bool compared = spree.flaky == 0 && HasHoldings();
    if (compared) NoteHoldings(driver);
    driver.goOnWith = spree.Rest(done, compared);
}

}  // namespace
}  // namespace drive
