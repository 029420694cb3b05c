/*
 * Shared helpers for the physics tests: a component that records contacts as text, makers for
 * boxes and spheres, and a comparison for vectors. A test attaches a ContactLog, steps the engine
 * and compares what Take returns.
 */
#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/scene/SceneFixture.h"

namespace engine {

/// Writes down what it hears: "+name" and "-name" for a collision's start and end, with a "t" for triggers.
class ContactLog final : public Component, public ContactListener {
public:
    // Returns the text and leaves it empty. The stay count and the last normal are kept.
    std::string Take() { return std::exchange(text, {}); }

    std::function<void(Collider&)> onEnter;
    // Counts trigger and collision stays together, over whatever the node touches.
    int stays = 0;
    Vec3 lastNormal{0};

private:
    // Entries are parted by spaces, as in "-lamp t+lamp". Both "+" and "t+" call onEnter, and that
    // comes last because the callback may destroy this very log; no member is touched afterwards.
    void Note(std::string_view what, Collider& other) {
        text += fmt::format("{}{}{}", text.empty() ? "" : " ", what, other.GetNode().Name());
        if (onEnter && what.ends_with('+')) onEnter(other);
    }
    void OnTriggerEnter(Collider& other) override { Note("t+", other); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { Note("t-", other); }
    void OnCollisionEnter(const Collision& collision) override {
        // Set before Note so that onEnter can already read it.
        lastNormal = collision.normal;
        Note("+", collision.other);
    }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnCollisionExit(const Collision& collision) override { Note("-", collision.other); }

    std::string text;
};

class PhysicsFixture : public SceneFixture {
protected:
    // The size is the full extent, centred on a position relative to the parent. There is no
    // Rigidbody; a test adds one where it needs it.
    static Ref<Node> Box(std::string name, Vec3 position, Vec3 size, bool trigger = false, Ref<Node> parent = {}) {
        const Ref<Node> node = Node::Create(std::move(name), parent);
        node->SetLocalPosition(position);
        const auto box = node->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetTrigger(trigger);
        return node;
    }

    static Ref<Node> Sphere(std::string name, Vec3 position, float radius, float bounciness = 0) {
        const Ref<Node> node = Node::Create(std::move(name));
        node->SetPosition(position);
        const auto sphere = node->AddComponent<SphereCollider>();
        sphere->SetRadius(radius);
        sphere->SetBounciness(bounciness);
        return node;
    }

    /// Its top is at height 0.
    static Ref<Node> Floor() { return Box("floor", {0, -5, 0}, {2000, 10, 2000}); }
};

}  // namespace engine

// On failure the first argument is evaluated again for the message, so it should have no side
// effects. Write vectors as Vec3(0, 0, 1): the commas of a bare braced list would split the
// macro's arguments.
#define EXPECT_CLOSE(actual, expected, tolerance)              \
    EXPECT_LE(::engine::Distance(actual, expected), tolerance) \
        << fmt::format("it is {} {} {}", (actual).x, (actual).y, (actual).z)
