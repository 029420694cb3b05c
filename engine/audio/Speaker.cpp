#include "engine/audio/Speaker.h"

#include "engine/core/Library.h"
#include "engine/core/Log.h"

namespace engine {

void Speaker::Open(const Opened& opened) {
    const SpeakerLibrary* library = nullptr;
    try {
        library = &OpenLibrary<const SpeakerLibrary>(SpeakerLibrary::File, SpeakerLibrary::Entry);
    } catch (const Error& error) {
        Log(LogLevel::Info, fmt::format("no sound: {}", error.what()));
        return opened(nullptr);
    }
    library->Open(opened);
}

}  // namespace engine
