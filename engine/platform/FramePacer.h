// Keeps frames of one fixed length in step with the wall clock.
#pragma once

#include <time.h>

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

/// The processor time of the whole process, all its threads, in seconds: what a budget below is given.
inline double ProcessorSeconds() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return double(used.tv_sec) + double(used.tv_nsec) / 1e9;
}

/// Puts pictures off while the process has used more of the processor than it may. A software renderer draws on as
/// many threads as there are cores and so would take the whole computer for pictures that come a little more often;
/// frames go on meanwhile, so the game runs at its pace and only its pictures come less often.
class ProcessorBudget {
public:
    /// The share of one core that the whole process may use, on average.
    static constexpr double Cores = 1.4;
    /// The seconds of that share that a process may save up while it needs less. It starts with them saved, so that
    /// what its start reads and decodes on other threads does not hold back its first pictures.
    static constexpr double Saved = 0.1;

    /// Takes in how many seconds of wall time and of processor time have passed, and whether a picture may be drawn.
    bool Allows(double wall, double processor) {
        if (started) credit = std::min(credit + Cores * (wall - lastWall) - (processor - lastProcessor), Cores * Saved);
        started = true;
        lastWall = wall;
        lastProcessor = processor;
        return credit >= 0;
    }

private:
    bool started = false;
    double credit = Cores * Saved, lastWall = 0, lastProcessor = 0;
};

}  // namespace engine
