/*
 * Turns notes into sound by making a sorted list of key events and rendering up to each event
 * before applying it. The track's own length is the clock: what has been rendered so far is the
 * present moment. Each performance has a synthesiser of its own, so no sound or setting carries
 * over from another.
 */
#include "tools/bake/sound/Instrument.h"

#include <fluidsynth.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

#include "tools/bake/core/Error.h"

namespace bake {
namespace {

constexpr const char* SoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
// Channels count from 0 here; this is the one General MIDI sets aside for percussion.
constexpr int DrumChannel = 9;
// Seconds rendered after the last key is let go, before TrimTail.
constexpr double LongestRelease = 2.5;

// Programs count from 0. The piano and the drums share a number, and the channel tells them apart.
const std::map<std::string_view, int> Programs{
    {"piano", 0},          {"electric-piano", 4}, {"celesta", 8},       {"glockenspiel", 9}, {"music-box", 10},
    {"vibraphone", 11},    {"marimba", 12},       {"xylophone", 13},    {"bells", 14},       {"accordion", 21},
    {"harmonica", 22},     {"guitar", 24},        {"steel-guitar", 25}, {"jazz-guitar", 26}, {"bass", 32},
    {"electric-bass", 33}, {"pizzicato", 45},     {"harp", 46},         {"timpani", 47},     {"strings", 48},
    {"slow-strings", 49},  {"trumpet", 56},       {"trombone", 57},     {"tuba", 58},        {"muted-trumpet", 59},
    {"horn", 60},          {"brass", 61},         {"oboe", 68},         {"bassoon", 70},     {"clarinet", 71},
    {"flute", 73},         {"recorder", 74},      {"ocarina", 79},      {"pad", 89},         {"banjo", 105},
    {"kalimba", 108},      {"steel-drum", 114},   {"drums", 0}};

// The comparison goes through the members as declared, so their order decides the order of
// playing.
struct KeyEvent {
    size_t frame;
    int velocity;  ///< 0 lets go, and sorts ahead of a new stroke at the same moment
    int key;
    auto operator<=>(const KeyEvent&) const = default;
};

class Synthesiser {
public:
    Synthesiser() {
        static std::mutex setUp;  // the library fills its shared tables on first use
        const std::scoped_lock lock(setUp);
        settings.reset(new_fluid_settings());
        fluid_settings_setnum(settings.get(), "synth.sample-rate", SampleRate);
        for (const char* off : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"})
            fluid_settings_setint(settings.get(), off, 0);
        synth.reset(new_fluid_synth(settings.get()));
        // If this throws, the members already set are still freed. The 1 makes the channels take
        // their presets from this font.
        if (fluid_synth_sfload(synth.get(), SoundFont, 1) == FLUID_FAILED) throw Error("cannot read {}", SoundFont);
    }

    fluid_synth_t* Get() const { return synth.get(); }

    // Does nothing if the track is already that long, so events at one frame follow each other
    // without sound between them.
    void RenderUntil(Track& track, size_t frame) const {
        const size_t start = track.size();
        if (frame <= start) return;
        track.resize(frame);
        // Both channels go into the same buffer, left at offset 0 and right at 1, in steps of 2,
        // so each frame is a left and right pair.
        fluid_synth_write_float(Get(), static_cast<int>(frame - start), &track[start], 0, 2, &track[start], 1, 2);
    }

private:
    // Declared before the synth so that it is destroyed after it, as the synth uses its settings
    // to the end.
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth{nullptr, delete_fluid_synth};
};

std::vector<KeyEvent> ToEvents(std::span<const Note> notes, int transpose) {
    std::vector<KeyEvent> events;
    for (auto note = notes.begin(); note != notes.end(); ++note) {
        // A note that rings on must let go before its key is struck again, or it would take the new one with it.
        const auto again = std::ranges::find(note + 1, notes.end(), note->key, &Note::key);
        // A note at 0 s lasting 2 s ends at 1.5 s if its key returns then. The search only looks
        // further down the list, so notes must come in playing order.
        const double end = std::min(note->start + note->length, again == notes.end() ? HUGE_VAL : again->start);
        events.push_back({ToFrames(note->start), note->velocity, note->key + transpose});
        events.push_back({ToFrames(end), 0, note->key + transpose});
    }
    std::ranges::sort(events);
    return events;
}

}  // namespace

Track Perform(std::string_view instrument, std::span<const Note> notes, int transpose) {
    if (!Programs.contains(instrument)) throw Error("\"{}\" is no instrument", instrument);
    const bool drums = instrument == "drums";
    const int channel = drums ? DrumChannel : 0;

    const Synthesiser synthesiser;
    fluid_synth_program_change(synthesiser.Get(), channel, Programs.at(instrument));
    Track track;
    // A drum's key chooses the drum, not a pitch, so it is not transposed.
    for (const KeyEvent& event : ToEvents(notes, drums ? 0 : transpose)) {
        synthesiser.RenderUntil(track, event.frame);
        // A velocity of 0 counts as letting go of the key, as usual in MIDI.
        fluid_synth_noteon(synthesiser.Get(), channel, event.key, event.velocity);
    }
    synthesiser.RenderUntil(track, track.size() + ToFrames(LongestRelease));
    TrimTail(track);
    return track;
}

}  // namespace bake
