/*
 * Brings a clip to the device's rate and sides and hands it to PlaySound, either as samples in
 * memory or as a function that fills one block after another. The device comes from a library
 * opened at run time, and a failure there ends in a logged line and a null speaker.
 */
#include "engine/audio/Speaker.h"

#include "engine/core/Library.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

/// A clip and where its reading has got to, kept together as long as the mixer reads.
struct ClipReading {
    explicit ClipReading(Ptr<AudioClip> read) : clip(std::move(read)), reader(*clip) {}

    // Must stay above `reader`, which is built from `*clip`: members are initialised in the order
    // of their declaration.
    Ptr<AudioClip> clip;
    AudioClip::Reader reader;
};

}  // namespace

void Speaker::Open(const Opened& opened) {
    const SpeakerLibrary* library = nullptr;
    try {
        library = &OpenLibrary<const SpeakerLibrary>(SpeakerLibrary::File, SpeakerLibrary::Entry);
    } catch (const Error& error) {
        Log(LogLevel::Info, fmt::format("no sound: {}", error.what()));
        return opened(nullptr);
    }
    library->Open([&](std::unique_ptr<Speaker> speaker, std::string_view failure) {
        if (!speaker) Log(LogLevel::Info, fmt::format("no sound: {}", failure));
        opened(std::move(speaker));
    });
}

Speaker::Voice Speaker::Play(const Ptr<AudioClip>& clip, bool loop, float volume, float pan) {
    const Ptr<AudioClip> ready =
        clip->Rate() == Rate && clip->Channels() == Sides ? clip : clip->Converted(Rate, Sides);
    if (ready->IsEmpty()) return 0;
    if (!ready->IsStreamed()) return PlaySound({.samples = ready->Samples(), .owner = ready}, loop, volume, pan);
    // Shared, because copies of a std::function copy what it captured, and all of them must move
    // the same reader on.
    auto reading = std::make_shared<ClipReading>(ready);
    const auto read = [reading, loop](std::span<int16_t> block) { return reading->reader.Read(block, loop); };
    return PlaySound({.read = read}, loop, volume, pan);
}

}  // namespace engine
