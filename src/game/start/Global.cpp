#include "game/start/Global.h"

#include "account/platform/PlatformHost.h"
#include "account/platform/PlatformMgr.h"
#include "account/platform/ReyunTool.h"
#include "account/platform/channels/AndroidPlatforms.h"
#include "client/BaseData.h"
#include "client/Protocol.h"
#include "client/http/HTTPClientManager.h"
#include "client/room/SocketClientManager.h"
#include "common/DebugTool.h"
#include "common/Debuger.h"
#include "common/FileMgr.h"
#include "common/Secrets.h"
#include "common/scene/SceneHelpers.h"
#include "engine/core/Background.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "game/GameHelper.h"
#include "game/GameTool.h"
#include "game/GlobalParameters.h"
#include "game/start/CallFunctions.h"
#include "game/start/LoadUI.h"
#include "game/start/PreLoadUI.h"
#include "game/start/Wiring.h"
#include "house/House.h"
#include "hud/MainUI.h"
#include "items/ItemManager.h"
#include "pet/BasePetScript.h"
#include "pet/training/SoundSpeakUI.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "ui/WindowKit.h"
#include "world/items/BagMgr.h"
#include "world/pet/PetCareMgr.h"
#include "world/platform/IPlatform.h"
#include "world/platform/NativeConst.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr int FrameRate = 50, BackgroundFrameRate = 1;
constexpr float Gravity = 200;  // gentle, so that a ball hangs in the air long enough to be played with
constexpr int NotchInset = 60;
constexpr int DailyStrokeCoins = 400;
constexpr int TestSocketPort = 9933;

// In runs of the minute timer.
constexpr int BackgroundPollPeriod = 10, PowerPeriod = 5;
constexpr int ArrowCheckFrames = 36;
/// How long a quit waits for the replies to what the player did last: a slow server has time to answer, and a dead
/// one still lets the window close.
constexpr std::chrono::milliseconds QuitPatience{10000};
/// How long those replies may keep the window open before the player is told that the game is saving.
constexpr std::chrono::milliseconds SavingNoticeDelay{500};

/// The other threads' lines come here too.
void HandleLog(const std::string& folder, LogLevel level, std::string_view text) {
    const LogType type = level <= LogLevel::Info      ? LogType::Log
                         : level == LogLevel::Warning ? LogType::Warning
                                                      : LogType::Error;
    Debuger::WriteLog(folder, type, text);
}

void OfferLogUpload(const std::string& path, const std::string& fileName) {
    Background::Post([=] {
        if (GameBridge::tsClient) GameBridge::tsClient->DispatchEvent<TsEventType::UPLOAD_FILE>({path, fileName, true});
    });
}

void ResetDailyValues(UserData& me) {
    const DateTime now = BaseData::nowServerDateTime, before = BaseData::preChkDayServerDateTime;
    if (now.Date() == before.Date()) return;  // the same day of another year is another day
    me.strokeCoins = DailyStrokeCoins;
    me.nIsOpenedVipPackage = me.nIsGotVipEnergy = me.vipDailyMLXC = me.vipDailyYGDF = 0;
    me.loginAwardsTimes = me.questionMarkCnt = me.treasureCaseCnt = 0;
    if (now.Month() != before.Month()) {
        // The sign-in starts the month afresh, as the server does: no day signed, no step claimed or counted.
        me.monthLoginDaysReward.clear();
        me.dailySignDays.clear();
        me.nDaiySignDays = me.loginAwardsResignTimes = 0;
        UserMgr::SignInRead(me);
    }
    BaseData::preChkDayServerDateTime = now;
}

/// Says that the game is saving, once the last replies have kept the window open for a moment. No frame runs any
/// more, so the notice shows at once, and the window is drawn here.
std::function<void()> TellWhenSlow() {
    return [since = std::chrono::steady_clock::now(), told = false]() mutable {
        if (told || std::chrono::steady_clock::now() - since < SavingNoticeDelay) return;
        told = true;
        NoticeUI::ShowNow(LocalLang::QUIT_SAVING);
        if (engine::Window* window = engine::Window::Current()) window->Draw();
    };
}

}  // namespace

REGISTER_COMPONENT(Global);

Global::Global() {
    instance = this;  // ahead of Awake, for the children that wake first
}

Global::~Global() = default;

void Global::Bind(Binder& bind) {
    BIND_FIELDS(bind, immortal, uiParent);
    BIND_PROPERTIES(bind, expireMat);
    BIND_MESSAGES(bind, NativeCallBack, PayCompleted, PayCancel);
}

// Starting and ending

