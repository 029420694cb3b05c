/*
 * Shows the real-name form and hands what was typed to LoadMgr::Authenticate; the server's verdict
 * comes back through the static Passed and Refused, which LoginAction runs on the main thread.
 */
#include "account/login/AuthUI.h"

#include "account/login/LoadMgr.h"
#include "common/Coding.h"
#include "game/Root.h"
#include "game/tool/Flow.h"
#include "ui/WindowKit.h"
#include "world/platform/TsPlat.h"

namespace tamsel {

REGISTER_COMPONENT(AuthUI);

void AuthUI::OpenUI() {
    if (!TsPlat::IsEditor()) AddUI();
}

void AuthUI::Passed() {
    RemoveUI();
    Root::LoadUserData();
}

void AuthUI::Refused() {
    // In the editor a refusal brings up neither the form nor the alert.
    if (TsPlat::IsEditor()) return;
    AddUI();
    TipMgr::i().Alert("实名失败，请填写正确的实名信息");
}

void AuthUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, inputName, inputId);
    BIND_HANDLERS(bind, OnClickBtnOK, OnClickBtnQuit);
}

void AuthUI::OnClickBtnOK() {
    LoadMgr::i().Authenticate(inputName->Text(), inputId->Text());
}

void AuthUI::OnClickBtnQuit() {
    GameTool::Exit();
}

}  // namespace tamsel
