/*
 * Collects injected events in a queue and hands them out once a frame, in the Input phase. Each
 * event is offered to the receivers first; what they answer decides whether or how it reaches the
 * touches and the key lists. The static Input functions read and change the one InputSystem that
 * the engine holds. What they report about pointer and keys therefore changes during that phase
 * and stays put until the next one.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Touches.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

bool Contains(const std::vector<Key>& keys, Key key) {
    return std::ranges::find(keys, key) != keys.end();
}

class InputSystem final : public System {
public:
    void Run(Phase phase) override {
        if (phase != Phase::Input) return;
        // These flags and the two key lists describe one frame only, so they are emptied before
        // its events arrive; keysHeld lives on.
        pointerDown = pointerUp = false;
        keysDown.clear();
        keysUp.clear();
        std::erase_if(receivers, [](const Receiver& entry) { return !entry.owner.IsAlive(); });

        delivering.clear();
        delivering.swap(queue);  // what a receiver injects waits for the next frame
        for (const InputEvent& event : delivering) std::visit([this](const auto& each) { Deliver(each); }, event);
        touches.Step();
    }

    struct Receiver {
        Life owner;
        InputReceiver* receiver;
    };

    std::vector<InputEvent> queue;
    std::vector<Receiver> receivers;
    Touches touches;
    Vec2 pointer{0};
    bool pointerDown = false, pointerUp = false;
    std::vector<Key> keysDown, keysHeld, keysUp;
    std::optional<Rect> textEntry;

private:
    /// Whether a receiver swallowed the event. Only pointer events go on to the others after that.
    template <class Event>
    bool Offer(bool (InputReceiver::*handler)(const Event&), const Event& event) {
        bool swallowed = false;
        // Going by index, with the size read anew, lets a handler add receivers, which may move
        // the vector's storage. The entry is copied below for the same reason.
        for (size_t i = 0; i < receivers.size() && (!swallowed || std::is_same_v<Event, PointerEvent>); ++i) {
            const auto [owner, receiver] = receivers[i];
            // Checked again because an earlier handler may have ended this owner since the frame
            // began.
            if (owner.IsAlive()) Guarded("input", [&] { swallowed |= (receiver->*handler)(event); });
        }
        return swallowed;
    }

    void Deliver(PointerEvent event) {
        using enum PointerAction;
        const bool held = touches.IsDown(event.finger);
        if (event.action == Down && held) Deliver(PointerEvent{Cancel, pointer, event.finger});  // its Up was lost
        // Whether the finger is down decides between Move and Hover, whatever the sender called
        // it.
        if (event.action == Move || event.action == Hover) event.action = held ? Move : Hover;
        if ((event.action == Up || event.action == Cancel) && !held) return;

        // Set before the offer, so that a receiver that asks for PointerPosition gets this event's
        // place.
        pointer = event.position;
        pointerDown |= event.action == Down;
        pointerUp |= event.action == Up;
        // The touches learn of a swallowed pointer event too, along with the fact that it was
        // swallowed.
        touches.Apply(event, Offer(&InputReceiver::OnPointer, event));
    }

    void Deliver(const WheelEvent& event) {
        if (!Offer(&InputReceiver::OnWheel, event)) touches.Apply(event);
    }

    void Deliver(const KeyEvent& event) {
        const bool swallowed = Offer(&InputReceiver::OnKey, event);
        // A release counts even if swallowed, or the key would stay held for good. A key pressed
        // and released within one frame shows in both KeyDown and KeyUp, but not in KeyHeld.
        // Repeated presses of a held key reach the receivers without counting as KeyDown again.
        if (!event.down) {
            if (std::erase(keysHeld, event.key)) keysUp.push_back(event.key);
        } else if (!swallowed && !Contains(keysHeld, event.key)) {
            keysHeld.push_back(event.key);
            keysDown.push_back(event.key);
        }
    }

    void Deliver(const TextEvent& event) { Offer(&InputReceiver::OnText, event); }

    std::vector<InputEvent> delivering;
};

InputSystem& State() {
    return Engine::Get<InputSystem>();
}

}  // namespace

Touches& Touches::Current() {
    return State().touches;
}

std::optional<Key> KeyNamed(std::string_view name) {
    using enum Key;
    constexpr std::pair<std::string_view, Key> Names[] = {
        {"backspace", Backspace}, {"tab", Tab},          {"enter", Enter},
        {"escape", Escape},       {"space", Space},      {"delete", Delete},
        {"left", Left},           {"right", Right},      {"up", Up},
        {"down", Down},           {"home", Home},        {"end", End},
        {"pageup", PageUp},       {"pagedown", PageDown}};
    // Any single character goes to KeyOf; longer names must match the table exactly, in lower
    // case.
    if (name.size() == 1) return KeyOf(name[0]);
    for (const auto& [known, key] : Names)
        if (known == name) return key;
    return std::nullopt;
}

void Input::Inject(InputEvent event) {
    State().queue.push_back(std::move(event));
}

// Only queues the releases, so fingers and keys still count as held until the next Input phase.
// Receivers hear of them like any other event.
void Input::ReleaseAll() {
    for (const Finger& finger : State().touches.Fingers())
        Inject(PointerEvent{PointerAction::Cancel, finger.position, finger.index});
    for (const Key key : State().keysHeld) Inject(KeyEvent{.key = key, .down = false});
}

// The receiver is not owned and must live as long as `owner` does; its entry is dropped after the
// owner's end. Receivers are asked in the order in which they were added.
void Input::AddReceiver(const Tracked& owner, InputReceiver& receiver) {
    State().receivers.push_back({owner.GetLife(), &receiver});
}

Vec2 Input::PointerPosition() {
    return State().pointer;
}

bool Input::PointerDown() {
    return State().pointerDown;
}

bool Input::PointerHeld() {
    return FingerCount() > 0;
}

bool Input::PointerUp() {
    return State().pointerUp;
}

int Input::FingerCount() {
    return static_cast<int>(State().touches.Fingers().size());
}

bool Input::KeyDown(Key key) {
    return Contains(State().keysDown, key);
}

bool Input::KeyHeld(Key key) {
    return Contains(State().keysHeld, key);
}

bool Input::KeyUp(Key key) {
    return Contains(State().keysUp, key);
}

std::optional<Rect> Input::TextEntry() {
    return State().textEntry;
}

void Input::SetTextEntry(std::optional<Rect> area) {
    State().textEntry = area;
}

}  // namespace engine