void Global::Awake() {
    GetNode().SurviveSceneLoads();
    DebugTool::Init();
    client = std::make_unique<TsClient>(std::make_unique<PlatformHost>());
    client->engineClient->GetNode().SetParent(GetNode());

    InitSystem();
    InitConfiguration();
    StartLogFile();
    CallFunctions::Listen(*client);
    Wiring::BindActions(client->actionMgr);
    Wiring::ConnectHooks();
    client->actionMgr.doProcessEnd = CallFunctions::DoProcessEnd;
    if (TsPlat::IsIPhone()) PlatformMgr::GetInstance().Init("", {});

    InvokeRepeating(1, 60, &Global::PingPong1Min);
    InvokeRepeating(1, 1, [] { BaseData::TickServerClock(); });
    DebugTool::Log("[Global.Awake] {}", TsPlat::GetSystemInfo());
    picBlcakTt = New<Texture>(1, 1, Color::Black);
    if (TsPlat::IsIPhoneX()) leftMoveX = NotchInset;
    ReyunTool::Open();
}

void Global::InitSystem() {
    Engine::Current().SetFrameRate(FrameRate);
    Physics::SetGravity({0, -Gravity, 0});
    Physics::SetRayLayers(~LayerMask::Of({"Ignore Raycast"}));
    GameTool::Resume();
}

void Global::InitConfiguration() {
    TsCfgMgr::i().isIPhone = TsPlat::IsIPhone();
    ParsePreXML();
    TsCfgData& cfg = TsCfgMgr::i().tsCfgData;
    cfg.systemLanguage = TsPlat::GetSysLanguage();
    cfg.globalSceneObjectName = NativeConst::NATIVE_TO_ENGINE_OBJ;
    cfg.globalNativeCallbackName = NativeConst::NATIVE_TO_ENGINE_METHOD;
    cfg.global = GetNode();
    InitFolders();
}

void Global::InitFolders() {
    GameBridge::tsClient->Init(TsCfgMgr::i().tsCfgData);
    FileMgr::i().AddFile(FileConst::KEY_ACCOUNT, TsPlat::rwPath + FileConst::KEY_ACCOUNT);
}

void Global::StartLogFile() {
    if (!DebugTool::IsDebug()) return;
    Debuger::SetUploadOffer(OfferLogUpload);
    formerLogSink = SetLogSink({});
    SetLogSink([folder = TsPlat::rwLogPath, former = *formerLogSink](LogLevel level, std::string_view text) {
        const std::string masked = MaskSecrets(text);
        HandleLog(folder, level, masked);
        if (former)
            former(level, text);
        else if (level != LogLevel::Error || ShownLevel() <= LogLevel::Info)
            Show(level, masked);  // the game's errors include milestones, such as each request, so they come with info
    });
}

void Global::Start() {
    LoadUI::AddUI();
    InitAudioFactory();
    AudioFactory::i()->PlayMusic(LoadUI::Music);
    StartRoutine(PetCareMgr::i().UpdateEverySec());
    InvokeRepeating(0, 0.1f, &Global::FixedNetUpdate);
}

void Global::GC() {
    if (PreLoadUI::preAwakeCall) return;
    if (const auto house = House::i()) house->GetNode().SetParent(GetNode());
    PreLoadUI::preAwakeCall = [] { DebugTool::Log("[Global.GCData]"); };
    Scenes::Load("Preload");
}

void Global::Exit() {
    GameTool::Exit();
    if (TsPlat::GetPlat() == BaseConst::PLAT_OPPO) TsPlat::GetCurrentPlatform().Logout();
}

void Global::OnApplicationFocus(bool hasFocus) {
    DebugTool::Log("[Global.OnApplicationFocus] focus : {}", hasFocus);
    focus = hasFocus;
    Engine::Current().SetFrameRate(focus ? FrameRate : BackgroundFrameRate);
}

void Global::OnApplicationQuit() {
    DebugTool::Log("[Global.OnApplicationQuit] start .");
    // What the player did last may still wait in the queue, in the bag for its window to close, or in a meal or a
    // batch of pick-ups: it reaches the server before the game ends, or the next start would undo it.
    if (client->isEnterGame) {
        if (BagMgr::Exists()) {
            BagMgr::i().SubmitChangeCloth();
            BagMgr::i().CommitSale();
        }
        if (PetCareMgr::Exists()) PetCareMgr::i().SendAllNow();
    }
    // Their replies are read as well, so that the game ends showing what the server confirmed.
    if (!client->Settle(QuitPatience, TellWhenSlow()))
        DebugTool::LogWarning("[Global.OnApplicationQuit] requests unanswered");
    client->socketManager->DisConnect();
}

void Global::OnDestroy() {
    client.reset();
    FileMgr::i().LogoutGC();
    if (formerLogSink) SetLogSink(*formerLogSink);
    Debuger::Exit();
}

// Tables

std::string Global::LangFolder() {
    return TsPlat::IsIPhone() && TsPlat::GetLang() != Lang::CN ? TsPlat::GetNowLang() : "cn";
}

void Global::ParsePreXML() {
    const TableSource tables{LangFolder()};
    TsCfgMgr::i().SetXml(tables.Worded("cfg"));
    LangMgr::SetXml(tables.Worded("txt"));
}

void Global::ParseXML() {
    ParsePreXML();
    Wiring::LoadTables({LangFolder()});
}

