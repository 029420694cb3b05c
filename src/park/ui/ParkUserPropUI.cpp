/*
 * Shows a small card for another player and hides it again after a fixed time. OpenUI reuses the
 * card that is already there or adds one, InitData fills it, and Show starts the clock that Update
 * checks.
 */
#include "park/ui/ParkUserPropUI.h"

#include "account/ui/SelfInfoUI.h"
#include "common/DebugTool.h"
#include "engine/widgets/Sprite.h"
#include "game/Hud.h"
#include "game/tool/Pictures.h"
#include "ui/WindowKit.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {

REGISTER_COMPONENT(ParkUserPropUI);

void ParkUserPropUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, lbName, icon, goChild);
    BIND_HANDLERS(bind, OnClickIcon);
}

void ParkUserPropUI::OpenUI(const Ptr<UserData>& userData) {
    if (!userData || userData->userId == UserMgr::i().MyUserId())
        return DebugTool::LogError("[ParkUserPropUI.OpenUI] not for nobody, nor for the player himself");
    if (const Ref<ParkUserPropUI> card = i() ? i() : AddUI()) card->InitData(userData);
}

// Needs a record that is not null, which OpenUI has checked; a second call replaces the player and
// restarts the time.
void ParkUserPropUI::InitData(const Ptr<UserData>& data) {
    userData = data;
    Hud::ClosePet();
    Show(true);
    // The default picture goes in first and stays if the callback brings no head picture.
    GameTool::InitDefaultUserHeadImg(userData, icon);
    GameTool::GetHeadImg(userData, Callback([this](const Ptr<Texture>& head) {
                             if (head && icon) icon->SetTexture(head);
                         }));
    lbName->SetText(userData->m_NickName);
}

void ParkUserPropUI::Show(bool on) {
    show = on;
    // Time::Real counts seconds and SHOW_DUAL milliseconds, hence the factor.
    startTickCount = Time::Real() * 1000;
    SetActive(goChild, on);
}

void ParkUserPropUI::Update() {
    // A card shown at second 12 starts at 12000 and is hidden by the first update past 17000.
    // Testing `show` first keeps a hidden card from being hidden again in every update.
    if (show && Time::Real() * 1000 - startTickCount > SHOW_DUAL) Show(false);
}

void ParkUserPropUI::OnClickIcon() {
    AudioFactory::i()->PlayBtnClickOk();
    if (userData) SelfInfoUI::Open(userData);
}

}  // namespace tamsel
