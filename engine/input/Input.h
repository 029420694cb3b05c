// The one road by which input enters: the window and the driver inject events, and the next frame delivers them, first
// to the receivers (the widgets), then to the scene's gesture recognisers.
#pragma once

#include "engine/core/Ref.h"
#include "engine/input/InputEvents.h"

namespace engine {

/// Each of these answers whether it swallows the event.
class InputReceiver {
public:
    /// Receivers hear every pointer event. The answer to Down decides for the whole touch; the others do not count.
    virtual bool OnPointer(const PointerEvent&) { return false; }
    virtual bool OnWheel(const WheelEvent&) { return false; }
    /// A swallowed key is hidden from KeyDown, KeyHeld and KeyUp.
    virtual bool OnKey(const KeyEvent&) { return false; }
    virtual bool OnText(const TextEvent&) { return false; }

protected:
    ~InputReceiver() = default;
};

namespace Input {

/// Queues an event for the next frame.
void Inject(InputEvent event);
/// Ends all touches and lets go of all keys, as when the window loses the focus.
void ReleaseAll();

/// Receivers are asked in the order they were added, for as long as `owner` lives.
void AddReceiver(const Tracked& owner, InputReceiver& receiver);

/// Where the mouse or the latest finger is, or last was.
Vec2 PointerPosition();
/// Whether any finger went down in this frame, is down, or was lifted in this frame, on a widget or not.
bool PointerDown();
bool PointerHeld();
bool PointerUp();
int FingerCount();

/// The same for a key.
bool KeyDown(Key key);
bool KeyHeld(Key key);
bool KeyUp(Key key);

/// The screen area of the text box that has the caret, if one has. The window shows an input method beside it.
std::optional<Rect> TextEntry();
void SetTextEntry(std::optional<Rect> area);

}  // namespace Input
}  // namespace engine
