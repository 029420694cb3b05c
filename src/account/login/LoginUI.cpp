/*
 * Leads a player through registering, logging in or recovering a password, with one of five panels
 * shown at a time. The handlers that send a form check it first and then hand it to LoadMgr, so a
 * form that fails a check sends nothing. Login and recovery also pass through TakeTurn, which
 * spaces attempts by a time kept in a member of the window. Registration continues in a callback
 * that either brings the form back or shows the new plate and gifts, with the game paused until
 * the player confirms and the login step is reported.
 */
#include "account/login/LoginUI.h"

#include "account/login/FormChecks.h"
#include "account/login/LoadMgr.h"
#include "account/login/LoginProtocol.h"
#include "common/CommonUtils.h"
#include "game/Root.h"
#include "game/tool/Flow.h"
#include "ui/Refusals.h"
#include "ui/WidgetTools.h"
#include "ui/WindowKit.h"
#include "world/platform/TsPlat.h"
#include "world/user/LoadProgress.h"
#include "world/user/MoneyData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using FormChecks::Require;

constexpr float SecondsBetweenLogins = 20, SecondsBetweenRecoveries = 5;
constexpr int ShortestName = 5;

/// A request whose outcome the loading window takes as that of its login step.
Ptr<LoginDto> LoginStep() {
    const auto dto = GetDto<LoginDto>();
    dto->uiCallbackParam = LoadProgress::LOGIN;
    return dto;
}

/// Whether enough time has passed since `last`, which then becomes now.
bool TakeTurn(float& last, float seconds) {
    // A refused attempt leaves `last` as it was, so further clicks do not lengthen the wait. With
    // 20 seconds and a last attempt at 100, a click at 115 is refused and one at 120 passes.
    const auto now = static_cast<float>(Time::Real());
    if (now - last < seconds) return false;
    last = now;
    return true;
}

}  // namespace

REGISTER_COMPONENT(LoginUI);

void LoginUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, tfMain, tfAccount, tfNewAcount, tfRegisterEnd, tfFindPWD, tfBtnChgLanguage, genderRow);
    BIND_FIELDS(bind, inputAccount, inputPWD, inputNewNickName, toggleNewMale, toggleNewFemale, lblPlateVal,
                lblGiftGold, lblGiftBones);
    BIND_FIELDS(bind, inputFindAccount, inputFindPlate, inputFindPsw, inputFindPswRepeat);
    BIND_HANDLERS(bind, CallChangeToMain, OnClickBtnNew, OnClickBtnExist, OnClickFind, OnClickBtnChangeLanguage);
    BIND_HANDLERS(bind, OnClickQuit, OnClickBtnLogin, OnClickNewConfirm, OnClickRegisterOK, OnClickBtnFindOK);
}

void LoginUI::Start() {
    tfBtnChgLanguage->SetActive(TsPlat::IsIPhone() && TsPlat::GetLang() != Lang::CN);
    Show(tfMain);
}

void LoginUI::Show(Ref<Node> panel) {
    // A null panel matches none of the five, so Show(nullptr) hides them all.
    for (const auto& each : {tfMain, tfAccount, tfNewAcount, tfRegisterEnd, tfFindPWD}) each->SetActive(each == panel);
}

void LoginUI::OnClickBtnNew() {
    // OnClickNewConfirm asks for a checked toggle even while this row is hidden, so one must
    // already be on for the form to pass then.
    genderRow->SetActive(!BaseData::isIgnoreOnline);
    Show(tfNewAcount);
}

void LoginUI::OnClickBtnChangeLanguage() {
    if (TsPlat::IsIPhone()) Root::ChooseLanguage();
}

void LoginUI::OnClickQuit() {
    GameTool::Exit();
}

void LoginUI::OnClickBtnLogin() {
    // The checks run in this order and stop at the first that fails. TakeTurn comes after them, so
    // a mistyped form does not use up the 20 seconds.
    const bool valid = FormChecks::AccountName(inputAccount) &&
                       Require(!inputPWD->Text().empty(), LocalLang::INPUT_PSW) && GameTool::ValidPsw({inputPWD}) &&
                       GameTool::ValidAccount(false, {inputAccount});
    if (!valid) return;
    if (!TakeTurn(preLoginTime, SecondsBetweenLogins)) return NoticeUI::INote(LocalLang::LOGIN_ING);
    LoadMgr::i().LogIn(inputAccount->Text(), inputPWD->Text(), [](BaseDto& step) { Root::ReportStep(step); });
}

