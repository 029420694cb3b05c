/*
 * Collects an account name, a password typed twice and a recovery address, has the player confirm
 * a summary, and sends them through LoadMgr::BindAccount. bIsHaveSend is set from the moment the
 * confirmation opens until it is cancelled or the reply reaches FreshUI, so a second click in
 * between does nothing. A refusal leaves the form open for another try; success closes it and then
 * runs the callback given to OpenUI.
 */
#include "account/login/BindAccountUI.h"

#include "account/login/FormChecks.h"
#include "account/login/LoadMgr.h"
#include "account/login/LoginProtocol.h"
#include "common/CommonUtils.h"
#include "ui/Refusals.h"
#include "ui/WidgetTools.h"
#include "ui/WindowKit.h"

namespace tamsel {

REGISTER_COMPONENT(BindAccountUI);

void BindAccountUI::OpenUI(ParamDtoDelegate callFunc, std::function<void()> closed) {
    if (const auto ui = AddUI(std::move(closed))) ui->bindCallFunc = std::move(callFunc);
}

void BindAccountUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, inputBindAccount, inputBindPsw, inputBindPswRepeat, inputBindEmail);
    BIND_HANDLERS(bind, OnClickBtnBindOk, GC);
}

bool BindAccountUI::CheckForm() {
    using namespace FormChecks;
    return AccountName(inputBindAccount) && BothPasswordsTyped(inputBindPsw, inputBindPswRepeat) &&
           Require(CommonUtils::IsEmail(inputBindEmail->Text()), LocalLang::INPUT_EMAIL) &&
           PasswordsAgree(inputBindPsw, inputBindPswRepeat) && GameTool::ValidPsw({inputBindPsw, inputBindPswRepeat}) &&
           Require(GameTool::ValidAccount(true, {inputBindAccount}), LocalLang::ACCOUNT_MUST_HAS_LETTER);
}

std::string BindAccountUI::Summary() const {
    const std::string mask(text::Length(inputBindPsw->Text()), '*');
    return fmt::format("{}: {}\n{}: {}\n{}: {}\n{}", LocalLang::BIND_ACCOUNT, inputBindAccount->Text(), LocalLang::PSW,
                       mask, LocalLang::BIND_EMAIL, inputBindEmail->Text(), LocalLang::CONFIRM_BIND);
}

void BindAccountUI::OnClickBtnBindOk() {
    // The checks run first, so a form that fails them leaves the flag alone; exchange then tests
    // and sets it in one step.
    if (!CheckForm() || std::exchange(bIsHaveSend, true)) return;
    TipMgr::i().ConfirmWithCancel(Summary(), Callback(&BindAccountUI::Send), Callback([this] { bIsHaveSend = false; }));
}

void BindAccountUI::Send() {
    LoadMgr::i().BindAccount(inputBindAccount->Text(), inputBindPsw->Text(), inputBindEmail->Text(),
                             Callback(&BindAccountUI::FreshUI));
}

void BindAccountUI::FreshUI(BaseDto& dto) {
    bIsHaveSend = false;
    // LoginAction::DoFail has no case for a name already taken, so this window words it.
    if (Refusals::RefusedFor(dto, {LoginConst::RET_TYPE_USER_NAME_EXIST}))
        return TipMgr::i().Alert(LocalLang::ACCOUNT_EXITS);
    if (!dto.IsSuccess()) {
        if (!LoginAction::ToldWhy(dto)) Refusals::Tell(dto);
        return;
    }
    // Moved into a local before GC closes the form, so that the call below does not depend on the
    // window's members.
    const ParamDtoDelegate then = std::move(bindCallFunc);
    GC();
    if (then) then(dto);
}

}  // namespace tamsel
