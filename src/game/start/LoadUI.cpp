#include "game/start/LoadUI.h"

#include <array>

#include "account/login/AuthUI.h"
#include "account/login/LoginProtocol.h"
#include "account/login/LoginUI.h"
#include "account/platform/PlatTools.h"
#include "client/Protocol.h"
#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "engine/audio/AudioClip.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/platform/Window.h"
#include "engine/render/Texture.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Template.h"
#include "engine/text/Font.h"
#include "game/GlobalParameters.h"
#include "game/start/Global.h"
#include "game/start/LanguageUI.h"
#include "game/start/StartMgr.h"
#include "hud/MainUI.h"
#include "hud/MenuUI.h"
#include "ui/UIConst.h"
#include "ui/WindowKit.h"
#include "world/platform/IPlatform.h"
#include "world/platform/NativeConst.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using enum LoadProgress;

constexpr float loadAllPer = 1000;
constexpr std::array<float, 9> loadStepPerArr = {10, 100, 300, 400, 500, 700, 800, 900, 1000};

/// When the interface's atlas goes to the driver: once this window has been drawn and the atlas, read from then on,
/// has had time to decode, so that the window's frames do not wait for it.
constexpr float AtlasAheadSeconds = 0.3f;

/// How long a step may be silent before the player is asked. It leaves room for the client's own second attempt.
constexpr float PatienceSeconds = 75;

std::string HealthAdvisory() {
    const TsCfgData& cfg = TsCfgMgr::i().tsCfgData;
    if (cfg.lang != Lang::CN) return {};
    return text::Trim(
        fmt::format("抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防上当受骗。\n"
                    "适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健康生活。\n{}  {}",
                    cfg.GetCfgVal("filing_number"), cfg.GetCfgVal("filing_holder")));
}

}  // namespace

REGISTER_COMPONENT(LoadUI);

void LoadUI::Bind(Binder& bind) {
    BIND_PROPERTIES(bind, tts);
    BIND_FIELDS(bind, uittBg, loadProgressBg, btnPlatLogin, lab, lblTips, lblHealthTip);
    BIND_HANDLERS(bind, OnClickPlatLogin);
}

void LoadUI::Awake() {
    FreshLanguage();
    SetActive(btnPlatLogin, false);
    lab->SetText("0%");
    ShowTrack();
    SignInForms::Changed.Add(this, [this] { ShowTrack(); });
    // Read once this window's first picture is up, which needs nothing of it, for every window after this one.
    Invoke(0, [] { Resources::Prefetch<Texture>("Atlas/UI"); });
    Invoke(AtlasAheadSeconds, [] { SendAtlasAhead(); });
    if (dataFolderTrouble) return SayDataFolderTrouble();
    if (worldTrouble) return SayWorldTrouble();
    BeginStart();
}

void LoadUI::BeginStart() {
    if (!TsPlat::IsIPhone() || TsPlat::GetLang() == Lang::CN || LanguageUI::HasChosen())
        SendHandShake();
    else
        Invoke(0, [] { LanguageUI::AddUI(); });  // once this window is in its place, to come out in front of it
}

void LoadUI::SayDataFolderTrouble() {
    // Nothing can be kept, so nothing starts until the player has mended the folder or closed the other copy.
    TipMgr::i().Confirm(LocalLang::HINT, FailureText(dataFolderTrouble), LocalLang::LOAD_TRY_AGAIN,
                        Callback(&LoadUI::RetryDataFolder), LocalLang::LOAD_QUIT, Global::i()->Callback(&Global::Exit));
}

void LoadUI::RetryDataFolder() {
    if (reopenDataFolder) reopenDataFolder();
    if (dataFolderTrouble) return SayDataFolderTrouble();
    Global::InitFolders();  // the game's own folders lay in the scratch folder that stood in until now
    BeginStart();
}

