/*
 * Answers the client's events with dialogs, steps of the loading window and moves of the room
 * connection. Listen binds the handlers, and the events drive them from then on. A request of the
 * start carries its step in uiCallbackParam, where LoadUI::Report finds it; an optional update
 * holds that step back until the player has answered. The handlers reach the client through
 * GameBridge::tsClient, and the outcome of a room login leaves through the hooks RoomJoined and
 * RoomLost.
 */
#include "game/start/CallFunctions.h"

#include <filesystem>

#include "client/BaseData.h"
#include "client/HandShake.h"
#include "client/Protocol.h"
#include "client/http/FileDto.h"
#include "client/http/HTTPClientManager.h"
#include "client/resource/EngineTools.h"
#include "client/room/SmartProtocol.h"
#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "common/FileMgr.h"
#include "common/Guards.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "game/GameTool.h"
#include "game/GlobalParameters.h"
#include "game/start/Global.h"
#include "game/start/LoadUI.h"
#include "lang/LocalLang.h"
#include "ui/NoticeUI.h"
#include "ui/TipMgr.h"
#include "world/platform/IPlatform.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using Dto = const Ptr<BaseDto>&;

TsClient& Client() {
    return *GameBridge::tsClient;
}

void ExitGame() {
    if (Global::i()) Global::i()->Exit();
}

/// Call-backs are one-shot, and these requests report more than once.
void ReportStep(BaseDto& dto, LoadProgress step) {
    dto.uiCallbackParam = step;
    dto.uiCallback = LoadUI::Report;
    dto.ExecuteUICallback();
}

// The handshake and the versions

void ShowContent(Dto dto) {
    const std::string content = dto->Recd().Table(HandShakeConst::DATA).Base64Text(HandShakeConst::SHOW_CONTENT);
    if (!content.empty()) NoticeUI::INote(content);
}

/// It runs ahead of the request's own call-back, which then finds the step.
void HandShake(Dto dto) {
    dto->uiCallbackParam = LoadProgress::HAND_SHAKE;
    ShowContent(dto);
}

// Sends the same request again. Its call-back is put back first, since an earlier run may have
// used it up.
void TryAgain(Dto dto) {
    dto->uiCallback = LoadUI::Report;
    Client().HandShake(dto);
}

void HandShakeNative(Dto dto) {
    // Dto is a reference, but [dto] copies the Ptr itself, so the button can still use it after
    // this handler has returned.
    TipMgr::i().Confirm(
        LocalLang::HINT, LocalLang::NET_UNABLE, LocalLang::LOAD_TRY_AGAIN, [dto] { TryAgain(dto); },
        LocalLang::LOAD_QUIT, ExitGame);
}

std::string UpdateNotes(Dto dto) {
    return dto->Recd().Table(HandShakeConst::DATA).Base64Text(HandShakeConst::HAND_CONTENT);
}

void ClickUpdateVer(Dto dto) {
    Device::OpenLink(CommonUtils::URLDecode(dto->Recd().Table(HandShakeConst::DATA).Text(HandShakeConst::DOWN_URL)));
    ExitGame();
}

void ClickCancelUpdateVer(Dto dto) {
    GameTool::Resume();
    // The pause has kept the request's first call-back in the queue. It must run first, and find no step.
    Client().eventManager.DispatchToMainThread([dto] {
        // This runs HandShake, which puts the step into the request for the report on the next
        // line. In the other order the report would find no step.
        Client().DispatchEvent<TsEventType::HAND_SHAKE>(dto);
        LoadUI::Report(*dto);
    });
}

// The player may decline this update: the cancel button lifts the pause and lets the start go on.
void UpdateVer(Dto dto) {
    ShowContent(dto);
    TipMgr::i().ConfirmWithCancel(
        UpdateNotes(dto), [dto] { ClickUpdateVer(dto); }, [dto] { ClickCancelUpdateVer(dto); });
    GameTool::Pause();
}

// Both buttons end in ExitGame, so nothing here lifts the pause.
void UpdateVerMust(Dto dto) {
    ShowContent(dto);
    TipMgr::i().Confirm(
        LocalLang::HINT, UpdateNotes(dto), LocalLang::OKBTN, [dto] { ClickUpdateVer(dto); }, LocalLang::CANCEL,
        ExitGame);
    GameTool::Pause();
}

// The resource lists

void LoadedRoot(const Ptr<DownLoadData>& data) {
    // The tables are parsed before the step is reported, so that whatever the report sets off
    // finds them loaded.
    Global::ParseXML();
    ReportStep(*data->param, LoadProgress::LOADED_ROOT);
}

void LoadedRootOneRes(const Ptr<DownLoadData>& data) {
    EngineTools::SetResouces(data->nativeRelativeURL, data->Obj());
}

