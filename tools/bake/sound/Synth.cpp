/*
 * Makes raw sounds sample by sample. Synthesise lays copies of a grain over one another, each with
 * its own random lateness, pitch and level. Render makes one copy by setting the pitch and
 * progress of a Sampler for each frame and letting it play the grain's source. Phase and filter
 * memory live in the Sampler, so it must be called once a frame, in order. The draws come from the
 * caller's generator, so their number and order shape whatever is made after them.
 */
#include "tools/bake/sound/Synth.h"

#include <algorithm>
#include <array>
#include <glm/common.hpp>
#include <numbers>

namespace bake {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
// Stays below half the sample rate, where the tangent in Resonator would run to infinity and tones
// would fold back as false pitches.
constexpr float HighestPitch = SampleRate * 0.45f;

/// From -1 to 1. The standard distributions differ between libraries, and the same source must give the same bytes.
float Draw(std::mt19937& random) {
    // 24 bits are kept because a float holds that many exactly; a draw of 2^31 becomes 2^23, then
    // 1, then 0.
    return static_cast<float>(random() >> 8) / (1 << 23) - 1;
}

/// A band-pass filter that stays stable while its centre moves; its gain there is 1.
class Resonator {
public:
    float Filter(float sample, float hertz, float focus) {
        const float step = std::tan(Pi * std::min(hertz, HighestPitch) / SampleRate), damping = 1 / focus;
        const float band = (first + step * (sample - second)) / (1 + step * (step + damping));
        first = 2 * band - first;
        second += 2 * step * band;
        // The bare gain at the centre equals `focus`, which this divides out.
        return band * damping;
    }

private:
    float first = 0, second = 0;
};

/// Makes the samples of one grain, one after the other.
struct Sampler {
    std::mt19937& random;
    float progress = 0, hertz = 0;
    // Summing small steps keeps the wave unbroken while the pitch glides. A float would be too
    // coarse: near 430,000 cycles it moves in steps of about 0.03.
    double cycles = 0;
    std::array<Resonator, 4> filters{};
    float wander = 0, pulseLevel = 1;
    int pulse = 0;

    float Sine(double multiple) const { return static_cast<float>(std::sin(2 * std::numbers::pi * cycles * multiple)); }

    float operator()(const Tone& tone) {
        float sum = 0, level = 1;
        for (const float multiple : tone.partials) {
            if (multiple * hertz < HighestPitch) sum += level * Sine(multiple);
            // The factor runs from 0.55 at the start to 0.25 at the end, so the third partial
            // sinks from 0.30 to 0.06. It applies after skipped partials too, which leaves the
            // levels of the others alone.
            level *= 0.55f - 0.3f * progress;
        }
        cycles += hertz / SampleRate;
        return sum;
    }

    float operator()(const Noise& noise) {
        // Twice through, or the hiss above a low band would outweigh it.
        return filters[1].Filter(filters[0].Filter(Draw(random), hertz, noise.focus), hertz, noise.focus);
    }

    float operator()(const Voice& voice) {
        // Folds advances the phase, so it is called once and all four filters share its sample.
        const float open = voice.mouth.At(progress), sample = Folds(voice);
        return filters[0].Filter(sample, glm::mix(380.0f, 920.0f, open) / voice.size, 3.5f) +
               filters[1].Filter(sample, glm::mix(850.0f, 1600.0f, open) / voice.size, 5) * (0.3f + 0.7f * open) +
               filters[2].Filter(sample, 2600 / voice.size, 7) * (0.08f + 0.5f * open) +
               filters[3].Filter(sample, 3700 / voice.size, 8) * 0.25f * open;
    }

    /// A buzz whose pulses differ in length and strength the rougher the voice is, with breath that follows them.
    float Folds(const Voice& voice) {
        // Length and strength change only when a new cycle begins, which avoids jumps within a
        // pulse. `wander` stays within about 0.25 either way, so the phase always moves forward.
        if (const int now = static_cast<int>(cycles); now != pulse) {
            pulse = now;
            wander = 0.7f * wander + Draw(random) * (0.004f + 0.07f * voice.rough);
            pulseLevel = 1 - voice.rough * (0.45f * static_cast<float>(pulse % 2) + 0.35f * Draw(random));
        }
        float buzz = 0;
        for (int harmonic = 1; static_cast<float>(harmonic) * hertz < 7000; ++harmonic)
            buzz += Sine(harmonic) / static_cast<float>(harmonic);
        cycles += hertz * (1 + wander) / SampleRate;
        // The draw is made even when `breath` is 0, so changing `breath` leaves later draws as
        // they were.
        return buzz * pulseLevel + Draw(random) * voice.breath * (2 + Sine(1));
    }
};

Track Render(const Grain& grain, float pitchFactor, std::mt19937& random) {
    constexpr float Attack = 0.0015f, Release = 0.006f;  // just long enough not to click
    Track track(ToFrames(grain.length));
    Sampler sampler{random};
    for (size_t i = 0; i < track.size(); ++i) {
        const float time = static_cast<float>(i) / SampleRate, progress = time / grain.length;
        const float wobble = FromSemitones(grain.vibrato * std::sin(2 * Pi * grain.vibratoRate * time));
        sampler.progress = progress;
        sampler.hertz = grain.pitch.At(progress) * pitchFactor * wobble;
        // A grain of 0.005 seconds is too short for both ramps, which then meet at two thirds of
        // the full level.
        const float level = grain.shape.At(progress) * FromDecibels(-grain.decay * progress) *
                            std::min({1.0f, time / Attack, (grain.length - time) / Release});
        track[i] = glm::vec2(std::visit(sampler, grain.source) * level);
    }
    return track;
}

}  // namespace

float Contour::At(float progress) const {
    const float place = progress * static_cast<float>(points.size() - 1);
    // The limits cover progress 1, where the last point is mixed with itself. Halfway through four
    // points, place 1.5 lies midway between the second and the third.
    const size_t before = std::min(static_cast<size_t>(place), points.size() - 1);
    return glm::mix(points[before], points[std::min(before + 1, points.size() - 1)], glm::fract(place));
}

Track Synthesise(const Grain& grain, const Repetition& repetition, float semitones, std::mt19937& random) {
    Track track;
    for (int i = 0; i < repetition.count; ++i) {
        // The max avoids 0 / 0 for a single grain; three grains get 0, 0.5 and 1.
        const float share = static_cast<float>(i) / static_cast<float>(std::max(1, repetition.count - 1));
        const float start = static_cast<float>(i) * repetition.every + std::abs(Draw(random)) * repetition.scatter;
        const float pitch = semitones + repetition.rise * share + repetition.vary * Draw(random);
        const float loss = repetition.fade * share + std::abs(Draw(random)) * repetition.vary;
        MixInto(track, Render(grain, FromSemitones(pitch), random), ToFrames(start), glm::vec2(FromDecibels(-loss)));
    }
    return track;
}

}  // namespace bake
