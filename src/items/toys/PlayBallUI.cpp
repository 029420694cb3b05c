/*
 * Opens and closes the ball-play panel, hiding the left top of the HUD while the panel is open,
 * and writes its two numbers as text.
 */
#include "items/toys/PlayBallUI.h"

#include "game/GameTool.h"
#include "game/Hud.h"
#include "ui/WindowKit.h"
#include "world/user/UserMgr.h"

namespace tamsel {

REGISTER_COMPONENT(PlayBallUI);

void PlayBallUI::OpenUI() {
    AddUI();
    Hud::ShowLeftTop(false);
}

void PlayBallUI::CloseUI() {
    RemoveUI();
    Hud::ShowLeftTop(true);
}

void PlayBallUI::Bind(Binder& bind) {
    TsWindow::Bind(bind);
    BIND_FIELDS(bind, lblMax, lblCurr);
}

void PlayBallUI::Start() {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    // Without user data the best is shown as 0.
    UpdateBallCount(0, me ? me->maxBallPlayCount : 0);
}

void PlayBallUI::UpdateBallCount(int curr, int max) {
    lblMax->SetText(std::to_string(max));
    lblCurr->SetText(std::to_string(curr));
}

}  // namespace tamsel
