// Turns the system's events into the engine's: touches, keys and text, size, focus, pause and quit.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/input/InputEvents.h"

union SDL_Event;

namespace engine {

class Engine;
class Window;

class EventPump {
public:
    EventPump(Engine& engine, Window& window);

    /// Hands on all that has happened since the last call.
    void Pump();
    bool IsMinimised() const { return minimised; }

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void HandleFinger(PointerAction action, const SDL_Event& event);
    void SetMinimised(bool on);
    void FollowTextEntry();

    Engine& engine;
    Window& window;
    Vec2 mouse{0};
    bool minimised = false;
    std::optional<Rect> textEntry;
    std::array<std::optional<int64_t>, 5> fingers;  ///< the system's ids, by the engine's
};

}  // namespace engine
