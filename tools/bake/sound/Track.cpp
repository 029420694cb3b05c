/*
 * Measures, mixes and finishes tracks, and packs them as WAV bytes. The finishing steps change a
 * track in place: removing rumble and adding reverb lengthen it, and folding or trimming then
 * settles its final length. Normalise measures loudness and peak to choose one gain for the whole
 * track. It belongs after the last step that adds sound, because EncodeWav expects samples from -1
 * to 1.
 */
#include "tools/bake/sound/Track.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <numbers>

namespace bake {
namespace {

constexpr float Ceiling = 0.8f;  // leaves room for an effect on top of the music

/// The weight of each new sample in a one-pole low-pass filter.
float Smoothing(float hertz) {
    return 1 - std::exp(-2 * std::numbers::pi_v<float> * hertz / SampleRate);
}

float Magnitude(glm::vec2 frame) {
    return std::max(std::abs(frame.x), std::abs(frame.y));
}

/// The mean power of each tenth of a second, with less of the bass and more of the treble.
std::vector<double> BlockPowers(const Track& track) {
    constexpr size_t Block = SampleRate / 10;
    const float bassWeight = Smoothing(70), middleWeight = Smoothing(1700);
    // The extra block takes the incomplete end and gives even an empty track one entry. A block's
    // sum is divided by the full block length, however few frames fall into it.
    std::vector<double> powers(track.size() / Block + 1);
    glm::vec2 bass{}, middle{};
    for (size_t i = 0; i < track.size(); ++i) {
        bass += (track[i] - bass) * bassWeight;
        middle += (track[i] - middle) * middleWeight;
        const glm::vec2 heard = track[i] - bass + (track[i] - middle) * 0.6f;
        powers[i / Block] += glm::dot(heard, heard) / (2.0 * Block);
    }
    return powers;
}

/// One path of an echo: a delay that loses level, and treble faster.
class EchoLine {
public:
    // The level falls by 60 decibels over the decay time: a line of 1999 frames with 1.5 seconds
    // loses about 2.5 decibels on each pass.
    EchoLine(size_t length, float decaySeconds)
        : samples(length), loss(FromDecibels(-60 * static_cast<float>(length) / SampleRate / decaySeconds)) {}

