/*
 * Builds the JSON of the login and password recovery requests and carries out what the login
 * module's replies change. GetSendJSONObject chooses the fields by cmd; the reply then goes to
 * LoginAction, to DoSuccess or DoFail. Logging in and registering share LoginSuccess, which fills
 * UserMgr, opens the user's files and sets the cookies. Windows ask ToldWhy and SignInRefusal
 * afterwards to learn what is left for them to say.
 */
#include "account/login/LoginProtocol.h"

#include "account/login/AuthUI.h"
#include "account/login/LoadMgr.h"
#include "account/platform/ReyunTool.h"
#include "client/http/HTTPClientManager.h"
#include "common/Coding.h"
#include "game/Root.h"
#include "game/tool/Flow.h"
#include "lang/LocalLang.h"
#include "ui/Refusals.h"
#include "ui/TipMgr.h"
#include "world/platform/IPlatform.h"
#include "world/platform/TsPlat.h"
#include "world/user/LoadProgress.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using namespace LoginConst;

const TsCfgData& Config() {
    return TsCfgMgr::i().tsCfgData;
}

void AddDevice(JSONObject& json) {
    json.Add(BaseConst::MIEI, TsPlat::GetMIEI()).Add(BaseConst::PLAT, TsPlat::GetPlat());
}

// What logging in and registering have in common. The server under HTTP_URL depends on the
// command: loginServer here, findPwdServer for recovery and its address, payServer for the
// real-name check.
void AddLoginKeys(JSONObject& json) {
    AddDevice(json);
    json.Add("system_info", TsPlat::GetSystemInfo()).Add(BaseConst::HTTP_URL, Config().loginServer);
}

void AlertTooManyRegistrations() {
    const auto restart = [] { Root::Logout(false); };
    TipMgr::i().Alert(LocalLang::HINT, LocalLang::REGISTER_TOO_MORE, LocalLang::CONFIRM, restart, TipLevel::ERROR);
    GameTool::Pause();
}

}  // namespace

// Relies on cmd being set already. A command without a branch here gets a request with no fields
// of its own.
Ptr<JSONObject> LoginDto::GetSendJSONObject() {
    if (cmd == CMD_LOGIN) return LoginRequest();
    if (cmd == CMD_REGISTER) return RegisterRequest();
    if (cmd == CMD_BIND || cmd == CMD_BIND_PLAT)
        return Request({{USER_NAME, userName}, {PWD, pwd}, {FIND_PWD_EMAIL, email}});
    if (cmd == CMD_CHG_FIND_PWD_EMAIL)
        return Request({{FIND_PWD_EMAIL, email},
                        {BaseConst::MIEI, TsPlat::GetMIEI()},
                        {BaseConst::HTTP_URL, Config().findPwdServer}});
    if (cmd == CMD_AUTH)
        return Request({{BaseConst::HTTP_URL, Config().payServer}, {"name", name}, {"idCard", idCard}});
    return Request();
}

Ptr<JSONObject> LoginDto::LoginRequest() const {
    const auto json = Request({{USER_NAME, userName}, {PWD, pwd}});
    AddLoginKeys(*json);
    json->Add(BaseConst::VER, Config().intVer);
    // The channel's number is compared as text. "2100" adds STATE and "900" adds its own mark; any
    // other channel sends neither.
    if (TsPlat::GetPlat() == "2100") json->Add(STATE, 1);
    if (TsPlat::GetPlat() == "900") json->Add("huawei", 1);
    return json;
}

Ptr<JSONObject> LoginDto::RegisterRequest() const {
    // Account name and password go out empty, because the device stands for a new player until an
    // account is bound. The nickname is encoded here, so callers must pass it plain.
    const auto json = Request({{USER_NAME, ""},
                               {PWD, ""},
                               {BaseConst::NICK_NAME, CommonUtils::Base64Encode(nickName)},
                               {BaseConst::PETS_NAME, CommonUtils::Base64Encode(petsName)},
                               {UserConst::GENDER, sex},
                               {"pets_sex", petsSex},
                               {"type", petsType},
                               {BaseConst::PLAT_MIEI, ""}});
    AddLoginKeys(*json);
    json->Add("auto_register", 1);
    TsPlat::GetCurrentPlatform().AddPlatParam(*json);
    return json;
}

