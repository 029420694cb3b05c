// The bridge to the device: facts about it, the game's folders on it, and JSON calls into its native layer.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/Engine.h"
#include "common/Hook.h"
#include "common/TsCfgMgr.h"

namespace tamsel {

class IPlatform;
class JSONObject;
class NativeDto;

enum class BuildKind { Desktop, Android, IPhone, Editor, WebPlayer };

/// A reading of the device's position; all zero where it is not known.
struct LocationInfo {
    float latitude = 0, longitude = 0, altitude = 0;
    float horizontalAccuracy = 0, verticalAccuracy = 0;
    double timestamp = 0;
};

/// Lives for the whole run. Main thread only.
///
///     auto dto = New<NativeDto>();
///     dto->filePath = path;
///     dto->uiCallback = Callback(&UserInfoUI::OnPhoto);   // runs when the native layer answers
///     TsPlat::CallNativeJSON(NativeConst::METHOD_GET_PHOTO, dto);
class TsPlat {
public:
    using LastLocationCallbackDelegate = std::function<void(const LocationInfo&)>;

    /// The preference that holds the language which the player chose.
    static constexpr char SYS_LAN_INITED[] = "sys_lan_inited";

    /// Greets the native layer and sets the folders from the configuration. It may run again.
    static void Init();
    /// On an iPhone, moves `rwPath` to the folder that the server names.
    static void ResetFileFolder(std::string_view path);

    // The channel.

    static std::string GetPlat();
    /// Throws if the channel has no adapter, which the root object finds out at start.
    static IPlatform& GetCurrentPlatform();
    /// The adapter that serves a channel code, or null for a code without one.
    static inline Hook<Ref<IPlatform>(const std::string& code)> FindPlatform;
    static bool IsWebFacebook();
    static bool isGGMarket();
    static bool CanGetFreeBone() { return false; }
    static bool IsNotLoadBones(int bone);
    static bool IsNotLoadMgr(std::string_view val) { return val != GetPlat(); }
    static int GameId();
    static const std::string& cashTag();

    // Languages.

    /// The edition's.
    static Lang GetLang();
    /// The device's: CN, TW, JP, KR, or US for any other.
    static Lang GetSysLang();
    /// The player's choice, or else the device's: "cn", "tw", "jp", "kr" or "us".
    static std::string GetNowLang();
    /// The native layer's code, such as "zh_CN".
    static std::string GetSysLanguage();

    // The device.

    static bool IsAndroid() { return buildKind == BuildKind::Android; }
    static bool IsIPhone() { return buildKind == BuildKind::IPhone; }
    static bool IsEditor() { return buildKind == BuildKind::Editor; }
    static bool IsWebPlayer() { return buildKind == BuildKind::WebPlayer; }
    static bool IsIPhoneX();
    /// The device's id, which stands for the account until one is bound.
    static std::string GetMIEI();
    static bool HasSDCard();
    static std::string GetSystemInfo();
    static std::string GetDeviceModel();
    static std::string GetDeviceName();
    static std::string GetDeviceType();
    static std::string GetOperatingSystem();
    static int GetSystemMemorySize();
    static void GetLastLocation(const LastLocationCallbackDelegate& callback);
    /// Opens an http(s) address in the browser.
    static void OpenMarket(std::string_view url);

    // Native calls.

    /// The answer comes later, through the channel's adapter, to the record's call-backs. A second call of a method
    /// replaces the first one's record.
    static void CallNativeJSON(std::string_view realMethod, Ptr<NativeDto> dto = {});
    /// Answers at once. Without a native layer the object is empty.
    static Ptr<JSONObject> CallNativeJSONRet(std::string_view realMethod, Ptr<NativeDto> dto = {});
    /// The same, for one text of the answer.
    static std::string CallNativeJSONRet(std::string_view realMethod, Ptr<NativeDto> dto, std::string_view key);
    /// Calls the speech recogniser with a new `curFlyRequestStamp`.
    static void CallFlyTeckNative(std::string_view realMethod, std::string savePath = {});
    /// The record that waits for this method's answer, or null.
    static Ptr<NativeDto> GetPlatDto(const std::string& method);
    static void RemovePlatDto(const std::string& method);

    static inline BuildKind buildKind = BuildKind::Desktop;

    // Folders, each ending in "/"; empty before Init.
    static inline std::string rwPath;  ///< Holds every local file of the game.
    static inline std::string rwLogPath;
    static inline std::string ablumPath;      ///< Screenshots are written here...
    static inline std::string ablumSavePath;  ///< ...and copied here for the player to keep.
    static inline std::string assetPrefix;    ///< The platform's folder on the download server.

    /// Only a speech result that carries this stamp is the latest request's.
    static inline std::string curFlyRequestStamp;

private:
    static void SendInit();
};

}  // namespace tamsel
