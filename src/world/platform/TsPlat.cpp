// The facts and the folders. The calls are in TsPlatCalls.cpp.
#include "world/platform/TsPlat.h"

#include "common/Constants.h"
#include "common/DebugTool.h"
#include "common/Guards.h"
#include "common/Text.h"
#include "engine/device/Device.h"
#include "world/platform/NativeConst.h"

namespace tamsel {
namespace {

constexpr char DefaultPlatCode[] = "400";

// Answers of the native layer, kept so that it need not be asked each time. Empty means that there
// is no answer yet.
std::string miei, hasSDCardStr;

const TsCfgData& Cfg() {
    return TsCfgMgr::i().tsCfgData;
}

/// Each edition of each game has a folder of its own.
std::string EditionFolder() {
    // Language "cn" and game 3 give "cn/3/"; the closing slash keeps the rule that each folder
    // ends in one.
    return fmt::format("{}/{}/", Cfg().language, Cfg().gameId);
}

/// What an iPhone's "Documents" and "Library" lie in.
std::string IPhoneHome() {
    const std::string data = Device::DataFolder().string() + "/";
    // For "/a/Documents/" the match is at 2, which leaves "/a". The slash added above lets the
    // folder match even as the last part. Without a match rfind gives npos, and the minimum then
    // cuts off just that slash.
    return data.substr(0, std::min(data.rfind("/Documents/"), data.size() - 1));
}

void SetFolders() {
    const std::string data = Device::DataFolder().string() + "/";
    // The Android layout comes first and also serves the desktop and the web player; the branches
    // below replace what differs.
    TsPlat::rwPath = data + Cfg().nativeSaveFolder + "/";
    TsPlat::ablumPath = data;
    TsPlat::ablumSavePath = data + Constants::ALBUM_PATH_ANDROID;
    TsPlat::assetPrefix = "android";
    if (TsPlat::IsIPhone()) {
        TsPlat::rwPath = IPhoneHome() + "/Library/Caches/" + Cfg().nativeSaveFolder + "/";
        TsPlat::ablumSavePath = "/var/mobile/Media/Photos/Thumbs/";
        TsPlat::assetPrefix = "iPhone";
    } else if (TsPlat::IsEditor()) {
        // rwPath has no edition folder yet at this point, so the editor's album lies outside it.
        TsPlat::ablumSavePath = TsPlat::rwPath + Constants::ALBUM_PATH_WINDOWEDITOR;
        TsPlat::assetPrefix = "editor";
    }
    // Has to follow the branches: the iPhone's assigns rwPath anew and would drop the edition
    // folder.
    TsPlat::rwPath += EditionFolder();
    TsPlat::rwLogPath = TsPlat::rwPath;
}

bool PlatIsBetween(std::string_view first, std::string_view last) {
    const std::string plat = TsPlat::GetPlat();
    // Digit texts of equal length compare like numbers. Without the length check "6021" would lie
    // between "602" and "605". Both bounds must have the same length.
    return plat.size() == first.size() && plat >= first && plat <= last;
}

}  // namespace

void TsPlat::Init() {
    // Emptied so that a repeated Init makes the next reader ask the native layer again.
    miei.clear();
    hasSDCardStr.clear();
    SetFolders();
    DebugTool::Log("[TsPlat.Init] rwPath = {}", rwPath);
    SendInit();
}

void TsPlat::ResetFileFolder(std::string_view path) {
    if (!IsIPhone()) return;
    // The path is joined as it stands, so it must end in a slash. If ConfinedPath returns no
    // folder, both paths stay as they were.
    if (const auto folder = ConfinedPath(IPhoneHome() + "/", std::string(path) + EditionFolder()))
        rwLogPath = rwPath = *folder;
}

std::string TsPlat::GetPlat() {
    return Cfg().strPlatCode.empty() ? DefaultPlatCode : Cfg().strPlatCode;
}

bool TsPlat::IsWebFacebook() {
    return PlatIsBetween("602", "605");
}

bool TsPlat::isGGMarket() {
    return PlatIsBetween("500", "506");
}

bool TsPlat::IsNotLoadBones(int bone) {
    return bone != Cfg().intBoneSub;
}

int TsPlat::GameId() {
    return Cfg().gameId;
}

const std::string& TsPlat::cashTag() {
    return Cfg().cashTag;
}

Lang TsPlat::GetLang() {
    return Cfg().lang;
}

Lang TsPlat::GetSysLang() {
    const std::string language = Device::Language();
    // Must come before the test for "zh", which would take these two as CN.
    if (language == "zh_TW" || language == "zh_HK") return Lang::TW;
    if (language.starts_with("zh")) return Lang::CN;
    if (language.starts_with("ja")) return Lang::JP;
    return language.starts_with("ko") ? Lang::KR : Lang::US;
}

std::string TsPlat::GetNowLang() {
    if (std::string chosen = Device::Prefs().GetString(SYS_LAN_INITED); !chosen.empty()) return chosen;
    switch (GetSysLang()) {
        case Lang::CN: return "cn";
        case Lang::TW: return "tw";
        case Lang::JP: return "jp";
        case Lang::KR: return "kr";
        default: return "us";
    }
}

std::string TsPlat::GetSysLanguage() {
    try {
        return CallNativeJSONRet(NativeConst::METHOD_GET_SYS_LANGUAGE, {}, NativeConst::SYSTEM_LANGUAGE);
    } catch (const std::exception& error) {
        DebugTool::LogException(error);
        return "zh_CN";
    }
}

bool TsPlat::IsIPhoneX() {
    const std::string model = GetDeviceModel();
    return text::Contains(model, "iPhone10") || text::Contains(model, "iPhone 10");
}

std::string TsPlat::GetMIEI() {
    if (!miei.empty()) return miei;
    const std::string unique = Device::Id();
    std::string native = unique;  // accounts were made under the doubled id, so a failing call must keep giving it
    try {
        native = CallNativeJSONRet(NativeConst::METHOD_GET_MIEI, {}, "miei");
    } catch (const std::exception& error) {
        DebugTool::LogError("[TsPlat.GetMIEI] exception : {}", error.what());
    }
    // With the native answer "A" and the device id "U" the result is "A_U"; a call that throws
    // gives "U_U", and an empty answer gives "U". It is kept until the next Init.
    return miei = native.empty() ? unique : native + "_" + unique;
}

bool TsPlat::HasSDCard() {
    // An empty answer is not remembered, so the next call asks again. An exception from the native
    // call reaches the caller.
    if (hasSDCardStr.empty())
        hasSDCardStr = CallNativeJSONRet(NativeConst::METHOD_HAS_SDCARD, {}, NativeConst::HAS_SDCARD);
    return hasSDCardStr == NativeConst::HAS_SDCARD_TRUE;
}

std::string TsPlat::GetSystemInfo() {
    const DeviceFacts facts = Device::Facts();
    return fmt::format(
        "deviceModel : {}, deviceName : {}, deviceType : {}, operatingSystem : {}, systemMemorySize : {}", facts.model,
        facts.name, facts.type, facts.operatingSystem, facts.memoryMegabytes);
}

std::string TsPlat::GetDeviceModel() {
    return Device::Facts().model;
}

std::string TsPlat::GetDeviceName() {
    return Device::Facts().name;
}

std::string TsPlat::GetDeviceType() {
    return Device::Facts().type;
}

std::string TsPlat::GetOperatingSystem() {
    return Device::Facts().operatingSystem;
}

int TsPlat::GetSystemMemorySize() {
    return Device::Facts().memoryMegabytes;
}

void TsPlat::GetLastLocation(const LastLocationCallbackDelegate& callback) {
    // Runs before this function returns; an empty callback would throw std::bad_function_call.
    callback(LocationInfo());  // the engine has no location service
}

void TsPlat::OpenMarket(std::string_view url) {
    if (!url.empty()) Device::OpenLink(url);
}

}  // namespace tamsel
