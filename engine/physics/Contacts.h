// Keeps track of which colliders touch, as far as anybody listens, and tells the listeners.
#pragma once

#include <span>
#include <tuple>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/bullet/Dynamics.h"

namespace engine {

class Collider;
class ContactListener;
class Node;
struct ColliderState;

class Contacts {
public:
    /// Works out the contacts after a step. Those of moving bodies with solids come from the simulation as `touches`,
    /// since a ball has long left what it bounced off; all others are overlaps, tested only where something changed.
    void Update(std::span<ColliderState* const> all, std::span<ColliderState* const> heard,
                std::span<const bullet::Touch> touches);

    /// Tells the listeners what has ended, then what has begun or goes on, each by the age of the colliders.
    void Report() const;

private:
    struct Side {
        uint32_t id;
        Ref<Collider> collider;
        const ColliderState* state;  ///< valid while the collider is
        Ref<Node> bodyNode;          ///< of its Rigidbody when they met, if that is on another node
    };
    struct Contact {
        Side older, younger;
        SurfacePoint where;  ///< the normal points out of the younger
        bool isTrigger;
        bool isOverlap;

        auto Key() const { return std::tuple(older.id, younger.id, isTrigger); }
    };
    enum class Stage { Enter, Stay, Exit };

    /// A collider that is listened to, with its bounds at hand: every moved collider is tested against those whose
    /// bounds may meet its own, and in a room full of dogs that is hundreds of colliders a step.
    struct Heard {
        Bounds bounds;
        const ColliderState* state;
    };

    void KeepUnchanged();
    void TestAgainst(const ColliderState& state, std::span<ColliderState* const> others);
    void TestAgainstHeard(const ColliderState& state);
    void SortHeard(std::span<ColliderState* const> heard);
    void Test(const ColliderState& state, const ColliderState& other);
    void Add(const ColliderState& first, const ColliderState& second, SurfacePoint where, bool isOverlap);
    static void Tell(const Contact& contact, Stage stage);
    static void Tell(const Contact& contact, bool isOlder, Stage stage);
    static void Tell(const Contact& contact, bool isOlder, Stage stage, ContactListener& listener);

    std::vector<Contact> present, previous;  ///< sorted by key
    /// Those listened to in this step, by where their bounds begin along x, none wider than `heardReach`; the wider
    /// ones (a room's floor) are in `heardWide`, and are tested against every moved collider.
    std::vector<Heard> heardNow, heardWide;
    float heardReach = 0;
};

}  // namespace engine
