// Speech on a desktop. While the speak button is held the microphone is recorded; the recording is kept where the game
// asks and recognised against the dogs' commands and names. Without a microphone, and in the Chinese edition, the
// words are asked for in a text box instead.
#pragma once

#include <string>

#include "common/Hook.h"
#include "engine/core/Ptr.h"

namespace engine {
class AudioClip;
}

namespace tamsel {

class NativeCall;

namespace DesktopSpeech {

void OpenListener(const NativeCall& call);
/// The player has let go of the speak button: what was heard is told to the game.
void CloseSpeeck(const NativeCall& call);
void CancelSpeeck(const NativeCall& call);
/// Plays a recording that listening has kept.
void ReadRecord(const NativeCall& call);

/// The lowest score at which words count: lower while a word is trained than for words that a dog should obey.
inline Hook<float(bool training)> LeastScore;

/// What the next listening hears, without a text box.
void Say(std::string words);
/// What the next listening hears in place of the microphone.
void SayRecording(engine::Ptr<engine::AudioClip> speech);

}  // namespace DesktopSpeech
}  // namespace tamsel
