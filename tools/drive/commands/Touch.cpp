// Fingers and keys.
#include "engine/input/Input.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Targets.h"

namespace drive {
namespace {

/// The pause after a touch, so that the next one does not make a double tap of it.
constexpr double Pause = 0.5;
/// A finger that rests before it lifts leaves no momentum behind.
constexpr double Rest = 0.2;

// The step after each half keeps the press and the release apart, so the game can see the key down
// before it goes up.
void PressKey(Driver& driver, KeyEvent key) {
    driver.Start();
    for (const bool down : {true, false}) {
        key.down = down;
        Input::Inject(key);
        driver.Step();
    }
}

// Needs at least one point. The time is for each leg, not for the whole stroke, and with a single
// point there is no leg: the finger goes down, rests and lifts.
void Stroke(Driver& driver, const std::vector<Vec2>& points, double secondsEach, double rest) {
    Press(driver, points.front());
    for (size_t i = 1; i < points.size(); ++i) Slide(driver, points[i - 1], points[i], secondsEach);
    driver.Wait(rest);
    Release(driver, points.back());
    driver.Wait(Pause);
}

// A pause given shorter than the usual one may let the next tap on the same place count as the
// second of a double tap.
DRIVE_COMMAND(Tap, "tap <place> [pause]", "waits up to 5 s until it can be touched, taps it, and pauses [0.5 s]") {
    Tap(driver, Reach(driver, args.Word()));
    driver.Wait(args.Duration(Pause));
}

DRIVE_COMMAND(DoubleTap, "double-tap <place>", "taps twice") {
    // The place is found once, so both taps land on the same point even if the first one moves the
    // target.
    const Vec2 point = Reach(driver, args.Word());
    Tap(driver, point);
    driver.Wait(0.06);
    Tap(driver, point);
    driver.Wait(Pause);
}

DRIVE_COMMAND(Hold, "hold <place> [time]", "keeps a finger on it [1 s]") {
    const Vec2 point = Reach(driver, args.Word());
    // The time to hold is passed as the rest before lifting; the time for each leg has no use with
    // one point.
    Stroke(driver, {point}, 0, args.Duration(1));
}

DRIVE_COMMAND(Drag, "drag <place> <place> [time]", "drags, comes to rest and lets go [0.5 s]") {
    // Only the start must be touchable. The end is merely located, before the finger goes down, so
    // it does not follow a target that moves during the drag.
    const Vec2 from = Reach(driver, args.Word()), to = Locate(args.Word());
    Stroke(driver, {from, to}, args.Duration(0.5), Rest);
}

DRIVE_COMMAND(Swipe, "swipe <place> <place> [time]", "drags fast and lets go on the move [0.12 s]") {
    const Vec2 from = Reach(driver, args.Word()), to = Locate(args.Word());
    // No rest before lifting, so the momentum that a drag loses is kept.
    Stroke(driver, {from, to}, args.Duration(0.12), 0);
}

DRIVE_COMMAND(Trace, "trace <place>...", "draws one stroke through the places, 0.2 s from each to the next") {
    std::vector points{Reach(driver, args.Word())};
    while (!args.IsEmpty()) points.push_back(Locate(args.Word()));
    // All places are known before the stroke begins. Four of them make three legs, 0.6 s in all.
    Stroke(driver, points, 0.2, 0);
}

// The finger stays down across steps of the journey. Move and Release pick it up from the input's
// own pointer position, so nothing is remembered here.
DRIVE_COMMAND(Press, "press <place>", "puts a finger down and leaves it there") {
    Press(driver, Reach(driver, args.Word()));
}

DRIVE_COMMAND(Move, "move <place> [time]", "moves that finger [0.3 s]") {
    driver.Start();
    const Vec2 to = Locate(args.Word());
    Slide(driver, Input::PointerPosition(), to, args.Duration(0.3));
}

DRIVE_COMMAND(Release, "release", "lifts it") {
    driver.Start();
    Release(driver, Input::PointerPosition());
}

DRIVE_COMMAND(Pinch, "pinch <place> <gap> <gap>", "moves two fingers from so many pixels apart to so many") {
    constexpr int Frames = 20;
    const Vec2 center = Reach(driver, args.Word());
    const float from = args.Float(), to = args.Float();
    for (int frame = 0; frame <= Frames + 1; ++frame) {
        // Frame 0 puts both fingers down, 1 to 20 move them, and 21 lifts them.
        const auto action = frame == 0 ? PointerAction::Down : frame > Frames ? PointerAction::Up : PointerAction::Move;
        // The fingers lie level on either side of the centre, half the gap each: from 100 to 300
        // pixels, frame 10 has a gap of 200 and so 100 to each side.
        const Vec2 half(Lerp(from, to, static_cast<float>(frame) / Frames) / 2, 0);
        Input::Inject(PointerEvent{action, center - half, 0});
        Input::Inject(PointerEvent{action, center + half, 1});
        driver.Step();
    }
}

DRIVE_COMMAND(Wheel, "wheel <place> <notches>", "turns the mouse wheel; away from the player is positive") {
    driver.Start();
    const Vec2 point = Locate(args.Word());
    Input::Inject(WheelEvent{point, {0, args.Float()}});
    driver.Wait(Pause);
}

DRIVE_COMMAND(Key, "key [shift] [control] <name>", "presses a key: escape, enter, backspace, left, a") {
    // The modifiers are taken out first, so that the next word is the key's name.
    const bool shift = args.Take("shift"), control = args.Take("control");
    const std::string name = args.Word();
    const auto key = KeyNamed(name);
    if (!key) throw Error("there is no key \"{}\"", name);
    PressKey(driver, {*key, true, shift, control});
}

DRIVE_COMMAND(Type, "type <text>", "types into the box that has the caret") {
    driver.Start();
    if (!Input::TextEntry()) throw Error("no text box has the caret");
    Input::Inject(TextEvent{args.Word()});
    driver.Step();
}

DRIVE_COMMAND(Fill, "fill <target> <text>", "taps a text box, empties it and types") {
    const std::string target = args.Word();
    Tap(driver, Reach(driver, target));
    if (!Input::TextEntry()) throw Error("{} did not take the caret", target);
    // Backspace deletes what is before the caret, and the tap may have put it anywhere in the
    // text.
    PressKey(driver, {Key::End});
    // The length is read once, before the first deletion. Each press takes two steps of the game,
    // so a text of length 10 takes 20.
    for (size_t left = TextOf(Find(target)).size(); left > 0; --left) PressKey(driver, {Key::Backspace});
    Input::Inject(TextEvent{args.Word()});
    driver.Wait(Pause);
}

}  // namespace
}  // namespace drive
