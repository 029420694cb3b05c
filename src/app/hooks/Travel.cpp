// The answers to the travel board's hooks: the manager opens and closes the board through them.
#include "travel/Travel.h"
#include "app/hooks/Hooks.h"
#include "hud/MainUI.h"
#include "park/Park.h"
#include "travel/board/TravelMapScene.h"

namespace tamsel {

void Wiring::ConnectTravelHooks() {
    TravelMgr::OpenBoard.Connect(&TravelMapScene::OpenScene);
    TravelMgr::CloseBoard.Connect(&TravelMapScene::GC);
    TravelMgr::BombTemplate.Connect([]() -> std::string {
        const Ptr<ParkInterProp> bomb = ParkMgr::i().GetParkInterProp(2);
        return bomb ? bomb->TemplatePath() : "";
    });
    TravelMgr::ShowGoToButton.Connect([](bool shown) {
        if (const auto hud = MainUI::i())
            if (const Ref<Node> button = hud->getOptionBtn()) button->SetActive(shown);
    });
}

}  // namespace tamsel
