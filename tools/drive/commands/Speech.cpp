// Words said to the game: typed, as its speech recogniser would hear them, or spoken in a recording.
#include "account/native/DesktopSpeech.h"
#include "engine/audio/AudioClip.h"
#include "engine/device/Files.h"
#include "tools/drive/Commands.h"

namespace drive {

DRIVE_COMMAND(Say, "say <words> | say <file.wav>",
              "what the next listening hears: words without a text box, or a recording in place of the microphone") {
    const std::vector<std::string> words = args.Rest();
    if (words.size() == 1 && words[0].ends_with(".wav")) {
        const std::optional<std::string> bytes = ReadFile(words[0]);
        if (!bytes) throw Error("there is no recording at {}", words[0]);
        return DesktopSpeech::SayRecording(AudioClip::FromBytes(*bytes, words[0]));
    }
    DesktopSpeech::Say(fmt::format("{}", fmt::join(words, " ")));
}

}  // namespace drive
