// The title screen. It walks the steps of the start-up, shows how far they are, and then enters the game.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "common/Hook.h"
#include "engine/device/Files.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"
#include "world/user/LoadProgress.h"

namespace tamsel {

class LoadUI final : public TsWindow<LoadUI, UILayerDef::TopLayer> {
public:
    /// Set before a logout that is to lead to another account.
    static inline bool isSwitchAccount = false;
    /// The player's record has arrived; the bag is next.
    static inline Hook<void()> UserLoaded;
    /// Why the data folder could not be opened, if it could not: the window then says so and goes no further.
    static inline std::optional<engine::FileError> dataFolderTrouble;
    /// Set by the program while the data folder is not open: tries again, and sets or clears `dataFolderTrouble`.
    static inline std::function<void()> reopenDataFolder;
    /// Why the world's own file could not be opened, if it could not: the window then offers a way on.
    struct WorldTrouble {
        enum Kind { Damaged, Newer, InUse } kind;
        std::filesystem::path
            file;              ///< where a damaged or newer file was put aside in the data folder, or the file in use
        bool hasCopy = false;  ///< whether a copy from a clean start is there to go back to
    };
    static inline std::optional<WorldTrouble> worldTrouble;
    /// Set by the program with `worldTrouble`: starts the world again, from its newest copy if asked, and sets or
    /// clears `worldTrouble`.
    static inline std::function<void(bool fromCopy)> mendWorld;

    /// What plays while it is open.
    static constexpr std::string_view Music = "Audio/Music/loading";

    /// Starts decoding the window's pictures, models and music on other threads, so that the first frame shows it
    /// sooner.
    static void ReadAhead();
    /// A call-back that hands a request to FreshUI, if the window is open by then.
    static void Report(BaseDto& dto);
    /// What to tell the player when a step fails: what is wrong with the game's files, or else with the connection.
    static std::string FailureText(const std::optional<engine::FileError>& fileTrouble);
    /// A file of the game's own stopped the handling of a reply: the step that waits for one fails with it, so that
    /// the player is told what to mend and can try again.
    void FailOn(const engine::FileError& error);

    void Bind(Binder& bind) override;
    /// Takes the request of a step, with a LoadProgress as its parameter, and begins the next step.
    void FreshUI(BaseDto& dto) override;
    void FreshLanguage() override;

    void SendHandShake();
    void GetUserData();
    /// Logs in with the "user_name" and "pwd" that the channel has answered.
    void CallBackPlatLogin(BaseDto& dto);

private:
    void Awake() override;
    void Update() override;
    /// Hidden while a sign-in or sign-up form is open.
    void ShowTrack();
    void OnClickPlatLogin();
    void SayDataFolderTrouble();
    void RetryDataFolder();
    void SayWorldTrouble();
    void MendWorld(bool fromCopy);
    /// Asks for the language where the device wants that first, else shakes hands with the server.
    void BeginStart();
    /// Sends the interface's atlas to the driver while this window shows, so that its pixels can go.
    static void SendAtlasAhead();

    /// Sends the request of a step and waits for it.
    void Begin(LoadProgress step);
    void Send(LoadProgress step);
    void Advance();
    void Complete(LoadProgress step, BaseDto& dto);
    void OnFailed(BaseDto& dto);
    void OnLogin(BaseDto& dto);
    void OnUserLoaded();
    void OnBagLoaded();
    void HandOverLogin(BaseDto& dto);
    void StartPlatLogin();
    void SwitchPlatAccount(BaseDto& dto);

    void MoveBar();
    void WatchForStall();
    bool WaitsForPlayer() const;

    float loadPer = 1, maxLoadedPer = 0;
    size_t loadStep = 0;
    /// A completion of any other step is a late reply to a request that was tried again.
    std::optional<LoadProgress> awaited;
    bool waitsForChannel = false, stepFailed = false;
    /// What stopped the step, when it was one of the game's own files.
    std::optional<engine::FileError> fileTrouble;
    float waitedSeconds = 0;

    std::vector<std::string> tts;  ///< The backdrops for "cn", "tw", "jp", "kr" and any other language.
    Ref<Picture> uittBg;
    Ref<Sprite> loadProgressBg;
    Ref<Button> btnPlatLogin;
    Ref<Label> lab, lblTips, lblHealthTip;
};

}  // namespace tamsel
