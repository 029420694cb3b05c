// Keeps frames of one fixed length in step with the wall clock.
#pragma once

#include <time.h>

#include <algorithm>
#include <cmath>
#include <utility>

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
    /// The share of one core that the whole process may use, on average: a ceiling that PictureCost keeps below.
    static constexpr double Cores = 1.9;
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

/// Where the processor draws the pictures (a software renderer), they come at most PictureRate times a second, and the
/// scene is drawn with fewer pixels while a picture costs more than its share of Cores, with more again once it costs
/// well less. A picture's cost is all the processor time of the process from one picture to the next, frames included.
class PictureCost {
public:
    static constexpr double PictureRate = 30;  ///< a second, when pictures are costly
    static constexpr double Costly = 0.012;    ///< seconds of processor time a picture, above which they are
    static constexpr double Cores = 1.5;       ///< what pictures at that rate may take of the processor
    static constexpr double Period = 0.5;      ///< seconds of wall time over which a cost is taken

    /// Whether a picture may be drawn at `now`, in seconds of wall time.
    bool IsDue(double now) {
        credit = std::min(credit + (now - lastWall) * PictureRate, 2.0);  // what falls between frames carries over
        lastWall = now;
        return !costly || credit >= 1;
    }

    /// Takes in that a picture was due but would have been the last again, and was not drawn: what the frames cost
    /// meanwhile is no picture's, so the next period starts with the next picture.
    void Unchanged() { pictures = 0; }

    /// Takes in a picture drawn at `now`, with the processor time of the process then; gives the scale that the next
    /// is to be drawn at.
    float Drawn(double now, double processor, float scale) {
        credit = std::max(credit - 1, 0.0);
        if (pictures++ == 0) from = {now, processor};
        if (now - from.first < Period) return scale;
        const double cost = (processor - from.second) / (pictures - 1);
        pictures = 0;
        costly = cost > Costly;
        constexpr double Share = Cores / PictureRate;
        // As if the pixels were all of the cost, and a little under it, so that it comes within in a few steps.
        if (cost > Share) return float(scale * std::max(0.95 * std::sqrt(Share / cost), 0.8));
        return cost < 0.75 * Share ? std::min(scale * 1.05f, 1.f) : scale;
    }

private:
    bool costly = false;
    double credit = 1, lastWall = 0;
    int pictures = 0;
    std::pair<double, double> from;  ///< the wall time and processor time of the first picture of a period
};

}  // namespace engine
