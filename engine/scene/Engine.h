// The frame loop's body, and the owner of the scene and of the systems that work on it.
#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace engine {

class World;

/// Where in a frame the systems get their turns. A frame goes: background results, Input, each fixed step
/// (FixedUpdate, Physics), Update, routines, Tween, Animation, LateUpdate, Simulation, destruction, Layout,
/// routines that waited for the frame's end. Drawing is up to whoever runs the loop.
enum class Phase { Input, Physics, Tween, Animation, Simulation, Layout };

/// A part of the engine that works once a frame: physics, widgets, audio. It is made on first use and ends after the
/// scene, the last made first.
class System : public Tracked {
public:
    virtual void Run(Phase) {}
};

/// One exists at a time. Destroying it destroys the scene and the systems.
class Engine {
public:
    Engine();
    ~Engine();

    static Engine& Current();
    static bool Exists();

    /// The one system of that class.
    template <class T>
    static T& Get() {
        if (T* found = Find<T>()) return *found;
        return static_cast<T&>(Current().Add(typeid(T), std::make_unique<T>()));
    }
    /// The same if it has been made, else nullptr.
    template <class T>
    static T* Find() {
        return Exists() ? static_cast<T*>(Current().FindSystem(typeid(T))) : nullptr;
    }

    /// Runs one frame that is `realSeconds` after the last.
    void Step(double realSeconds = Time::Step);
    /// Runs frames of the usual length.
    void StepFor(double realSeconds);

    /// These tell every running component.
    void SetFocus(bool focus);
    void SetPaused(bool pause);
    /// Asks the loop to end, and tells every running component once.
    void Quit();
    bool HasQuit() const { return quit; }

    /// Frames a second that the real-time loop aims for.
    int FrameRate() const { return frameRate; }
    void SetFrameRate(int rate);

private:
    System* FindSystem(const std::type_info& type) const;
    System& Add(const std::type_info& type, std::unique_ptr<System> system);
    void RunSystems(Phase phase);
    void RunFixedSteps();

    std::vector<std::pair<const std::type_info*, std::unique_ptr<System>>> systems;
    std::unique_ptr<World> world;
    double fixedTime = 0;
    int frameRate = 50;
    bool focused = true, paused = false, quit = false;
};

}  // namespace engine
