// A sound: its samples in memory, or, for a long one from the game's files, in that file, read as it plays.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ptr.h"

namespace engine {

class AudioClip {
public:
    static constexpr std::string_view Extensions[] = {".wav"};
    /// The most samples held in memory from a resource file, about eight seconds of music; a longer sound is read
    /// from its file as it plays.
    static constexpr size_t MostHeld = size_t{1} << 19;

    /// Where the samples of a clip that is read as it plays lie in its file.
    struct InFile {
        std::filesystem::path path;
        std::streamoff offset = 0;
        size_t count = 0;
    };
    /// The samples of a WAV file, as its rate and channels have them, or where they lie.
    struct Decoded {
        std::vector<int16_t> samples;
        int rate = 0, channels = 0;
        std::optional<InFile> streamed;
    };

    /// From the bytes of a WAV file. These throw an Error that names the clip.
    static Ptr<AudioClip> FromBytes(std::string_view bytes, const std::string& file);
    /// From a resource file: a long sound of plain 16-bit samples stays in the file.
    static Ptr<AudioClip> FromFile(std::string_view bytes, const std::string& file) {
        return FromPrepared(Prepare(bytes, file), file);
    }
    /// The two halves of FromFile, for reading ahead: the first on any thread.
    static Decoded Prepare(std::string_view bytes, const std::string& file);
    static Ptr<AudioClip> FromPrepared(Decoded decoded, const std::string& file);
    /// From samples between -1 and 1, the channels interleaved.
    static Ptr<AudioClip> FromSamples(std::string name, std::span<const float> samples, int rate, int channels = 1);
    AudioClip(std::string name, std::vector<int16_t> samples, int rate, int channels);

    /// For a resource, its path without the extension.
    const std::string& Name() const { return name; }
    int Rate() const { return rate; }
    int Channels() const { return channels; }
    /// In seconds.
    float Length() const;
    bool IsEmpty() const { return Count() == 0; }
    /// Whether the samples are read from the file as they are played, rather than held.
    bool IsStreamed() const { return streamed.has_value(); }
    /// Empty if the clip is streamed.
    std::span<const int16_t> Samples() const { return samples; }

    /// The same sound at another rate or with other channels, held in memory.
    Ptr<AudioClip> Converted(int toRate, int toChannels) const;

    /// Reads the samples in order, from memory or from the file, a block at a time.
    class Reader {
    public:
        /// The clip must outlive the reader.
        explicit Reader(const AudioClip& clip);
        /// Fills `into` with the next samples, going on from the start at the end if `loop`. What lies past the end
        /// is silence, as is what cannot be read; returns false once the end was passed.
        bool Read(std::span<int16_t> into, bool loop);

    private:
        size_t Take(std::span<int16_t> into);

        const AudioClip& clip;
        std::ifstream file;
        size_t next = 0;  ///< the sample read next
    };

private:
    static Decoded Decode(std::string_view bytes, const std::string& file);
    size_t Count() const { return streamed ? streamed->count : samples.size(); }
    std::vector<int16_t> AllSamples() const;

    std::string name;
    std::vector<int16_t> samples;
    std::optional<InFile> streamed;
    int rate, channels;
};

}  // namespace engine
