// Runs the game in real time.
#pragma once

namespace engine {

class Engine;
class Window;

/// Feeds the window's events to the engine, steps it at its frame rate and draws, until it quits.
void RunMainLoop(Engine& engine, Window& window);

}  // namespace engine
