// Follows the fingers on the screen and feeds them to the gesture recognisers that are switched on.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/InputEvents.h"

namespace engine {

class Recognizer;

/// One touch, from going down to being lifted.
struct Finger {
    int index = 0;
    Vec2 start{0}, position{0};
    Vec2 delta{0};           ///< the way since the recognisers last saw it
    std::vector<Vec2> path;  ///< everywhere that it has been
    float reach = 0;         ///< the farthest that it has been from its start
    double startTime = 0;    ///< real time
    bool beganOnWidget = false;
    bool alone = true;  ///< no other finger has been down at the same time
    bool cancelled = false;

    float Seconds() const;
};

class Touches {
public:
    static Touches& Current();

    std::span<const Finger> Fingers() const { return fingers; }
    bool IsDown(int index) const;

    void Add(Recognizer& recognizer);
    void Apply(const PointerEvent& event, bool swallowed);
    void Apply(const WheelEvent& event);
    /// Once a frame, after the events. However often a mouse reports, the recognisers see one move a frame.
    void Step();

private:
    void Press(const PointerEvent& event, bool swallowed);
    void Step(Finger& finger);
    template <class Call>
    void Tell(Call call);

    std::vector<Finger> fingers;
    std::vector<Ref<Recognizer>> recognizers;
};

}  // namespace engine
