// Random touches on whatever is there, to shake out faults that no journey thought of.
#include <array>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/Widgets.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Targets.h"

namespace drive {
namespace {

constexpr std::array Phrases{"Rex",    "a",       "123456",      "-1", "99999999999999999999", "旺财", "[ff0000]red[-]",
                             "{0} %s", "../../x", "' OR 1=1 --", " ",  "somebody@example.org"};

class Monkey {
public:
    explicit Monkey(Driver& played) : driver(played), chance(driver.setup.launch.seed.value_or(0) + Time::Frame()) {}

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
        else if (roll < 99)
            Drag(roll % 3 ? SomeThing() : SomeControl());
        else
            Escape();
        driver.Wait(Time::Step * (chance.Range(0, 20) ? chance.Range(1, 15) : chance.Range(50, 150)));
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
        return Some<Widget>(
            [](Widget& widget) { return widget.IsTouchable() ? Widgets::FindTouchPoint(widget) : std::nullopt; });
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

    static void Escape() {
        for (const bool down : {true, false}) Input::Inject(KeyEvent{Key::Escape, down});
    }

    Driver& driver;
    RandomStream chance;
};

DRIVE_COMMAND(Monkey, "monkey <touches>", "random taps, drags and words on whatever is there") {
    driver.Step();
    Monkey monkey(driver);
    for (int touch = 1, count = args.Int(); touch <= count; ++touch) {
        monkey.Act();
        try {
            driver.CheckFaults();
        } catch (const Error& error) {
            throw Error("touch {}: {}", touch, error.what());
        }
    }
}

}  // namespace
}  // namespace drive
