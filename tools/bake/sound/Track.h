// A stretch of stereo sound in the making, and the steps that finish it.
#pragma once

#include <cmath>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace bake {

/// The engine's output rate, so that nothing is resampled while the game runs.
constexpr int SampleRate = 32000;

/// Left and right samples.
using Track = std::vector<glm::vec2>;

inline size_t ToFrames(double seconds) {
    return static_cast<size_t>(std::lround(seconds * SampleRate));
}

inline float FromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

inline float FromSemitones(float semitones) {
    return std::exp2(semitones / 12);
}

/// Adds `part` from frame `start` on, lengthening `track` as needed.
void MixInto(Track& track, const Track& part, size_t start, glm::vec2 gain);

/// The gains of both sides for a place from -1 (left) to 1 (right); 1 and 1 in the middle.
glm::vec2 PanGains(float pan);

/// How loud the track sounds while it sounds, in decibels below full scale: the mean power of its louder tenths of a
/// second, weighted for the ear. Unlike a plain mean it lets a click be compared with a tune.
float Loudness(const Track& track);

float Peak(const Track& track);

/// Scales the track to a loudness, or to just under clipping if that comes first.
void Normalise(Track& track, float loudness);

/// Takes out any offset and the rumble that small speakers cannot play.
void RemoveRumble(Track& track);

/// Adds a room whose echo dies away within `seconds`; `amount` is its share, about 0.1 to 0.4.
void AddReverb(Track& track, float amount, float seconds);

/// Cuts the track to `length` and lays what rang on beyond it over the start, so that it loops without a seam.
void FoldIntoLoop(Track& track, size_t length);

/// Drops the inaudible end and fades the rest to zero.
void TrimTail(Track& track);

/// A 16-bit WAV file with one channel (the mean of both sides) or two.
std::string EncodeWav(const Track& track, int channels);

}  // namespace bake