void LoginUI::OnClickNewConfirm() {
    const std::string nickName = inputNewNickName->Text();
    const bool valid = Require(!nickName.empty(), LocalLang::INPUT_NAME) && FormChecks::NoForbiddenWord(nickName) &&
                       Require(toggleNewMale->IsChecked() || toggleNewFemale->IsChecked(), LocalLang::SEL_GENDER);
    if (!valid) return;
    // With all panels hidden the form cannot be confirmed again while the request is out.
    // OnRegisterSuccessCallback brings up the next panel, whichever way the reply goes.
    Show(nullptr);
    LoadMgr::i().Register(CommonUtils::ReplaceWords(nickName),
                          toggleNewMale->IsChecked() ? UserConst::GENDER_MALE : UserConst::GENDER_FEMALE,
                          ReplyAs<LoginDto>(Callback(&LoginUI::OnRegisterSuccessCallback)));
}

// Gets refusals as well as successes. A refusal returns to the form, which this window has not
// cleared.
void LoginUI::OnRegisterSuccessCallback(LoginDto& dto) {
    if (!dto.IsSuccess()) {
        if (!LoginAction::ToldWhy(dto)) Refusals::Tell(dto);
        return Show(tfNewAcount);
    }
    lblPlateVal->SetText(std::to_string(dto.plate));
    ShowWelcomeGifts(dto.Recd().Table(MoneyConst::DATA));
    Show(tfRegisterEnd);
    // OnClickRegisterOK resumes the game, so the end panel must stay the way out of this pause.
    GameTool::Pause();
    UserMgr::i().SubmitUserInfo(E_SENCE::E_CREATE_ROLE);
}

/// Each gift with the amount that the server gave, where it says; the name alone where it does not.
void LoginUI::ShowWelcomeGifts(const JsonTable& money) {
    const auto show = [](const Ref<Label>& label, TextKey name, int amount) {
        label->SetText(amount > 0 ? LocalLang::PRIZE_COUNT(name, CommonUtils::MoneyText(amount)) : name());
    };
    show(lblGiftGold, LocalLang::GOLD, money.Int(MoneyConst::ADD_GAME_MONEY));
    show(lblGiftBones, LocalLang::BIND_BONE, money.Int(MoneyConst::ADD_BIND_MONEY));
}

void LoginUI::OnClickRegisterOK() {
    GC();
    GameTool::Resume();
    Root::ReportStep(*LoginStep());  // a step without a reply counts as done
}

bool LoginUI::CheckRecovery() {
    const std::string account = inputFindAccount->Text();
    // Either field is enough here, but an account that was typed must still pass ValidAccount
    // below: "abc" with a plate of six characters gets past this line and is then checked as an
    // account.
    const bool named = text::Length(account) >= ShortestName || text::Length(inputFindPlate->Text()) >= ShortestName;
    return Require(named, LocalLang::INPUT_ACCOUNT) &&
           FormChecks::BothPasswordsTyped(inputFindPsw, inputFindPswRepeat) &&
           FormChecks::PasswordsAgree(inputFindPsw, inputFindPswRepeat) &&
           (account.empty() || GameTool::ValidAccount(false, {inputFindAccount})) &&
           GameTool::ValidPsw({inputFindPsw, inputFindPswRepeat});
}

void LoginUI::OnClickBtnFindOK() {
    if (!CheckRecovery()) return;
    if (!TakeTurn(nowClickFindTime, SecondsBetweenRecoveries)) return NoticeUI::INote(LocalLang::SENDING);
    LoadMgr::i().FindPassword(inputFindAccount->Text(), inputFindPlate->Text(), inputFindPsw->Text(),
                              Callback(&LoginUI::FindPswFreshUI));
}

void LoginUI::FindPswFreshUI(BaseDto& dto) {
    TipMgr& tips = TipMgr::i();
    // Only a success leads back to the main panel, once confirmed. After a refusal the recovery
    // form stays up for another try.
    if (dto.IsSuccess()) return tips.Confirm(LocalLang::FIND_SUCCESS_HINT, Callback(&LoginUI::CallChangeToMain));
    switch (dto.retType) {
        case FindPwdConst::RET_TYPE_SEND_MAIL_FAIL: return tips.Alert(LocalLang::SEND_MAIL_FAIL);
        case FindPwdConst::RET_TYPE_FIND_LT_1MIN: return tips.Alert(LocalLang::FIND_PWD_FREQUENTLY);
        case FindPwdConst::RET_TYPE_FIND_CNT_MORE5: return tips.Alert(LocalLang::FIND_PWD_CNT_MORE5);
        default: return tips.Confirm(LocalLang::CANT_FIND_ACCOUNT, {});
    }
}

}  // namespace tamsel
