// The three raw sounds that effects are mixed from: tones, noise and an animal's voice.
#pragma once

#include <random>
#include <variant>
#include <vector>

#include "tools/bake/sound/Track.h"

namespace bake {

/// Values spread evenly over a sound's length.
struct Contour {
    std::vector<float> points;

    /// The value at `progress`, from 0 to 1.
    float At(float progress) const;
};

/// Sine waves at multiples of the pitch: whistles, bubbles, thumps and, with odd multiples, wood and metal.
struct Tone {
    std::vector<float> partials{1};  ///< each sounds softer, and dies sooner, than the one before
};

/// Noise in a band around the pitch: water, cloth, paper, breath and wind.
struct Noise {
    float focus = 1;  ///< 0.5 hisses, 20 nearly whistles
};

/// Vocal folds sounding through a muzzle.
struct Voice {
    Contour mouth{{0.5f}};  ///< 0 is a closed "oo", 1 an open "ah"
    float size = 1;         ///< of the head: smaller is brighter
    float rough = 0;        ///< 0 sings, 1 growls
    float breath = 0.1f;
};

/// One sounding of a source.
struct Grain {
    std::variant<Tone, Noise, Voice> source;
    float length = 0.2f;
    Contour pitch{{440}};  ///< in hertz
    Contour shape{{1}};    ///< the level
    float decay = 0;       ///< decibels lost over the length, on top of the shape
    float vibrato = 0;     ///< in semitones
    float vibratoRate = 6;
};

/// How a grain repeats. Many short grains, scattered and varied, make water, gravel and sparks.
struct Repetition {
    int count = 1;
    float every = 0;    ///< seconds
    float scatter = 0;  ///< the most seconds that one comes late
    float vary = 0;     ///< the most semitones that one is out; levels vary with it
    float rise = 0;     ///< semitones from the first to the last
    float fade = 0;     ///< decibels lost from the first to the last
};

Track Synthesise(const Grain& grain, const Repetition& repetition, float semitones, std::mt19937& random);

}  // namespace bake