void LoadUpdRes(const UpdResProgress& progress) {
    DebugTool::Log("[CallFunctions.LoadUpdRes] nowProgress : {} / allProgress : {}", progress.handled, progress.total);
    // 3 of 10 handled reports UPD_RES_ING and 10 of 10 reports LOADED_UPD_RES. A total of 0 counts
    // as finished too.
    ReportStep(*progress.data->param,
               progress.handled < progress.total ? LoadProgress::UPD_RES_ING : LoadProgress::LOADED_UPD_RES);
}

// What ends a session

void StopServer(const Ptr<JSONObject>& json) {
    TipMgr::i().Alert(LocalLang::HINT, json->Recd().Base64Text(BaseConst::STOP_SERVER_MSG), LocalLang::OKBTN, ExitGame);
}

void TimeWrong(Dto) {
    GameTool::Pause();
    TipMgr::i().Alert(LocalLang::HINT, LocalLang::TIME_WRONG, LocalLang::CONFIRM, ExitGame);
}

// Global::GC loads the Preload scene. While PreLoadUI::preAwakeCall is still set it returns at
// once, so a second request doesn't load the scene again.
void LoginAgain() {
    if (Global::i()) Global::i()->GC();
}

void LoginAnother(const Ptr<JSONObject>&) {
    // Before the game is entered the notice is dropped.
    if (!Client().isEnterGame) return;
    TipMgr::i().Confirm(LocalLang::HINT, LocalLang::LOGIN_ANOTHER, LocalLang::OKBTN, LoginAgain, LocalLang::CANCEL, {});
}

void WebMultClient(Dto) {
    const std::string cookie = Client().httpManager->GetCookieVal(CookieConst::USER_ID);
    // Warns only when the cookie names a user other than the one playing here; an empty value says
    // nothing.
    if (!cookie.empty() && cookie != UserMgr::i().strMyUserId()) TipMgr::i().Alert(LocalLang::WEB_MULT_CLIENT);
}

// The channel

void PaySuccess(Dto dto) {
    // Parsing comes first, so that the user data read below already holds what this reply brought.
    // The poll follows only if buyActivityGift is then 1.
    UserMgr::i().ParseUserData(*dto->resposeJSON);
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (me && me->buyActivityGift == 1) CallFunctions::PingPongData();
}

void PlatLoginCallBack(Dto dto) {
    if (!LoadUI::i()) return DebugTool::LogError("[CallFunctions.PlatLoginCallBack] the loading window is not open");
    LoadUI::i()->CallBackPlatLogin(*dto);
}

void PlatSwitchAccountCallBack(Dto dto) {
    const std::string plat = TsPlat::GetPlat();
    // The event may come without a request, hence the test for null. The token is kept for these
    // two channels only, and before the check below that can end the handler.
    if (dto && (plat == BaseConst::PLAT_BAIDU || plat == BaseConst::PLAT_AND_360))
        GlobalParameters::platToken = dto->Recd().Text("token");
    IPlatform& platform = TsPlat::GetCurrentPlatform();
    if (!platform.PlatLogin()) return;
    platform.Logout();
    LoginAgain();
    // The flag is static, so it outlasts the scene that LoginAgain is leaving.
    LoadUI::isSwitchAccount = true;
}

// The room server

void ExitPark() {
    CallFunctions::RoomLost();
}

void LogInToZone(SmartLogic& logic) {
    logic.Login("", "", logic.smartDto->zone,
                {{BaseConst::USER_ID, UserMgr::i().strMyUserId()},
                 {"login_rand", UserMgr::i().loginRand},
                 {BaseConst::MIEI, TsPlat::GetMIEI()}});
}

// Carries the room connection forward, each success starting the next step: connected, logged in
// to the zone, in the room, and then RoomJoined tells the park. Leaving the room closes the
// connection.
void SmartEventCall(const SmartEventParam& step) {
    SmartLogic& logic = GetLogic<SmartLogic>();
    switch (step.event) {
        case SmartEvent::EVENT_CONNECT_SUCCESS: return LogInToZone(logic);
        case SmartEvent::EVENT_CONNECT_FAIL:
            // Only a connection closed for idling is told to the player here, and RoomLost is
            // called when the player presses the button, not when the connection drops.
            if (step.dto->Recd().Text(ConnectConst::REASON) == ConnectConst::REASON_IDLE)
                TipMgr::i().Alert(LocalLang::HINT, LocalLang::LOST_CONNECT, LocalLang::OKBTN, ExitPark);
            return;
        case SmartEvent::EVENT_LOGIN_SUCCESS: return logic.JoinRoom();
        case SmartEvent::EVENT_LOGIN_FAIL:
            if (step.errorCode == SocketLoginConst::ERR_BAD_PASSWORD) TipMgr::i().Alert(LocalLang::ROOM_BAD_PASSWORD);
            return;
        case SmartEvent::EVENT_JOIN_ROOM: return CallFunctions::RoomJoined(logic.smartDto->roomId);
        case SmartEvent::EVENT_EXIT_ROOM: return logic.Disconnect();
    }
}