void LoadUI::SayWorldTrouble() {
    const std::string file = worldTrouble->file.string();
    const auto quit = Global::i()->Callback(&Global::Exit);
    if (worldTrouble->kind == WorldTrouble::InUse)
        return TipMgr::i().Confirm(LocalLang::HINT, LocalLang::LOAD_FOLDER_IN_USE(file), LocalLang::LOAD_TRY_AGAIN,
                                   Callback([this] { MendWorld(false); }), LocalLang::LOAD_QUIT, quit);
    const std::string text =
        worldTrouble->kind == WorldTrouble::Newer ? LocalLang::WORLD_NEWER(file) : LocalLang::WORLD_DAMAGED(file);
    if (worldTrouble->hasCopy)
        TipMgr::i().Confirm(LocalLang::HINT, text, LocalLang::WORLD_LAST_COPY, Callback([this] { MendWorld(true); }),
                            LocalLang::WORLD_NEW, Callback([this] { MendWorld(false); }));
    else
        TipMgr::i().Confirm(LocalLang::HINT, text, LocalLang::WORLD_NEW, Callback([this] { MendWorld(false); }),
                            LocalLang::LOAD_QUIT, quit);
}

void LoadUI::MendWorld(bool fromCopy) {
    if (mendWorld) mendWorld(fromCopy);
    if (worldTrouble) return SayWorldTrouble();
    BeginStart();
}

void LoadUI::FreshLanguage() {
    if (!TsPlat::IsIPhone() || TsPlat::GetLang() != Lang::CN) {
        const Ptr<Texture> backdrop = Resources::Load<Texture>(tts.at(LanguageUI::CurrentIndex()));
        // As high as the screen, it is drawn near its own size, where mipmaps go unused: sent without, it shows sooner.
        backdrop->SetMipmaps(false);
        uittBg->SetTexture(backdrop);
    }
    const std::vector<std::string> tips = text::Split(LocalLang::LOADING_TIPS, '_');
    lblTips->SetText(tips[CommonUtils::GetRandomInt(static_cast<int>(tips.size()))]);
    lblHealthTip->SetText(HealthAdvisory());
}

void LoadUI::ReadAhead() {
    Font::ReadAhead();
    Resources::Load<Template>(UIConst::GetUIPath(TypeName<LoadUI>()))->Prefetch();
    Resources::Prefetch<AudioClip>(Music);
    Resources::Prefetch<Texture>("Atlas/Title");  // the progress bar's and the shadows', named by sprite
    for (const char* shadow : {"Texture/shadow", "Texture/shadow_b", "Texture/shadow_g"})
        Resources::Prefetch<Texture>(shadow);  // the pets' controller's, which the first scene builds
}

void LoadUI::SendAtlasAhead() {
    // The largest picture, drawn by every window after this one. Sent in the room's first drawing, its pixels would
    // still be held there, on top of the driver's copy and all that the room sends; here it costs a frame of loading.
    if (!engine::Window::Current()) return;  // nothing draws, so nothing can be sent
    Resources::Load<Texture>("Atlas/UI")->SendAhead(Texture::Alpha::Premultiplied);
}

// The steps

void LoadUI::Report(BaseDto& dto) {
    if (i()) i()->FreshUI(dto);
}

void LoadUI::SendHandShake() {
    Begin(HAND_SHAKE);
}

void LoadUI::GetUserData() {
    Begin(LOAD_USER);
}

void LoadUI::Begin(LoadProgress step) {
    awaited = step;
    stepFailed = false;
    waitedSeconds = 0;
    fileTrouble.reset();
    try {
        Send(step);
    } catch (const engine::FileError& error) {
        // The disk, not the connection, stopped this step, and the player is told what to mend.
        DebugTool::LogWarning("[LoadUI.Begin] {}", error.what());
        fileTrouble = error;
        stepFailed = true;
    }
}

void LoadUI::Send(LoadProgress step) {
    StartMgr::i().Send(step, Callback(&LoadUI::FreshUI));
}

void LoadUI::Advance() {
    loadStep = std::min(loadStep + 1, loadStepPerArr.size() - 1);
    maxLoadedPer = loadStepPerArr[loadStep];
}