    // Read comes before Write in each frame: the slot at the cursor holds the sample written a
    // full delay ago until Write replaces it.
    float Read() { return dulled += (samples[cursor] * loss - dulled) * 0.6f; }
    void Write(float sample) {
        samples[cursor] = sample;
        if (++cursor == samples.size()) cursor = 0;
    }

private:
    std::vector<float> samples;
    float loss, dulled = 0;
    size_t cursor = 0;
};

void AppendLittleEndian(std::string& bytes, size_t value, int size) {
    // The lowest byte goes first: 32000 is 7D00 in hexadecimal and is stored as 00 7D 00 00.
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
}

}  // namespace

void MixInto(Track& track, const Track& part, size_t start, glm::vec2 gain) {
    track.resize(std::max(track.size(), start + part.size()), glm::vec2(0));
    for (size_t i = 0; i < part.size(); ++i) track[start + i] += part[i] * gain;
}

glm::vec2 PanGains(float pan) {
    // The squares add up to 2 at every place, so moving a sound keeps its power. `pan` must stay
    // within -1 and 1, or a root is taken of a negative number.
    return {std::sqrt(1 - pan), std::sqrt(1 + pan)};
}

float Loudness(const Track& track) {
    std::vector<double> powers = BlockPowers(track);
    // Blocks more than about 12 decibels below the loudest are left out, so pauses and tails do
    // not count. The loudest one stays, so the division below is never by zero.
    const double gate = std::ranges::max(powers) / 16;
    std::erase_if(powers, [gate](double power) { return power < gate; });
    // Keeps the logarithm finite for silence.
    double sum = 1e-20;
    for (const double power : powers) sum += power;
    return static_cast<float>(10 * std::log10(sum / static_cast<double>(powers.size())));
}

float Peak(const Track& track) {
    float peak = 0;
    for (const glm::vec2 frame : track) peak = std::max(peak, Magnitude(frame));
    return peak;
}

void Normalise(Track& track, float loudness) {
    // A silent track has peak 0, which makes the second term infinite, so the finite first one is
    // chosen.
    const float gain = std::min(FromDecibels(loudness - Loudness(track)), Ceiling / Peak(track));
    for (glm::vec2& frame : track) frame *= gain;
}

void RemoveRumble(Track& track) {
    const float weight = Smoothing(35);
    track.resize(track.size() + ToFrames(0.05), glm::vec2(0));  // the filter needs a moment to settle
    glm::vec2 rumble{};
    for (glm::vec2& frame : track) frame -= rumble += (frame - rumble) * weight;
}

void AddReverb(Track& track, float amount, float seconds) {
    // Delays without a common factor feed one another through a reflection, which neither adds nor loses energy.
    constexpr std::array<size_t, 8> Delays{557, 683, 839, 1013, 1213, 1427, 1693, 1999};
    std::vector<EchoLine> lines;
    for (const size_t delay : Delays) lines.emplace_back(delay, seconds);

    track.resize(track.size() + ToFrames(seconds), glm::vec2(0));
    for (glm::vec2& frame : track) {
        std::array<float, Delays.size()> echoes;
        float sum = 0;
        // All lines are read before any is written, as each is fed from the echoes of the others.
        for (size_t i = 0; i < lines.size(); ++i) sum += echoes[i] = lines[i].Read();

        glm::vec2 wet{};
        for (size_t i = 0; i < lines.size(); ++i) {
            const int side = static_cast<int>(i % 2);
            const float sign = i & 2 ? -0.5f : 0.5f;
            // Eight echoes of 1 have the sum 8, so each line gets 1 - 2 = -1 and the energy is
            // kept. The step of 3 swaps left and right on each pass. The tiny constant keeps
            // fading values out of the denormal range, where arithmetic can be slow.
            lines[i].Write(frame[side] * sign + echoes[(i + 3) % lines.size()] - sum * 2 / Delays.size() + 1e-15f);
            wet[side] += echoes[i];
        }
        frame += wet * amount;
    }
}

void FoldIntoLoop(Track& track, size_t length) {
    // With a length of 100, frame 230 lands on frame 30. `length` must not be 0 here; a track
    // shorter than it is padded with silence below.
    for (size_t i = length; i < track.size(); ++i) track[i % length] += track[i];
    track.resize(length, glm::vec2(0));
}

void TrimTail(Track& track) {
    const float floor = Peak(track) * FromDecibels(-48);
    while (!track.empty() && Magnitude(track.back()) < floor) track.pop_back();
    // The fade takes 2560 frames, or the last quarter of a track too short for that.
    const size_t fade = std::min(ToFrames(0.08), track.size() / 4);
    for (size_t i = 0; i < fade; ++i) track[track.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

std::string EncodeWav(const Track& track, int channels) {
    const size_t frameSize = 2 * static_cast<size_t>(channels), dataSize = track.size() * frameSize;
    std::string wav = "RIFF";
    AppendLittleEndian(wav, 36 + dataSize, 4);
    wav += "WAVEfmt ";
    AppendLittleEndian(wav, 16, 4);
    AppendLittleEndian(wav, 1, 2);  // whole-number samples
    AppendLittleEndian(wav, channels, 2);
    AppendLittleEndian(wav, SampleRate, 4);
    AppendLittleEndian(wav, SampleRate * frameSize, 4);
    AppendLittleEndian(wav, frameSize, 2);
    AppendLittleEndian(wav, 16, 2);
    wav += "data";
    AppendLittleEndian(wav, dataSize, 4);
    for (const glm::vec2 frame : track) {
        for (int side = 0; side < channels; ++side) {
            const float sample = channels == 1 ? (frame.x + frame.y) / 2 : frame[side];
            // A sample of 0.8 becomes 26214. The cast stores negative values as two's complement,
            // so -1 becomes 8001 in hexadecimal.
            AppendLittleEndian(wav, static_cast<uint16_t>(std::lround(sample * INT16_MAX)), 2);
        }
    }
    return wav;
}

}  // namespace bake
