#include "items/toys/PlayBallUI.h"

#include "account/user/UserMgr.h"
#include "ui/WindowKit.h"

namespace tamsel {

REGISTER_COMPONENT(PlayBallUI);

void PlayBallUI::OpenUI() {
    AddUI();
    // TODO(hud): if (MainUI::i()) GameTool::SetActive(MainUI::i()->LeftTopAnchor, false);
}

void PlayBallUI::CloseUI() {
    RemoveUI();
    // TODO(hud): if (MainUI::i()) GameTool::SetActive(MainUI::i()->LeftTopAnchor, true);
}

void PlayBallUI::Bind(Binder& bind) {
    TsWindow::Bind(bind);
    BIND_FIELDS(bind, lblMax, lblCurr);
}

void PlayBallUI::Start() {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    UpdateBallCount(0, me ? me->maxBallPlayCount : 0);
}

void PlayBallUI::UpdateBallCount(int curr, int max) {
    lblMax->SetText(std::to_string(max));
    lblCurr->SetText(std::to_string(curr));
}

}  // namespace tamsel