void LoadUI::FreshUI(BaseDto& dto) {
    const auto* step = std::any_cast<LoadProgress>(&dto.uiCallbackParam);
    if (!step) return OnFailed(dto);
    waitedSeconds = 0;
    if (*step != awaited) return;
    stepFailed = false;
    if (*step == LOGIN) return OnLogin(dto);
    if (*step == LOAD_BAG && !dto.IsSuccess()) return OnFailed(dto);
    Complete(*step, dto);
    DebugTool::Log("[LoadUI.FreshUI] loadStep : {}", loadStep);
}

void LoadUI::Complete(LoadProgress step, BaseDto& dto) {
    if (step == LOADED_ROOT) return HandOverLogin(dto);
    Advance();
    switch (step) {
        case HAND_SHAKE: return Begin(LOADED_ROOT);
        case LOGIN: return Begin(LOADED_UPD_RES);
        case LOADED_UPD_RES: return Begin(LOAD_ACHIEVE);
        case LOAD_ACHIEVE: return Begin(LOAD_USER);
        case LOAD_USER: return OnUserLoaded();
        case LOAD_BAG: return OnBagLoaded();
        default: awaited.reset(), maxLoadedPer = loadAllPer;
    }
}

void LoadUI::OnFailed(BaseDto& dto) {
    // A handshake that brought an update, or no answer at all, has a dialog of its own.
    if (awaited != HAND_SHAKE || !(dto.IsSuccess() || dto.IsNative())) stepFailed = true;
}

void LoadUI::OnUserLoaded() {
    if (std::exchange(isSwitchAccount, false) && TsPlat::GetPlat() == BaseConst::PLAT_AND_HUAWEI) {
        const Ptr<UserData> me = UserMgr::i().MyUserData();
        TipMgr::i().Alert(LocalLang::GAME_INFO(me->m_NickName, me->m_nLv(), UserMgr::i().preLoginTime.ToString()));
    }
    Begin(LOAD_BAG);
    UserLoaded();
}

void LoadUI::OnBagLoaded() {
    MenuUI::AddUI();
    MainUI::AddUI();
    NoticeUI::GenerateUI();
    Begin(LOAD_LVL);
}

// The login

void LoadUI::HandOverLogin(BaseDto& dto) {
    const IPlatform& platform = TsPlat::GetCurrentPlatform();
    if (!platform.PlatLogin() && !platform.WebPlat()) {
        Advance();
        return Begin(LOGIN);
    }
    awaited = LOGIN;
    waitsForChannel = true;
    if (!platform.PlatLogin())
        TsPlat::CallNativeJSON(NativeConst::METHOD_GET_TOKEN);
    else if (isSwitchAccount)
        SwitchPlatAccount(dto);
    else
        StartPlatLogin();
}

void LoadUI::StartPlatLogin() {
    IPlatform& platform = TsPlat::GetCurrentPlatform();
    if (!platform.PlatAutoLogin() || TsPlat::GetPlat() == BaseConst::PLAT_AND_HUAWEI) {
        PlatTools::InitPlatLoginSpr(btnPlatLogin);
        SetActive(btnPlatLogin, true);
    }
    if (platform.PlatAutoLogin()) platform.Login();
}

void LoadUI::SwitchPlatAccount(BaseDto& dto) {
    if (TsPlat::GetPlat() != BaseConst::PLAT_BAIDU) return TsPlat::GetCurrentPlatform().SwitchAccount();
    PlatTools::ReportLogin(dto, GlobalParameters::platToken, GlobalParameters::platToken);
    PlatTools::ShowGameCenterSoon();
}

void LoadUI::OnClickPlatLogin() {
    TsPlat::GetCurrentPlatform().Login();
}

void LoadUI::CallBackPlatLogin(BaseDto& dto) {
    if (awaited != LOGIN) return;
    SetActive(btnPlatLogin, false);
    if (std::exchange(waitsForChannel, false)) Advance();
    StartMgr::i().LogIn(dto.Recd().Text("user_name"), dto.Recd().Text("pwd"), Callback(&LoadUI::FreshUI));
}