Ptr<JSONObject> FindPwdDto::GetSendJSONObject() {
    const auto json = Request({{BaseConst::HTTP_URL, Config().findPwdServer}});
    // CMD_FIND sends name, plate, password and device; CMD_CHG the same without the plate;
    // CMD_FIND_TRADE_PWD only password and device. Any other command sends just the server.
    const bool ofLogin = cmd == FindPwdConst::CMD_FIND || cmd == FindPwdConst::CMD_CHG;
    if (ofLogin) json->Add(FindPwdConst::USER_NAME, userName);
    if (cmd == FindPwdConst::CMD_FIND) json->Add(FindPwdConst::PLATE, plate);
    if (ofLogin || cmd == FindPwdConst::CMD_FIND_TRADE_PWD) AddDevice(json->Add(FindPwdConst::PWD, pwd));
    return json;
}

void LoginLogic::BindAccount(const Ptr<BaseDto>& dto) {
    Send(dto, LoadMgr::IsBindingChannel() ? CMD_BIND_PLAT : CMD_BIND);
}

// ReyunTool is told after LoginSuccess, since the user id it reports is set there. Binding has no
// branch: the callback set in LoadMgr::BindAccount stores the account.
void LoginAction::DoSuccess(BaseDto& dto) {
    if (dto.cmd == CMD_LOGIN) {
        LoginSuccess(dto.ParseDto<LoginDto>());
        ReyunTool::Login(UserMgr::i().strMyUserId());
    } else if (dto.cmd == CMD_REGISTER) {
        // A registration logs the player in too. The step is set before LoginSuccess, which can
        // return early without reaching its own assignment.
        dto.uiCallbackParam = LoadProgress::LOGIN;
        LoginSuccess(dto.ParseDto<LoginDto>());
        ReyunTool::Register(UserMgr::i().strMyUserId());
    } else if (dto.cmd == CMD_CHG_FIND_PWD_EMAIL) {
        TipMgr::i().Alert(LocalLang::CHG_EMAIL_SUCCESS);
    } else if (dto.cmd == CMD_AUTH) {
        Client().DispatchToMainThread(AuthUI::Passed);
    }
}

// The order matters: the user id comes first because the files are opened for it, and
// continueLoginDays is stored before LoggedIn fires because listeners may read it from UserMgr.
void LoginAction::LoginSuccess(LoginDto& dto) {
    const JsonTable login = dto.Recd().Table(DATA);
    UserMgr& users = UserMgr::i();
    users.SetMyUserId(login.Int(BaseConst::USER_ID));
    users.SetCurVisitUserId(users.MyUserId());
    Root::InitFiles(users.MyUserId());
    users.continueLoginDays = login.Int(CONTINUE_LOGIN_DAYS);
    LoggedIn();
    SetCookies(login);

    const DateTime loginTime = login.Date(LAST_LOGIN_TIME);
    // Only a strictly older time stops here: with 10:05 stored, a reply of 10:03 is dropped and
    // another of 10:05 goes on.
    if (loginTime < users.lastLoginTime) return;  // overtaken by the reply to a later attempt
    users.lastLoginTime = loginTime;
    // Without a previous time in the reply, this login's own time serves as one.
    users.preLoginTime = login.Get(PRE_LOGIN_TIME, loginTime);
    users.loginRand = login.Int(LOGIN_RAND);
    dto.uiCallbackParam = LoadProgress::LOGIN;
    if (IPlatform& channel = TsPlat::GetCurrentPlatform(); channel.PlatLogin()) {
        channel.DoProcessServer(dto);
    } else {
        dto.plate = dto.Recd().Int(UserConst::PLATE);
        // After a registration both are empty, as LoadMgr::Register fills neither, so the device
        // goes on standing for the account.
        LoadMgr::i().SaveAccount(dto.userName, dto.pwd);
    }
    // The current value is the fallback, so a reply that lacks a count leaves it unchanged.
    BaseData::ipLoginDays = dto.Recd().Int("iplogindays", BaseData::ipLoginDays);
    BaseData::ipLoginCnt = dto.Recd().Int("iplogincnt", BaseData::ipLoginCnt);
}