void UploadFile(const UploadFileParam& upload) {
    const auto dto = GetDto<FileDto>();
    dto->cmd = FileConst::CMD_UPLOAD;
    dto->userId = UserMgr::i().MyUserId();
    dto->file = upload.name;
    // The parameters are captured by value because the reply comes after this function has
    // returned. The file is removed here and not right after the call below, since the upload may
    // still need it.
    dto->netResponseCallback = [upload](BaseDto&) {
        std::error_code ignored;
        // With an error code the removal doesn't throw on a file system error, so a file that is
        // already gone does no harm.
        if (upload.deleteAfterUpload) std::filesystem::remove(upload.path, ignored);
    };
    GameTool::UploadFile(FileConst::FILE_KEY, upload.path, dto);
}

}  // namespace

// Global::Awake calls this once the client exists and before Global::Start opens the loading
// window, so the handlers are bound ahead of the steps that window shows.
void CallFunctions::Listen(TsClient& client) {
    using enum TsEventType;
    client.eventManager.onFileTrouble = FileTrouble;
    client.AddEventListener<STOP_SERVER>(StopServer);
    client.AddEventListener<HAND_SHAKE>(HandShake);
    client.AddEventListener<HAND_SHAKE_NATIVE>(HandShakeNative);
    client.AddEventListener<VER_UPDATE>(UpdateVer);
    client.AddEventListener<VER_UPDATE_MUST>(UpdateVerMust);
    client.AddEventListener<LOADED_ROOT_ALL>(LoadedRoot);
    client.AddEventListener<LOADED_ROOT_ONE_RES>(LoadedRootOneRes);
    client.AddEventListener<LOADED_UPD_RES>(LoadUpdRes);
    client.AddEventListener<LOGIN_ANOTHER>(LoginAnother);
    client.AddEventListener<PAY_SUCCESS>(PaySuccess);
    client.AddEventListener<TIME_WRONG>(TimeWrong);
    client.AddEventListener<SMART_EVENT>(SmartEventCall);
    client.AddEventListener<PLAT_LOGIN_CALLLBACK>(PlatLoginCallBack);
    client.AddEventListener<PLAT_SWITCH_ACCOUNT_CALLLBACK>(PlatSwitchAccountCallBack);
    client.AddEventListener<WEB_MULT_CLIENT>(WebMultClient);
    client.AddEventListener<UPLOAD_FILE>(UploadFile);
}

void CallFunctions::FileTrouble(const engine::FileError& error) {
    // An open loading window takes the error by itself; the return keeps the alert below from
    // telling the player a second time.
    if (LoadUI::i()) return LoadUI::i()->FailOn(error);
    DebugTool::LogError("[CallFunctions.FileTrouble] {}", error.what());
    TipMgr::i().Alert(LoadUI::FailureText(error));
}

// A full disk is reported even before the game is entered, but money is taken only once the player
// is in it. A reply without money_data leaves the money as it is.
void CallFunctions::DoProcessEnd(BaseDto& dto) {
    if (dto.retType == BaseConst::RET_DISK_FULL) NoticeUI::INote(LocalLang::WORLD_DISK_FULL);
    if (!Client().isEnterGame) return;
    if (const JsonTable money = dto.Recd().Table("money_data")) UserData::FreshMoney(money);
}

// For player 42 the login file is "42/login_" followed by the native version, under rwPath, so
// players and versions don't share it. The bag index has no player folder and is common to the
// players of one version.
void CallFunctions::InitFiles(int userId) {
    const auto add = [](const char* key, const std::string& stem) {
        // A name for which ConfinedPath gives no path is left out, and its key isn't registered
        // here.
        if (const auto path = ConfinedPath(TsPlat::rwPath, stem + BaseData::clientNativeVer))
            FileMgr::i().AddFile(key, *path);
    };
    const std::string folder = fmt::format("{}/", userId);
    add(FileConst::KEY_LOGIN, folder + "login_");
    add(FileConst::KEY_USER, folder + "user_");
    add(FileConst::KEY_PAY_IOS, folder + "ios_pay_");
    add(FileConst::KEY_FRD, folder + "frd_");
    add(FileConst::KEY_ACHIEVEMENT, folder + "achieve_");
    add(FileConst::KEY_BAG_IDX, "bag_idx_");
    // Comes last, so that a feature adding its own files finds the game's already registered.
    FilesAdded(userId);
}

}  // namespace tamsel
