/*
 * Finds the touching pairs of one step and tells listeners how they differ from those of the step
 * before. Update takes the touches of moving bodies from the simulation, carries over overlaps
 * between unchanged colliders, and tests the changed ones anew. Report then compares the two
 * sorted lists by key to tell Exit, Enter and Stay apart, and Tell hands each to the listeners of
 * either side. Bounds and isChanged flags must be current before Update, which clears the flags
 * when it has used them.
 */
#include "engine/physics/Contacts.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

bool IsTriggerPair(const ColliderState& a, const ColliderState& b) {
    return a.collider.IsTrigger() || b.collider.IsTrigger();
}

/// Listened colliders wider than this along x, a room's floor or the like, are not sorted among the others, whose
/// search would otherwise reach back as far.
constexpr float WideHeard = 300;

bool AreOneThing(const ColliderState& a, const ColliderState& b) {
    return &a.collider.GetNode() == &b.collider.GetNode() || (a.body && a.body == b.body);
}

}  // namespace

void Contacts::Update(std::span<ColliderState* const> all, std::span<ColliderState* const> heard,
                      std::span<const bullet::Touch> touches) {
    std::swap(present, previous);
    present.clear();
    // The isChanged flags stay up here, so whatever moves while nobody listens is still tested
    // once somebody does. The old contacts are in `previous` by now, and Report can still end
    // them.
    if (heard.empty()) return;

    for (const bullet::Touch& touch : touches) {
        const auto& first = static_cast<const ColliderState&>(*touch.first);
        const auto& second = static_cast<const ColliderState&>(*touch.second);
        if (first.isHeard || second.isHeard) Add(first, second, touch.where, false);
    }
    KeepUnchanged();
    SortHeard(heard);
    // A pair matters only if one side is heard. A heard collider is therefore tried against all,
    // an unheard one against the heard alone.
    for (const ColliderState* state : all)
        if (state->isChanged) state->isHeard ? TestAgainst(*state, all) : TestAgainstHeard(*state);
    // Lowered only after the whole loop, because Test reads the flag of the other collider to see
    // which of two changed ones handles the pair.
    for (ColliderState* state : all) state->isChanged = false;

    // Report searches both lists by halves and so needs them sorted. Dropping equal keys gives one
    // call for a pair that was added several times. As the key holds isTrigger, a pair that turns
    // into a trigger pair gets an Exit as a collision and an Enter as a trigger.
    std::ranges::sort(present, {}, &Contact::Key);
    present.erase(std::ranges::unique(present, {}, &Contact::Key).begin(), present.end());
}

void Contacts::KeepUnchanged() {
    // The collider is asked first, since the state behind the pointer goes with it.
    const auto isAsBefore = [](const Side& side) {
        return side.collider && side.collider->IsRunning() && !side.state->isChanged;
    };
    // Touches are not carried over: the simulation has to name them again in each step, or they
    // end.
    for (const Contact& contact : previous)
        if (contact.isOverlap && isAsBefore(contact.older) && isAsBefore(contact.younger)) present.push_back(contact);
}

void Contacts::TestAgainst(const ColliderState& state, std::span<ColliderState* const> others) {
    for (const ColliderState* other : others)
        if (state.IsNear(*other)) Test(state, *other);
}

void Contacts::SortHeard(std::span<ColliderState* const> heard) {
    heardNow.clear();
    heardWide.clear();
    heardReach = 0;
    for (const ColliderState* state : heard) {
        const Bounds& bounds = state->WorldBounds();
        const float width = bounds.max.x - bounds.min.x;
        (width > WideHeard ? heardWide : heardNow).push_back({bounds, state});
        if (width <= WideHeard) heardReach = std::max(heardReach, width);
    }
    std::ranges::sort(heardNow, {}, [](const Heard& heard) { return heard.bounds.min.x; });
}

// With heardReach 50 and bounds from 100 to 120 along x, the search starts at the first collider
// that begins at 50 or later and stops past 120. One that begins at 40 ends by 90 and cannot meet
// them.
void Contacts::TestAgainstHeard(const ColliderState& state) {
    const Bounds& bounds = state.WorldBounds();
    const auto test = [&](const Heard& other) {
        if (bullet::Solid::Meet(bounds, other.bounds)) Test(state, *other.state);
    };
    std::ranges::for_each(heardWide, test);
    // What meets the bounds begins before they end, and no further before they begin than the widest is wide.
    auto other = std::ranges::lower_bound(heardNow, bounds.min.x - heardReach, {},
                                          [](const Heard& heard) { return heard.bounds.min.x; });
    for (; other != heardNow.end() && other->bounds.min.x <= bounds.max.x; ++other) test(*other);
}