void LoadUI::OnLogin(BaseDto& dto) {
    // The login window reports a finished registration by a request that was never sent.
    if (dto.IsSuccess() || !dto.resposeJSON) {
        if (LoginUI::i()) LoginUI::i()->GC();
        Complete(LOGIN, dto);
    } else if (LoginUI::i()) {
        TipMgr::i().Alert(LoginAction::SignInRefusal(dto));
        LoginUI::i()->preLoginTime = LoginUI::LongAgo;
    } else {
        LoginUI::AddUI();
    }
}

// Each frame

void LoadUI::Update() {
    if (loadPer < maxLoadedPer) {
        MoveBar();
    } else if (loadPer >= loadAllPer) {
        RemoveUI();
        return StartMgr::i().EnterGame();
    }
    WatchForStall();
}

void LoadUI::ShowTrack() {
    // The bar stands still while the player signs in or registers: it goes until they are done.
    if (const Ref<Node> track = loadProgressBg->GetNode().Parent()) track->SetActive(!LoginUI::i() && !AuthUI::i());
}

void LoadUI::MoveBar() {
    loadPer += maxLoadedPer - loadPer > 100 ? 10 : 5;
    loadProgressBg->SetFillAmount(loadPer / loadAllPer);
    lab->SetText(fmt::format("{}%", static_cast<int>(loadPer * 100 / loadAllPer)));
}

bool LoadUI::WaitsForPlayer() const {
    return waitsForChannel || LoginUI::i() || AuthUI::i() || TipMgr::i().Current();
}

void LoadUI::WatchForStall() {
    if (!awaited) return;
    if (WaitsForPlayer()) return void(waitedSeconds = 0);
    waitedSeconds += Time::Delta();
    if (!stepFailed && waitedSeconds < PatienceSeconds) return;

    stepFailed = false;
    const auto tryAgain = Callback([this, step = *awaited] {
        if (awaited != step) return;
        if (step == LOGIN) return Global::i()->GC();  // a channel's login can only be had afresh
        Begin(step);
    });
    TipMgr::i().Confirm(LocalLang::HINT, FailureText(fileTrouble), LocalLang::LOAD_TRY_AGAIN, tryAgain,
                        LocalLang::LOAD_QUIT, Global::i()->Callback(&Global::Exit));
}

void LoadUI::FailOn(const engine::FileError& error) {
    DebugTool::LogError("[LoadUI.FailOn] {}", error.what());
    if (!awaited) return TipMgr::i().Alert(FailureText(error));
    fileTrouble = error;
    stepFailed = true;
}

std::string LoadUI::FailureText(const std::optional<engine::FileError>& fileTrouble) {
    if (!fileTrouble) return LocalLang::LOAD_STALLED;
    const std::filesystem::path& path = fileTrouble->File();
    const std::string file = path.string();
    const std::filesystem::path folder = dataFolderTrouble ? dataFolderTrouble->File() : Device::DataFolder();
    std::error_code unknown;
    switch (fileTrouble->Trouble()) {
        case FileTrouble::Full: return LocalLang::LOAD_DISK_FULL(folder.string());
        case FileTrouble::Locked: return LocalLang::LOAD_DISK_LOCKED(file);
        case FileTrouble::InTheWay:
            // A folder where a file belongs, or a file where a folder does.
            return std::filesystem::is_directory(path, unknown) ? LocalLang::LOAD_FILE_IN_WAY(file)
                                                                : LocalLang::LOAD_FOLDER_IN_WAY(file);
        case FileTrouble::Broken: return LocalLang::LOAD_DISK_BROKEN(file);
        case FileTrouble::InUse: return LocalLang::LOAD_FOLDER_IN_USE(file);
    }
    return LocalLang::LOAD_STALLED;
}

}  // namespace tamsel
