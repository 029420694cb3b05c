// Speech on a desktop: what the player says to a dog is asked for in a text box, unless a word is waiting already.
#pragma once

#include <string>

namespace tamsel {

class NativeCall;

namespace DesktopSpeech {

void OpenListener(const NativeCall& call);
/// The player has let go of the speak button: the words are told to the game.
void CloseSpeeck(const NativeCall& call);
void CancelSpeeck(const NativeCall& call);
/// What the next listening hears, without a text box.
void Say(std::string words);

}  // namespace DesktopSpeech
}  // namespace tamsel
