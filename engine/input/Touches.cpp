/*
 * Keeps a record of each finger that is down and passes presses, holds, lifts and wheel turns to
 * the running recognisers. Moves are only gathered as they arrive; Step reports them once a frame
 * and then zeroes each delta.
 */
#include "engine/input/Touches.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Recognizer.h"

namespace engine {
namespace {

/// A shape is drawn long before this; a finger that scrubs for minutes must not eat memory.
constexpr size_t LongestPath = 8192;

// Deltas add up: moves of 5 and 3 pixels between two steps are seen as 8. Once the path is full,
// position and reach still go on.
void MoveTo(Finger& finger, Vec2 position) {
    if (position != finger.position && finger.path.size() < LongestPath) finger.path.push_back(position);
    finger.delta += position - finger.position;
    finger.position = position;
    finger.reach = std::max(finger.reach, Distance(finger.start, position));
}

}  // namespace

float Finger::Seconds() const {
    return static_cast<float>(Time::Real() - startTime);
}

template <class Call>
void Touches::Tell(Call call) {
    // Counts by index and reads the size anew each round, because a call may wake a recogniser,
    // and Add can then reallocate the list.
    for (size_t i = 0; i < recognizers.size(); ++i) {
        Recognizer* recognizer = recognizers[i].Get();
        if (recognizer && recognizer->IsRunning()) recognizer->Guard([&] { call(*recognizer); });
    }
}

bool Touches::IsDown(int index) const {
    return std::ranges::find(fingers, index, &Finger::index) != fingers.end();
}

void Touches::Add(Recognizer& recognizer) {
    recognizers.emplace_back(recognizer);
}

void Touches::Apply(const PointerEvent& event, bool swallowed) {
    if (event.action == PointerAction::Down) return Press(event, swallowed);
    const auto finger = std::ranges::find(fingers, event.finger, &Finger::index);
    if (finger == fingers.end()) return;
    MoveTo(*finger, event.position);
    if (event.action == PointerAction::Move) return;

    // Movement not yet reported goes out as a last hold, or a drag would lose its final stretch.
    if (finger->delta != Vec2(0)) Step(*finger);
    // Taken off the list before the recognisers are told, so Fingers() holds only those still down
    // during OnLift.
    Finger lifted = std::move(*finger);
    fingers.erase(finger);
    lifted.cancelled = event.action == PointerAction::Cancel;
    Tell([&](Recognizer& recognizer) { recognizer.OnLift(lifted); });
}

void Touches::Apply(const WheelEvent& event) {
    Tell([&](Recognizer& recognizer) { recognizer.OnWheel(event); });
}

void Touches::Step() {
    // Done here and not in Tell, where removing entries would shift the indices under the loop.
    std::erase(recognizers, Ref<Recognizer>());
    for (Finger& finger : fingers) Step(finger);
}

void Touches::Press(const PointerEvent& event, bool swallowed) {
    // Lifting the other finger does not set this back.
    for (Finger& other : fingers) other.alone = false;
    fingers.push_back({.index = event.finger,
                       .start = event.position,
                       .position = event.position,
                       .path = {event.position},
                       .startTime = Time::Real(),
                       .beganOnWidget = swallowed,
                       .alone = fingers.empty()});
    Tell([&](Recognizer& recognizer) { recognizer.OnPress(fingers.back()); });
}

void Touches::Step(Finger& finger) {
    Tell([&](Recognizer& recognizer) { recognizer.OnHold(finger); });
    finger.delta = Vec2(0);
}

}  // namespace engine
