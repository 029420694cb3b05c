// Words said to the game, as its speech recogniser would hear them.
#include "account/native/DesktopSpeech.h"
#include "tools/drive/Commands.h"

namespace drive {

DRIVE_COMMAND(Say, "say <words>", "what the next listening hears, instead of asking for it in a text box") {
    DesktopSpeech::Say(fmt::format("{}", fmt::join(args.Rest(), " ")));
}

}  // namespace drive