void LoginAction::SetCookies(const JsonTable& login) {
    HTTPClientManager& http = *Client().httpManager;
    http.SetCookieVal(CookieConst::USER_ID, login.Text(BaseConst::USER_ID));
    http.SetCookieVal(CookieConst::LOGIN_RAND, login.Text(LOGIN_RAND));
    http.SetCookieVal(CookieConst::VER, std::to_string(Config().intVer));
}

void LoginAction::DoFail(BaseDto& dto) {
    AbstractBaseAction::DoFail(dto);
    if (dto.cmd == CMD_AUTH) Client().DispatchToMainThread(AuthUI::Refused);
    if (dto.cmd == CMD_AUTH || dto.cmd == CMD_BIND_PLAT) return;
    // The two alerts that also pause the game are handed to the main thread; the others are raised
    // directly.
    switch (dto.retType) {
        case RET_TYPE_NO_EXIST:
        case RET_TYPE_USER_NAME_PWD_ERROR: dto.uiCallbackParam = LoadProgress::LOGIN; break;
        // std::bind keeps its own Ptr to the reply's JSON, so the JSON is still there when the
        // main thread gets to the alert.
        case RET_TYPE_SYSTEM_BLOCK: Client().DispatchToMainThread(std::bind(AlertSystemLock, dto.resposeJSON)); break;
        case RET_TYPE_REGISTER_TOO_MORE: Client().DispatchToMainThread(AlertTooManyRegistrations); break;
        case RET_TYPE_INVALID_EMAIL: TipMgr::i().Alert(LocalLang::INVALID_EMAIL); break;
        case RET_TYPE_BINDED: TipMgr::i().Alert(LocalLang::BINDED); break;
        case RET_TYPE_NOT_BIND: TipMgr::i().Alert(LocalLang::NOT_BIND); break;
        case Refusals::DirtyWord: TipMgr::i().Alert(LocalLang::DIRTY_WORD); break;
    }
}

bool LoginAction::ToldWhy(const BaseDto& reply) {
    // These are the codes for which DoFail's switch raises an alert. A code added to one belongs
    // in the other too, or the player reads a reason twice or not at all.
    return Refusals::RefusedFor(reply, {RET_TYPE_SYSTEM_BLOCK, RET_TYPE_REGISTER_TOO_MORE, RET_TYPE_INVALID_EMAIL,
                                        RET_TYPE_BINDED, RET_TYPE_NOT_BIND, Refusals::DirtyWord});
}

std::string LoginAction::SignInRefusal(const BaseDto& reply) {
    switch (reply.retType) {
        case RET_TYPE_NO_EXIST: return LocalLang::LOGIN_NO_ACCOUNT;
        case RET_TYPE_USER_NAME_PWD_ERROR: return LocalLang::LOGIN_WRONG_PSW;
        default: return LocalLang::LOGIN_FAIL;
    }
}

void LoginAction::AlertSystemLock(const Ptr<JSONObject>& reply) {
    // Forgotten before the alert is shown, so the stored account is gone even if the player kills
    // the game without confirming.
    LoadMgr::i().ClearAccount();
    const std::string reason = reply->Recd().Base64Text(STATE_CONTENT);
    TipMgr::i().Alert(LocalLang::HINT, reason.empty() ? LocalLang::ACCOUNT_ANOMALY() : reason, LocalLang::CONFIRM,
                      GameTool::Exit, TipLevel::ERROR);
    GameTool::Pause();
}

}  // namespace tamsel
