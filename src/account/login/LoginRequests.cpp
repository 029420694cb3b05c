// The login windows' requests: each built and sent here, and what a reply changes on the device settled here.
#include "account/login/LoadMgr.h"
#include "account/login/LoginProtocol.h"
#include "common/CommonUtils.h"
#include "game/Hud.h"
#include "lang/LocalLang.h"
#include "ui/NoticeUI.h"
#include "world/user/LoadProgress.h"

namespace tamsel {
namespace {

LoginLogic& Logic() {
    return GetLogic<LoginLogic>();
}

// Prepares a request of the given type with the window's callback attached; the caller fills in
// the fields and sends it. `shown` may be empty, as in Authenticate.
template <class Dto = LoginDto>
Ptr<Dto> Request(ParamDtoDelegate shown) {
    const auto dto = GetDto<Dto>();
    dto->uiCallback = std::move(shown);
    return dto;
}

}  // namespace

void LoadMgr::LogIn(const std::string& userName, const std::string& pwd, ParamDtoDelegate shown) {
    const auto dto = Request(std::move(shown));
    // Set before sending, so the step is there even for a refusal code that DoFail does not mark
    // with it.
    dto->uiCallbackParam = LoadProgress::LOGIN;
    dto->userName = userName;
    dto->pwd = pwd;
    Logic().Login(dto);
}

void LoadMgr::Register(const std::string& nickName, int sex, ParamDtoDelegate shown) {
    const auto dto = Request(std::move(shown));
    // Passed on plain, since RegisterRequest does the Base64 encoding. The account name and
    // password stay empty.
    dto->nickName = nickName;
    dto->sex = sex;
    Logic().Register(dto);
}

void LoadMgr::FindPassword(const std::string& userName, const std::string& plate, const std::string& pwd,
                           ParamDtoDelegate shown) {
    const auto dto = Request<FindPwdDto>(std::move(shown));
    dto->userName = userName;
    dto->plate = plate;
    dto->pwd = pwd;
    // Plate and new password travel in this one request; no separate CMD_CHG follows it from here.
    Logic().FindPwdFind(dto);
}

void LoadMgr::BindAccount(const std::string& userName, const std::string& pwd, const std::string& email,
                          ParamDtoDelegate shown) {
    const auto dto = Request(std::move(shown));
    dto->userName = userName;
    dto->pwd = pwd;
    dto->email = email;
    // From now on the device alone logs nobody in, even if the window has been closed.
    dto->netResponseCallback = [](BaseDto& reply) {
        // A refusal must leave the stored account as it is, or the next start would try a name
        // that the server never bound.
        if (!reply.IsSuccess()) return;
        // The account is read from the reply's own dto and the lambda captures nothing, so it
        // needs neither the window nor its text fields.
        const auto& bound = reply.ParseDto<LoginDto>();
        LoadMgr::i().SaveBoundAccount(bound.userName, bound.pwd);
        NoticeUI::INote(LocalLang::BIND_SUC);
        Hud::HideBindButton();
    };
    Logic().BindAccount(dto);
}

void LoadMgr::ChangeRecoveryEmail(const std::string& email, ParamDtoDelegate shown) {
    const auto dto = Request(std::move(shown));
    dto->email = email;
    Logic().ChgFindPwdEmail(dto);
}

void LoadMgr::Authenticate(const std::string& name, const std::string& idCard) {
    // No callback is attached: the verdict reaches the form through LoginAction, which calls
    // AuthUI::Passed or AuthUI::Refused.
    const auto dto = Request({});
    // Encoded here because GetSendJSONObject puts the name into the request as it stands; encoding
    // it there as well would do it twice. The card's number goes out as typed.
    dto->name = CommonUtils::Base64Encode(name);
    dto->idCard = idCard;
    Logic().Auth(dto);
}

}  // namespace tamsel
