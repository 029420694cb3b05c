// Moves bodies under gravity, and bounces them off each other and off the solids that stand in their way.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/Motion.h"
#include "engine/physics/bullet/Solid.h"

namespace engine::bullet {

/// A solid of a body and another solid that have pressed on each other. The normal points out of `second`.
struct Touch {
    const Solid* first;
    const Solid* second;
    SurfacePoint where;
};

class Dynamics;

/// Solids that move as one. It must go before any of them goes or changes its shape.
class Body {
public:
    /// The solids keep the place that they have now, seen from `motion`. Without any, it passes through everything.
    Body(Dynamics& dynamics, std::span<const Solid* const> solids, const BodySettings& settings, const Motion& motion);
    ~Body();

    Motion GetMotion() const;
    void SetMotion(const Motion& motion);
    bool IsAsleep() const;

private:
    friend class Dynamics;
    struct Data;

    void Assemble(const Motion& motion);
    void ApplyGravityAndDrag(Vec3 gravity, float seconds);
    float Speed() const;
    Bounds WorldBounds() const;

    Dynamics& dynamics;
    BodySettings settings;
    std::vector<const Solid*> solids;
    Vec3 centerOfMass{0};  ///< from the body's origin, along its axes
    float safeTravel = 0;  ///< how far it may move between two tests without passing through anything
    std::unique_ptr<Data> data;
};

class Dynamics {
public:
    Dynamics();
    ~Dynamics();

    /// Call before a solid that was given to Step moves, changes or goes. Whatever rests on it wakes.
    void Release(const Solid& obstacle);
    void WakeAll();

    /// Advances the bodies among `obstacles` and adds to `touches`, possibly the same pair more than once.
    void Step(float seconds, float maxSlice, Vec3 gravity, std::span<const Solid* const> obstacles,
              std::vector<Touch>& touches);

private:
    friend class Body;
    struct Data;

    void Wake(const Bounds& area);
    void AdmitNear(std::span<const Solid* const> obstacles, float reach);
    void Admit(const Solid& obstacle, bool on);
    static const Solid* SolidOf(const btCollisionObject& object, int part);
    void NoteTakeOffs();
    void CollectTouches(std::vector<Touch>& touches) const;

    std::vector<Body*> bodies;
    size_t admitted = 0;  ///< obstacles in Bullet's world; while there are none, nothing need be released
    std::vector<Bounds> reaches;
    std::vector<std::pair<const btCollisionObject*, const btCollisionObject*>> takeOffs;
    std::unique_ptr<Data> data;
};

}  // namespace engine::bullet
