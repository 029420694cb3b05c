/*
 * Flies a node along a slanted line between two points, once or over and over; starting either way
 * stops the routine already running, so two never compete for the node.
 */
#include "house/Meteor.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "ui/TSTweenTool.h"

namespace tamsel {
namespace {

constexpr Vec3 Tilt{0, 0, -30};

}  // namespace

void Meteor::Bind(Binder& bind) {
    BIND_PROPERTIES(bind, from, to, randomMinX, randomMaxX);
}

void Meteor::Awake() {
    GetNode().SetLocalEuler(Tilt);
    if (from == Vec3(0)) from = GetNode().Position();
}

void Meteor::ResetPosition() {
    GetNode().SetLocalPosition(from);
}

void Meteor::Play(float delay) {
    flight.Stop();
    flight = StartRoutine(Fly(delay, false));
}

void Meteor::PlayLoop(float delay) {
    flight.Stop();
    flight = StartRoutine(Fly(delay, true));
}

Routine Meteor::Fly(float delay, bool loop) {
    do {
        co_await Seconds(delay);
        TSTweenTool::SetTweenPosition(GetNode(), 0, FlightTime, from, to);
        // With no usable x range a loop repeats the same path. Otherwise the new end and start
        // apply to the next flight, as this one has already begun.
        if (!loop || randomMaxX <= randomMinX) continue;
        to.x = static_cast<float>(Random::Range(randomMinX, randomMaxX));
        from.x = to.x - Slant;
    } while (loop);
}

REGISTER_COMPONENT(Meteor);

}  // namespace tamsel
