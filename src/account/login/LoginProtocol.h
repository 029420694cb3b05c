// The "login" and "find" modules: logging in, registering, binding an account and recovering its password.
#pragma once

#include "account/login/LoginConst.h"
#include "client/Protocol.h"

namespace tamsel {

class LoginDto final : public BaseDto {
public:
    Ptr<JSONObject> GetSendJSONObject() override;

    std::string userName, pwd;  ///< Both are empty while the device stands for the account.
    std::string email;

    // A new player. The first pet is chosen later, so no screen fills its three fields.
    std::string nickName, petsName;
    int sex = 0, petsSex = 0, petsType = 0;
    int plate = 0;  ///< From the reply.

    // The real-name check.
    std::string name;  ///< In Base64 already.
    std::string idCard;

private:
    Ptr<JSONObject> LoginRequest() const;
    Ptr<JSONObject> RegisterRequest() const;
};

class FindPwdDto final : public BaseDto {
public:
    FindPwdDto() { msg = FindPwdConst::MSG_VAL; }
    Ptr<JSONObject> GetSendJSONObject() override;

    std::string userName, plate;
    std::string pwd;  ///< The new one.
};

class LoginLogic final : public ABaseLogic {
public:
    void Login(const Ptr<BaseDto>& dto) { Send(dto, LoginConst::CMD_LOGIN); }
    void Register(const Ptr<BaseDto>& dto) { Send(dto, LoginConst::CMD_REGISTER); }
    void Bind(const Ptr<BaseDto>& dto) { Send(dto, LoginConst::CMD_BIND); }
    /// Binds by the command that the channel uses.
    void BindAccount(const Ptr<BaseDto>& dto);
    void ChgFindPwdEmail(const Ptr<BaseDto>& dto) { Send(dto, LoginConst::CMD_CHG_FIND_PWD_EMAIL); }
    void Auth(const Ptr<BaseDto>& dto) { Send(dto, LoginConst::CMD_AUTH); }
    void FindPwdFind(const Ptr<BaseDto>& dto) { SendHTTPRequest(dto, FindPwdConst::MSG_VAL, FindPwdConst::CMD_FIND); }
    void FindPwdChg(const Ptr<BaseDto>& dto) { SendHTTPRequest(dto, FindPwdConst::MSG_VAL, FindPwdConst::CMD_CHG); }

private:
    void Send(const Ptr<BaseDto>& dto, const char* cmd) { SendHTTPRequest(dto, LoginConst::MSG_VAL, cmd); }
};

class LoginAction final : public AbstractBaseAction {
public:
    /// Tells the player that the account is blocked, forgets it, and quits.
    static void AlertSystemLock(const Ptr<JSONObject>& reply);
    /// The refusal is one whose reason this Action has told the player.
    static bool ToldWhy(const BaseDto& reply);
    /// What a player who typed an account and password reads when the server refuses them: why, where it says.
    static std::string SignInRefusal(const BaseDto& reply);

    /// The player has logged in; `UserMgr` knows on how many days in a row.
    static inline Event<> LoggedIn;

private:
    void DoSuccess(BaseDto& dto) override;
    void DoFail(BaseDto& dto) override;

    void LoginSuccess(LoginDto& dto);
    void SetCookies(const JsonTable& login);
};

/// The window that asked shows every answer.
class FindPwdAction final : public AbstractBaseAction {};

}  // namespace tamsel