// Sound

void Global::CallFlyOpen(const std::string& savePath) {
    if (!SoundSpeakUI::i()) SoundSpeakUI::Open();
    CloseAudio();
    TsPlat::CallFlyTeckNative(NativeConst::METHOD_OPEN_LISTENER, savePath);
}

void Global::CloseAudio() {
    AudioFactory::SetMusicPlay(false);
    AudioFactory::SetSoundPlay(false);
}

Routine Global::RecoverMusic() {
    co_await Seconds(0.5f);
    InitAudioFactory();
}

void Global::InitAudioFactory() {
    AudioFactory::SetMusicPlay(Device::Prefs().GetInt("IsPlaySound", 1) > 0);
    AudioFactory::SetSoundPlay(Device::Prefs().GetInt("IsPlayEffect", 1) > 0);
}

// The device

void Global::LastLocationCall(const LocationInfo& info) {
    if (info.latitude == 0 || info.longitude == 0) return;
    locationInfo = info;
}

void Global::TestSocket() {
    client->socketManager->Connect("127.0.0.1", TestSocketPort);
}

void Global::NativeCallBack(const std::string& text) {
    DebugTool::Log("NativeCallBack: {}", text);
    const Ptr<JSONObject> json = JSONObject::Parse(text);
    if (!json->Recd().IsEmpty()) PlatformMgr::GetInstance().DoNativeCallback(json);
}

void Global::PayCompleted(const std::string& text) {
    PlatformMgr::GetInstance().Get<AndriodMyCardPlatform>(BaseConst::PLAT_MYCARD).PayCompleted(text);
}

void Global::PayCancel(const std::string& text) {
    PlatformMgr::GetInstance().Get<AndriodMyCardPlatform>(BaseConst::PLAT_MYCARD).PayCancel(text);
}

// Timers and frames

void Global::PingPong1Min() {
    ++pingPongCnt;
    if (!client->isEnterGame || (!focus && pingPongCnt % BackgroundPollPeriod != 0)) return;
    CallFunctions::CmCheck();
    CallFunctions::PingPongData();
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (!me || pingPongCnt % PowerPeriod != 0) return;
    me->SetPower(me->Power() + 1);
    ResetDailyValues(*me);
}

void Global::FixedNetUpdate() {
    Guard([this] {
        client->Pump();
        CallFunctions::SendHeldPoll();
        FreshOnlinePackageTime();
    });
    BasePetScript::AdvanceShowIdx();
}

void Global::FreshOnlinePackageTime() {
    if (TsPlat::GetPlat() != BaseConst::PLAT_BAIDU_YOUXI || !client->isEnterGame) return;
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (!me || !me->isActOnlinePackage()) return;
    if (preTime == 0) preTime = Time::Real();
    if (Time::Real() - preTime < 1) return;

    const int left = me->onlineLeftSenconds = std::max(me->onlineLeftSenconds - 1, 0);
    if (left > 0) preTime = Time::Real();
    const Ref<MainUI> hud = MainUI::i();
    if (!hud) return;
    if (left == 0) hud->SetOnlinePackageON();
    hud->FreshOnlinePackageText(fmt::format("{}{}秒", left < 60 ? "" : fmt::format("{}分", left / 60), left % 60));
}

void Global::Update() {
    ItemManager::i().Update();
}

void Global::LateUpdate() {
    if (Input::KeyDown(Key::Escape)) OnBackKey();
    CheckPetArrows();
}

void Global::OnBackKey() {
    IPlatform& platform = TsPlat::GetCurrentPlatform();
    if (platform.PlatExit()) {
        platform.Exit();
        UserMgr::i().SubmitUserInfo(E_SENCE::E_EXIT_SERVER);
        return;
    }
    // The question would queue up behind a dialog that is showing, once for every press.
    if (TipMgr::i().Current()) return;
    TipMgr::i().Confirm(LocalLang::EXIT_GAME_TITLE, LocalLang::EXIT_GAME, LocalLang::OKBTN, Callback(&Global::Exit),
                        LocalLang::CANCEL, {});
}

void Global::CheckPetArrows() {
    const Location location = GlobalParameters::CurLocation();
    if (location != Location::Lobby && location != Location::Lobby2 && location != Location::Yard) return;
    if (++camCheckCnt < ArrowCheckFrames) return;
    camCheckCnt = 0;
    const Ref<MainUI> hud = MainUI::i();
    const Ref<PetAICtrl> pets = PetAICtrl::i();
    const Ref<Camera> camera = GameUtils::ActiveCamera();
    if (!hud || !pets || !camera) return;
    // While the player dresses, bathes, teaches or plays with a dog, the view stays on it.
    if (pets->mIsInBath || !Modes::Allows(Act::PointToDogs)) return hud->PointToPets(nullptr, nullptr);
    hud->PointToPets(pets->PetOutOfView(*camera, true), pets->PetOutOfView(*camera, false));
}

}  // namespace tamsel
