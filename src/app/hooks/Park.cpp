// The answers to the park's hooks: the street's panel, which its lobby stands in place of.
#include "park/Park.h"
#include "app/hooks/Hooks.h"
#include "hud/MainUI.h"
#include "hud/MenuUI.h"
#include "social/Social.h"
#include "street/ui/StreetUI.h"
#include "ui/UIParent.h"

namespace tamsel {

// Links the park to the street's panel, the bars, the menu and the chat. The lobby hides the
// street's panel and reveals it again, and the chat's lines, faces and voices go to ParkRoom as
// they arrive.
void Wiring::ConnectParkHooks() {
    ParkLobbyUI::ShowStreetPanel.Connect([](bool shown) {
        if (shown)
            UIParent::RevealUI<StreetUI>();
        else
            UIParent::HideUI<StreetUI>();
    });
    ParkMgr::ShowHud.Connect([] {
        UIParent::RevealUI<MenuUI>();
        UIParent::RevealUI<MainUI>();
    });
    ParkMgr::LeftPark.Connect([] {
        // The bars may already be gone when the park is left.
        if (const Ref<MainUI> hud = MainUI::i()) hud->OnExitPark();
    });
    ChatAction::ChatArrived.Connect([](ChatDto& line) { ParkRoom::i().Say(line.userId, line); });
    ChatAction::FaceArrived.Connect([](ChatDto& face) { ParkRoom::i().Face(face); });
    ChatAction::RecordArrived.Connect([](ChatDto& voice) { ParkRoom::i().Record(voice); });
    ChatUI::UseFace.Connect(&Park::UseFace);
    ChatUI::OpenPlayerList.Connect(&ParkPlayerListUI::OpenUI);
    // Removal goes by owner, so another handler put on this event under Listener() would be taken
    // off here too.
    MenuUI::menuStateEvent.Remove(&Wiring::Listener());
    MenuUI::menuStateEvent.Add(&Wiring::Listener(), &Park::MenuStateDelegate);
}

}  // namespace tamsel
