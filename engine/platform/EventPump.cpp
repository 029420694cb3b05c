/*
 * Drains SDL's queue on each Pump and turns what it handles into input events or calls on the
 * engine and the window. Text entry is brought in line with what Input wants before the queue is
 * read. Between events it remembers the last mouse place, which wheel events need, the slots of
 * the fingers that are down, and the text area last given to SDL.
 */
#include "engine/platform/EventPump.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

using SdlText = std::unique_ptr<char, decltype(&SDL_free)>;

std::optional<Key> ToKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_PAGEUP: return Key::PageUp;
        case SDLK_PAGEDOWN: return Key::PageDown;
        // An ASCII key has its character as its code, at most 127 (Delete). Larger codes not
        // listed above, such as F1's, give no Key, and the event is dropped.
        default: return code > 0 && code <= SDLK_DELETE ? std::optional(KeyOf(char(code))) : std::nullopt;
    }
}

void Paste() {
    const SdlText text(SDL_GetClipboardText(), SDL_free);
    if (text && *text) Input::Inject(TextEvent{text.get()});
}

void HandleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode code = event.keysym.sym;
    const bool down = event.state == SDL_PRESSED;
    const bool shift = event.keysym.mod & KMOD_SHIFT, control = event.keysym.mod & (KMOD_CTRL | KMOD_GUI);
    // Taken as a paste only during text entry; otherwise these chords go on as ordinary keys.
    if (down && Input::TextEntry() && ((control && code == SDLK_v) || (shift && code == SDLK_INSERT))) return Paste();
    if (const auto key = ToKey(code)) Input::Inject(KeyEvent{*key, down, shift, control});
}

}  // namespace

EventPump::EventPump(Engine& engine, Window& window) : engine(engine), window(window) {
    SDL_StopTextInput();  // it is on from the start, and an input method would take the keys
}

void EventPump::Pump() {
    FollowTextEntry();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void EventPump::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return engine.Quit();
        case SDL_APP_WILLENTERBACKGROUND: return SetMinimised(true);
        case SDL_APP_DIDENTERFOREGROUND: return SetMinimised(false);
        case SDL_WINDOWEVENT: return HandleWindow(event);
        case SDL_MOUSEMOTION:
            mouse = window.ToScreen({event.motion.x, event.motion.y});
            return Input::Inject(PointerEvent{PointerAction::Move, mouse});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            mouse = window.ToScreen({event.button.x, event.button.y});
            return Input::Inject(PointerEvent{event.button.state ? PointerAction::Down : PointerAction::Up, mouse});
        case SDL_MOUSEWHEEL: return Input::Inject(WheelEvent{mouse, {event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_FINGERDOWN: return HandleFinger(PointerAction::Down, event);
        case SDL_FINGERMOTION: return HandleFinger(PointerAction::Move, event);
        case SDL_FINGERUP: return HandleFinger(PointerAction::Up, event);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event.key);
        case SDL_TEXTINPUT: return Input::Inject(TextEvent{event.text.text});
        case SDL_TEXTEDITING: return Input::Inject(TextEvent{event.edit.text, true});
        // SDL leaves this text for the receiver to free; the temporary does so only once Inject
        // has returned.
        case SDL_TEXTEDITING_EXT: return Input::Inject(TextEvent{SdlText(event.editExt.text, SDL_free).get(), true});
    }
}

void EventPump::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return window.SyncScreenSize();
        case SDL_WINDOWEVENT_EXPOSED: return window.ShowAgain();
        case SDL_WINDOWEVENT_MINIMIZED: return SetMinimised(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return SetMinimised(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return engine.SetFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Releases made while another window has the focus may never arrive, so whatever is
            // held is let go now. Later moves of a finger still down then find no slot and are
            // ignored.
            Input::ReleaseAll();
            fingers = {};
            return engine.SetFocus(false);
    }
}

void EventPump::HandleFinger(PointerAction action, const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touch pad moves the mouse
    const std::optional<int64_t> id = touch.fingerId;
    // A new finger takes the first free slot, others the slot holding their id. If ids 7 and 9
    // hold slots 0 and 1 and 7 lifts, the next finger becomes 0 while 9 stays 1. A sixth finger
    // finds no slot and is ignored.
    const auto slot = std::ranges::find(fingers, action == PointerAction::Down ? std::nullopt : id);
    if (slot == fingers.end()) return;
    *slot = action == PointerAction::Up ? std::nullopt : id;
    // SDL gives fractions from the top left, whereas screen points count y upwards: (0.25, 0.25)
    // on 1000 by 800 is (250, 600).
    Input::Inject(PointerEvent{action, Vec2(touch.x, 1 - touch.y) * Screen::Size(), int(slot - fingers.begin())});
}

void EventPump::SetMinimised(bool on) {
    minimised = on;
    engine.SetPaused(on);
}

void EventPump::FollowTextEntry() {
    const std::optional<Rect> wanted = Input::TextEntry();
    if (wanted == textEntry) return;
    if (wanted) {
        // The top edge has the largest y on the screen but the smallest in the window; pairing the
        // corners so keeps the height positive.
        const glm::ivec2 from = window.FromScreen({wanted->x, wanted->Max().y});
        const glm::ivec2 to = window.FromScreen({wanted->Max().x, wanted->y});
        const SDL_Rect area{from.x, from.y, to.x - from.x, to.y - from.y};
        SDL_SetTextInputRect(&area);
    }
    // Switched only when entry begins or ends; a rectangle that merely moves just updates the
    // area. `textEntry` must still hold the old value here.
    if (wanted.has_value() != textEntry.has_value()) wanted ? SDL_StartTextInput() : SDL_StopTextInput();
    textEntry = wanted;
}

}  // namespace engine
