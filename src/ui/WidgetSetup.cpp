/*
 * Hands the widgets two callbacks, one that finds a text by its key and one that plays a sound.
 */
#include "ui/WidgetSetup.h"

#include "engine/widgets/Widgets.h"
#include "lang/LangMgr.h"
#include "ui/UISound.h"

namespace tamsel {

void SetUpWidgets() {
    engine::Widgets::SetTranslator([](std::string_view key) { return LangMgr::GetMsgContent(key); });
    engine::Widgets::SetSoundPlayer(UISound::Play);
}

}  // namespace tamsel
