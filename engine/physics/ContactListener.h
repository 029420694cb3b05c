// What a component implements to hear of contacts.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Collider;

/// A contact between two solid colliders.
struct Collision {
    Collider& other;
    Collider& own;
    Vec3 point;
    Vec3 normal;  ///< away from the other collider
};

/// A running component that also derives from this hears of the colliders on its node and, beside a Rigidbody, of all
/// the colliders of that body. A contact is a trigger contact if either side is a trigger. Both sides are told, after
/// each fixed step, whether or not anything has a body: Enter once, Stay in every later step, Exit once. No Exit comes
/// for a collider that was destroyed.
///
/// The calls may create, move and destroy whatever they like.
class ContactListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

protected:
    ContactListener();
    ~ContactListener();
};

}  // namespace engine
