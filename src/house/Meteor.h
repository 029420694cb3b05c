// A shooting star of the night sky, over the street and behind the house.
#pragma once

#include "common/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace tamsel {

class Meteor final : public Component {
public:
    static constexpr float FlightTime = 5;
    /// A looping meteor starts this far to the left of where it lands, so that every flight has the same slant.
    static constexpr float Slant = 1733.1022f;

    void Bind(Binder& bind) override;

    /// One flight after `delay` seconds.
    void Play(float delay);
    /// A flight every `delay` seconds, each to a new point in [randomMinX, randomMaxX).
    void PlayLoop(float delay);
    void ResetPosition();

    Vec3 from{0}, to{0};
    int randomMinX = 0, randomMaxX = 0;

private:
    void Awake() override;
    Routine Fly(float delay, bool loop);

    RoutineHandle flight;
};

}  // namespace tamsel
