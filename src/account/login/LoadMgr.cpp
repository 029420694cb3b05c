#include "account/login/LoadMgr.h"

#include "account/login/LoginConst.h"
#include "client/resource/EngineTools.h"
#include "common/DebugTool.h"
#include "common/FileMgr.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "world/platform/IPlatform.h"
#include "world/platform/TsPlat.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using FileConst::KEY_ACCOUNT;

/// From this many days in a row on, a channel's player is invited to bind.
constexpr int DaysUntilInvited = 4;

/// Without room for the key the password is not remembered, and the player types it at the next start.
std::string Seal(const std::string& pwd) try {
    return pwd.empty() ? "" : Device::Keys().Protect(pwd);
} catch (const FileError& error) {
    DebugTool::LogWarning("[LoadMgr.Seal] {}", error.what());
    return "";
}

/// Earlier versions stored the password as it was.
std::string Unseal(const std::string& stored) {
    return KeyStore::IsProtected(stored) ? Device::Keys().Unprotect(stored).value_or("") : stored;
}

}  // namespace

void LoadMgr::TryGetAccount(std::string& userName, std::string& pwd) const {
    userName = FileMgr::i().GetVal<std::string>(KEY_ACCOUNT, LoginConst::USER_NAME);
    pwd = Unseal(FileMgr::i().GetVal<std::string>(KEY_ACCOUNT, LoginConst::PWD));
}

void LoadMgr::SaveAccount(const std::string& userName, const std::string& pwd) {
    FileMgr::i().AddVal(KEY_ACCOUNT, LoginConst::USER_NAME, userName);
    FileMgr::i().AddVal(KEY_ACCOUNT, LoginConst::PWD, Seal(pwd));
}

void LoadMgr::SaveBoundAccount(const std::string& userName, const std::string& pwd) {
    EngineTools::SetPrefsStr(PrefsAccount, userName);
    EngineTools::SetPrefsStr(PrefsPassword, Seal(pwd));
    SaveAccount(userName, pwd);
}

void LoadMgr::ClearAccount() {
    FileMgr::i().Clear(KEY_ACCOUNT);
}

bool LoadMgr::bIsHaveBind() const {
    if (TsPlat::GetCurrentPlatform().PlatLogin())
        return !IsBindingChannel() || !BaseData::IsPlatOpenBind() || UserMgr::i().continueLoginDays < DaysUntilInvited;
    std::string userName, pwd;
    TryGetAccount(userName, pwd);
    return !userName.empty() || !pwd.empty();
}

bool LoadMgr::IsBindingChannel() {
    const std::string plat = TsPlat::GetPlat();
    return plat == "700" || plat == "800" || plat == "900" || plat == "1600" || plat == "2100";
}

}  // namespace tamsel
