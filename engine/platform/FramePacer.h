// Keeps frames of one fixed length in step with the wall clock.
#pragma once

#include <algorithm>

namespace engine {

/// Much motion is written per frame, so a slow picture is made up for by further frames that are not drawn.
class FramePacer {
public:
    /// After a longer stall the rest of the time is dropped: the game goes on where it stood instead of racing.
    static constexpr int MaxCatchUp = 5;

    /// How many frames of `length` seconds to run, `now` seconds after the start.
    int FramesDue(double now, double length) {
        next = std::max(next, now - (MaxCatchUp - 0.5) * length);
        int frames = 0;
        for (; next <= now; next += length) ++frames;
        return frames;
    }

    /// When the next frame falls due.
    double Next() const { return next; }

private:
    double next = 0;
};

}  // namespace engine
