// Runs the game in real time.
#pragma once

#include <functional>

namespace engine {

class Engine;
class Window;

/// Called after each frame that is drawn.
using FrameDrawn = std::function<void()>;

/// Feeds the window's events to the engine, steps it at its frame rate and draws, until it quits.
void RunMainLoop(Engine& engine, Window& window, const FrameDrawn& drawn = {});

}  // namespace engine