/// Two colliders whose bounds meet.
void Contacts::Test(const ColliderState& state, const ColliderState& other) {
    // If 3 and 7 have both changed, 3 tests the pair and 7 skips it. The equal id keeps a collider
    // from being tested against itself.
    if (other.isChanged && other.id <= state.id) return;  // it has had its own turn
    if (AreOneThing(state, other)) return;
    // Solid contacts of a carried collider come from the simulation's touches. Trigger pairs never
    // do, as triggers are kept out of it, so they are tested here.
    if (!IsTriggerPair(state, other) && (state.isCarried || other.isCarried)) return;
    if (const auto where = state.Overlap(other, state.collider.IsTrigger(), other.collider.IsTrigger()))
        Add(state, other, *where, true);
}

void Contacts::Add(const ColliderState& first, const ColliderState& second, SurfacePoint where, bool isOverlap) {
    // Ids grow with age of first use, so the lower one is the older. Swapping the sides turns the
    // normal round to keep it pointing out of the younger.
    if (first.id > second.id) return Add(second, first, {where.point, -where.normal}, isOverlap);
    const auto sideOf = [](const ColliderState& state) {
        // A body on the collider's own node is left out, because its components are already among
        // `listeners` and would hear everything twice.
        const bool hasBodyAbove = state.body && &state.body->GetNode() != &state.collider.GetNode();
        return Side{state.id, state.collider, &state, hasBodyAbove ? &state.body->GetNode() : nullptr};
    };
    present.push_back({sideOf(first), sideOf(second), where, IsTriggerPair(first, second), isOverlap});
}

void Contacts::Report() const {
    const auto isAmong = [](const std::vector<Contact>& contacts, const Contact& contact) {
        return std::ranges::binary_search(contacts, contact.Key(), {}, &Contact::Key);
    };
    // Listeners may add or remove colliders during these loops, as only Update writes to the two
    // lists.
    for (const Contact& contact : previous)
        if (!isAmong(present, contact)) Tell(contact, Stage::Exit);
    for (const Contact& contact : present) Tell(contact, isAmong(previous, contact) ? Stage::Stay : Stage::Enter);
}

void Contacts::Tell(const Contact& contact, Stage stage) {
    for (const bool isOlder : {true, false}) {
        const Side& side = isOlder ? contact.older : contact.younger;
        if (side.collider && side.state->isHeard) Tell(contact, isOlder, stage);
    }
}

void Contacts::Tell(const Contact& contact, bool isOlder, Stage stage) {
    const Side& side = isOlder ? contact.older : contact.younger;
    const Ref<Collider>& own = side.collider;
    const Ref<Collider>& other = (isOlder ? contact.younger : contact.older).collider;
    // An earlier listener may have destroyed either side; the lists last as long as the collider.
    const auto tellAll = [&](const auto& listeners) {
        // `own` is asked before the size is read, because the list dies with the collider.
        // Regrouping waits for the next step, so the list does not change during the calls.
        for (size_t i = 0; own && other && i < listeners.size(); ++i)
            if (const auto& [component, listener] = listeners[i]; component && component->IsRunning())
                component->Guard([&] { Tell(contact, isOlder, stage, *listener); });
    };
    tellAll(side.state->listeners);
    if (!side.bodyNode || !own) return;
    // The body that the collider belonged to when they met hears of it, be it the one it belongs to now or not.
    const Ref<Rigidbody>& body = side.state->body;
    if (body && &body->GetNode() == side.bodyNode.Get()) return tellAll(side.state->bodyListeners);
    // Reached when the collider has moved to another body, and also when it was switched off,
    // since PhysicsWorld::Remove clears its body. The Exit still finds the old body's node this
    // way.
    side.bodyNode->Notify<ContactListener>([&](ContactListener& listener) {
        if (own && other && dynamic_cast<Component&>(listener).IsRunning()) Tell(contact, isOlder, stage, listener);
    });
}

void Contacts::Tell(const Contact& contact, bool isOlder, Stage stage, ContactListener& listener) {
    using Listener = ContactListener;
    // Indexed by Stage, so both arrays must keep the order Enter, Stay, Exit.
    static constexpr std::array TriggerCalls{&Listener::OnTriggerEnter, &Listener::OnTriggerStay,
                                             &Listener::OnTriggerExit};
    static constexpr std::array CollisionCalls{&Listener::OnCollisionEnter, &Listener::OnCollisionStay,
                                               &Listener::OnCollisionExit};
    const Ref<Collider>& own = (isOlder ? contact.older : contact.younger).collider;
    const Ref<Collider>& other = (isOlder ? contact.younger : contact.older).collider;
    if (contact.isTrigger) return (listener.*TriggerCalls[size_t(stage)])(*other);
    // The stored normal points out of the younger, which is already away from the other collider
    // for the older side; the younger side needs it reversed.
    const Vec3 normal = isOlder ? contact.where.normal : -contact.where.normal;
    (listener.*CollisionCalls[size_t(stage)])({*other, *own, contact.where.point, normal});
}

}  // namespace engine
