// What a finger, a mouse and a keyboard report. Positions are screen pixels from the bottom left.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Math.h"

namespace engine {

enum class PointerAction {
    Down,
    Move,
    Up,
    Cancel,  ///< the touch is over, but must not count as a click
    Hover,   ///< a mouse moves with no button held; Input tells this from Move by itself
};

/// The mouse is finger 0.
struct PointerEvent {
    PointerAction action = PointerAction::Move;
    Vec2 position{0};
    int finger = 0;
};

struct WheelEvent {
    Vec2 position{0};
    Vec2 notches{0};  ///< y is positive away from the player, x to the right
};

/// A key that types a character has that character's code, in lower case: see KeyOf.
enum class Key {
    Backspace = '\b',
    Tab = '\t',
    Enter = '\r',
    Escape = 27,  ///< also a phone's back key
    Space = ' ',
    Delete = 127,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
};

constexpr Key KeyOf(char character) {
    return static_cast<Key>(character >= 'A' && character <= 'Z' ? character - 'A' + 'a' : character);
}

/// From "escape", "left", "pageup", "a", "3" and the like.
std::optional<Key> KeyNamed(std::string_view name);

/// A held key sends `down` again and again.
struct KeyEvent {
    Key key = Key::Space;
    bool down = true;
    bool shift = false, control = false;
};

/// Typed or pasted text, in UTF-8.
struct TextEvent {
    std::string text;
    bool composing = false;  ///< an input method's unfinished text, which the next TextEvent replaces
};

using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent>;

}  // namespace engine
