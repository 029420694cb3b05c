// The base of everything that gives a node a look or a behaviour.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {

class Binder;
class CloneMap;
class Component;
class Node;

using ComponentMaker = std::unique_ptr<Component> (*)();

/// Its life: Awake and OnEnable as soon as its node is active, children before parents; Start before its first
/// update, parents before children; FixedUpdate, Update and LateUpdate while it is enabled; OnDisable; OnDestroy.
/// Its memory lasts to the frame's end, so a member function may go on after destroying its own node.
class Component : public Tracked {
public:
    Node& GetNode() const { return *node; }

    /// Its own switch, and whether that is on with the node active.
    bool Enabled() const { return enabled; }
    bool IsRunning() const { return running; }
    void SetEnabled(bool on);

    /// Removes this component from its node at the frame's end, or at once. The node stays.
    void Remove();
    void RemoveNow();

    /// Runs a routine up to its first wait. It is stopped when this node is deactivated, and does not start while it
    /// is.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls a member function or a lambda after some game time, unless this component is gone by then.
    template <class Function>
    RoutineHandle Invoke(float delay, Function function) {
        return Schedule(delay, 0, Callback(std::move(function)));
    }
    /// The same every `period` seconds from then on, at most once a frame.
    template <class Function>
    RoutineHandle InvokeRepeating(float delay, float period, Function function) {
        return Schedule(delay, period, Callback(std::move(function)));
    }
    void CancelInvokes();

    /// Runs `call`, and reports what it throws under this component's path.
    template <class Call>
    void Guard(Call&& call) {
        try {
            call();
        } catch (const std::exception& error) {
            ReportCaught(Describe(), error.what());
        }
    }

    /// "UIRoot/LayerTop/TipUI (TipUI)".
    std::string Describe() const;

    /// Declares what templates may set and wire, and what a clone copies. An override calls its base's first.
    virtual void Bind(Binder&) {}

protected:
    /// A template has set the properties and has not made the children yet: the place to add nodes of one's own.
    virtual void Build() {}
    /// This is a new clone with everything copied that Bind declares: the place to copy the rest.
    virtual void CopyFrom(const Component& /*source*/, const CloneMap&) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only for a component that has had its Awake.
    virtual void OnDestroy() {}

    /// The node or one of its ancestors has been given another parent.
    virtual void OnParentChanged() {}
    /// A child was added, removed, moved among its siblings, or switched on or off.
    virtual void OnChildrenChanged() {}

    virtual void OnApplicationFocus(bool /*focus*/) {}
    virtual void OnApplicationPause(bool /*pause*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Engine;
    friend class Node;
    friend class TreeBuilder;
    friend class World;

    enum Tick { FixedTick, UpdateTick, LateTick, TickCount };

    // A component that does not override one of these is not called again, so idle ones cost nothing.
    virtual void FixedUpdate() { ticks[FixedTick].wanted = false; }
    virtual void Update() { ticks[UpdateTick].wanted = false; }
    virtual void LateUpdate() { ticks[LateTick].wanted = false; }

    RoutineHandle Schedule(float delay, float period, std::function<void()> call);
    Routine Repeat(float delay, float period, std::function<void()> call);
    /// Brings Awake, OnEnable and OnDisable in line with the switches.
    void Refresh();
    void QueueStart();
    void Finish();

    /// A signal that a template connected, kept so that a clone can connect its own.
    struct Wire {
        std::string signal, handler;
        Ref<Component> receiver;
    };
    struct TickState {
        bool wanted = true, listed = false;
    };

    Node* node = nullptr;
    ComponentMaker maker = nullptr;
    std::vector<Wire> wires;
    TickState ticks[TickCount];
    bool enabled = true, running = false, awake = false, started = false, startQueued = false;
    bool finishing = false, hostsRoutines = false;
};

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}

/// Makes a class known to templates under a name. Use REGISTER_COMPONENT.
bool RegisterComponent(std::string_view name, ComponentMaker maker);
ComponentMaker FindComponentMaker(std::string_view name);

/// Goes into the class's .cpp file, inside its namespace.
#define REGISTER_COMPONENT(Class) REGISTER_COMPONENT_AS(Class, #Class)
#define REGISTER_COMPONENT_AS(Class, name)                 \
    [[maybe_unused]] static const bool registered##Class = \
        ::engine::RegisterComponent(name, ::engine::MakeComponent<Class>)

}  // namespace engine
