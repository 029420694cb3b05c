// The root object. It owns the client and the interface, runs the slow timers, and survives every scene but a logout.
#pragma once

#include <memory>
#include <optional>

#include "ui/TsBaseUI.h"
#include "world/platform/TsPlat.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace tamsel {

class ImmortalObjects;
class TsClient;
class UIParent;

class Global final : public TsBaseUI {
public:
    /// Null before the start and during a logout.
    static Ref<Global> i() { return instance; }

    Global();
    ~Global() override;
    void Bind(Binder& bind) override;

    /// Logs out: everything is torn down, and the game starts afresh.
    void GC() override;
    void Exit();

    /// The folder under xml/lan/ that the worded tables come from.
    static std::string LangFolder();
    /// Reads the configuration and the texts; ParseXML then reads all tables too.
    static void ParsePreXML();
    static void ParseXML();
    /// Sets the device's folders from the configuration, and registers the file of the remembered account.
    static void InitFolders();

    /// Silences the game and has the speech recogniser listen.
    void CallFlyOpen(const std::string& savePath);
    void CloseAudio();
    /// `Global::i()->StartRoutine(Global::i()->RecoverMusic())` brings the sound back after half a second.
    Routine RecoverMusic();
    /// Sets the two sound switches from the preferences.
    void InitAudioFactory();

    void LastLocationCall(const LocationInfo& info);
    /// For developers: connects to a room server on this machine.
    void TestSocket();

    // Messages of the native layer.
    void NativeCallBack(const std::string& text);
    void PayCompleted(const std::string& text);
    void PayCancel(const std::string& text);

    Ref<ImmortalObjects> immortal;
    Ref<UIParent> uiParent;
    LocationInfo locationInfo;
    Ptr<Material> expireMat;  ///< For decorations that have run out.
    Ptr<Texture> picBlcakTt;  ///< One black pixel.
    int leftMoveX = 0;        ///< How far panels at the left edge keep clear of a notch.
    bool focus = true;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    void InitSystem();
    void InitConfiguration();
    void StartLogFile();

    void PingPong1Min();
    void FixedNetUpdate();
    void FreshOnlinePackageTime();
    void OnBackKey();
    void CheckPetArrows();

    static inline Ref<Global> instance;

    std::unique_ptr<TsClient> client;
    std::optional<LogSink> formerLogSink;
    std::int64_t pingPongCnt = 0;
    double preTime = 0;
    int camCheckCnt = 0;
};

}  // namespace tamsel
