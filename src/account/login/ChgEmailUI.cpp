/*
 * Checks an address typed twice and sends it through LoadMgr::ChangeRecoveryEmail. While a reply
 * is awaited, preTime holds the time of sending and keeps further clicks from sending again for
 * SecondsToWait. The reply clears it, so the player can then send again at once.
 */
#include "account/login/ChgEmailUI.h"

#include "account/login/FormChecks.h"
#include "account/login/LoadMgr.h"
#include "account/login/LoginProtocol.h"
#include "common/CommonUtils.h"
#include "ui/Refusals.h"
#include "ui/WindowKit.h"

namespace tamsel {
namespace {

constexpr double SecondsToWait = 10;

}

REGISTER_COMPONENT(ChgEmailUI);

void ChgEmailUI::OpenUI(std::function<void()> closed) {
    AddUI(std::move(closed));
}

void ChgEmailUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, inputEmail, inputEmailConfirm);
    BIND_HANDLERS(bind, OnClickBtnOk, GC);
}

void ChgEmailUI::OnClickBtnOk() {
    using FormChecks::Require;
    const std::string email = inputEmail->Text(), repeat = inputEmailConfirm->Text();
    // The wait is tested last, so faults in the input are named first. After a request sent at
    // 100, a click at 105 is told SENDING, while one at 110 goes out even if no reply came.
    const bool valid = Require(!email.empty() && !repeat.empty(), LocalLang::INPUT_EMAIL_EMPTY) &&
                       Require(CommonUtils::IsEmail(email), LocalLang::INVALID_EMAIL) &&
                       Require(email == repeat, LocalLang::EMAIL_NOT_EQ_CONFIRM) &&
                       Require(!preTime || Time::Now() - *preTime >= SecondsToWait, LocalLang::SENDING);
    if (!valid) return;
    preTime = Time::Now();
    LoadMgr::i().ChangeRecoveryEmail(email, Callback(&ChgEmailUI::ChgEmailCallback));
}

void ChgEmailUI::ChgEmailCallback(BaseDto& reply) {
    preTime.reset();
    if (!LoginAction::ToldWhy(reply)) Refusals::Tell(reply);
}

}  // namespace tamsel
