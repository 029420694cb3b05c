/*
 * Runs the scene "Preload" along one of two paths, told apart by whether preAwakeCall is set.
 * Without it, Awake goes through the check for the expansion file and on to the scene "Global".
 * With it, LoadFirstLvl does nothing; Start runs the call and then the teardown routine, which
 * loads "Global" as its last step.
 */
#include "game/start/PreLoadUI.h"

#include "client/GameBridge.h"
#include "common/DebugTool.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scenes.h"
#include "game/start/Global.h"
#include "game/start/Wiring.h"
#include "petai/scene/PetAICtrl.h"
#include "world/platform/NativeToolkit.h"

namespace tamsel {

REGISTER_COMPONENT(PreLoadUI);

void PreLoadUI::Bind(Binder& bind) {
    BIND_MESSAGES(bind, DownLoadCompleted, DownLoading, DownLoadingMsg);
}

void PreLoadUI::Awake() {
    CheckOBB();
}

void PreLoadUI::Start() {
    if (!preAwakeCall) return;
    preAwakeCall();
    StartRoutine(WaitToGc());
}

void PreLoadUI::CheckOBB() {
    if (TsPlat::IsAndroid() && IsGoogleMarket()) {
        const std::string folder = NativeToolkit::CallNativeJSONRet("getExpansionFilePath", "");
        // An empty folder skips the download and the start goes on. With a folder but no file
        // path, the fetch begins and the scene stays until DownLoadCompleted comes back to this
        // check.
        if (!folder.empty() && NativeToolkit::CallNativeJSONRet("getMainOBBPath", folder).empty())
            return NativeToolkit::CallNativeJSON("fetchOBB", "");
    }
    LoadFirstLvl();
}

void PreLoadUI::LoadFirstLvl() {
    // In a teardown WaitToGc loads the scene; a load from here would replace this scene before the
    // routine is through.
    if (!preAwakeCall) Scenes::Load("Global");
}

/// One step a frame, so that what a step destroys is gone before the next.
Routine PreLoadUI::WaitToGc() {
    co_await NextFrame();
    if (GameBridge::tsClient) GameBridge::tsClient->GC();
    if (const Ref<PetAICtrl> scene = PetAICtrl::i()) scene->DestoryAll();
    co_await NextFrame();
    if (Global::i()) Global::i()->GetNode().DestroyNow();
    preAwakeCall = nullptr;  // only now, so that a second logout in these frames starts no second teardown
    co_await NextFrame();
    Guard(Wiring::ClearPlayerData);
    co_await NextFrame();
    // The old root object and the player's data have gone by now, so what they alone used can be
    // unloaded.
    Resources::UnloadUnused();
    co_await NextFrame();
    Scenes::Load("Global");
}

void PreLoadUI::DownLoadCompleted(const std::string& text) {
    DebugTool::Log("[PreLoadUI.DownLoadCompleted] {}", text);
    CheckOBB();
}

void PreLoadUI::DownLoading(const std::string& text) {
    DebugTool::Log("[PreLoadUI.DownLoading] {}", text);
}

void PreLoadUI::DownLoadingMsg(const std::string& text) {
    DebugTool::Log("[PreLoadUI.DownLoadingMsg] {}", text);
}

}  // namespace tamsel
