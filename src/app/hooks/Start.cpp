// The root object and the start-up answer the hooks of game/Root.h; the features of the world that the start wakes.
#include "activities/Activities.h"
#include "app/hooks/Hooks.h"
#include "client/GameBridge.h"
#include "game/GlobalParameters.h"
#include "game/Root.h"
#include "game/start/CallFunctions.h"
#include "game/start/Global.h"
#include "game/start/LanguageUI.h"
#include "game/start/LoadLogic.h"
#include "game/start/LoadUI.h"
#include "game/start/StartMgr.h"
#include "game/start/Wiring.h"
#include "park/Park.h"
#include "social/Social.h"
#include "world/tasks/UserGuideMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// Calls `act` with the root object, if the game runs from its start.
template <class Act>
void WithRoot(Act act) {
    // Without a root the act is dropped silently, so a caller is not told that nothing happened.
    if (const Ref<Global> root = Global::i()) act(*root);
}

// Hooks that return something give a neutral value while there is no root: false, a margin of 0, a
// null picture or an empty location. Those that only act go through WithRoot.
void ConnectRoot() {
    Root::Exists.Connect([] { return static_cast<bool>(Global::i()); });
    Root::Logout.Connect([](bool switchAccount) {
        // The flag is set before the root's GC runs, so that it is already there for whatever
        // follows. It is set even without a root, and a plain logout leaves it as it was.
        if (switchAccount) LoadUI::isSwitchAccount = true;
        WithRoot([](Global& root) { root.GC(); });
    });
    // The inner lambda may hold the routine by reference because WithRoot calls it before the
    // outer one returns.
    Root::Run.Connect([](Routine routine) { WithRoot([&](Global& root) { root.StartRoutine(std::move(routine)); }); });
    Root::NotchMargin.Connect([] {
        const Ref<Global> root = Global::i();
        return root ? root->leftMoveX : 0;
    });
    Root::BlackPixel.Connect([] {
        const Ref<Global> root = Global::i();
        return root ? root->picBlcakTt : nullptr;
    });
    Root::HasFocus.Connect([] {
        const Ref<Global> root = Global::i();
        return root && root->focus;
    });
    Root::DeviceLocation.Connect([] {
        const Ref<Global> root = Global::i();
        return root ? root->locationInfo : LocationInfo{};
    });
    Root::ListenForSpeech.Connect(
        [](const std::string& savePath) { WithRoot([&](Global& root) { root.CallFlyOpen(savePath); }); });
    // RecoverMusic() only hands back a routine; StartRoutine on the same root is what sets it
    // going.
    Root::RecoverMusic.Connect([] { WithRoot([](Global& root) { root.StartRoutine(root.RecoverMusic()); }); });
    Root::CloseAudio.Connect([] { WithRoot([](Global& root) { root.CloseAudio(); }); });
    Root::InitAudioFactory.Connect([] { WithRoot([](Global& root) { root.InitAudioFactory(); }); });
}

// These answers do not need the root: they go to the loading window, if it is up, or to managers
// and static functions.
void ConnectStart() {
    Root::IsLoading.Connect([] { return static_cast<bool>(LoadUI::i()); });
    Root::ReportStep.Connect([](BaseDto& dto) { LoadUI::Report(dto); });
    Root::LoadUserData.Connect([] {
        if (const Ref<LoadUI> loading = LoadUI::i()) loading->GetUserData();
    });
    Root::PetsChosen.Connect([] { StartMgr::i().PetsChosen(); });
    Root::ChooseLanguage.Connect([] { LanguageUI::AddUI(); });
    // The language folder is read each time the hook fires, not while wiring, so a load after a
    // change of language takes the folder of that moment.
    Root::LoadTables.Connect([] { Wiring::LoadTables(TableSource{Global::LangFolder()}); });
    Root::InitFiles.Connect([](int userId) { CallFunctions::InitFiles(userId); });
    Root::Poll.Connect([] { CallFunctions::PingPongData(); });
}

}  // namespace

// The root's and the loading hooks come first, then those that reach into friends, notices, awards
// and the park.
void Wiring::ConnectStartHooks() {
    ConnectRoot();
    ConnectStart();
    // The features of the world that the start wakes
    LoadUI::UserLoaded.Connect([] { FrdMgr::i().LoadFrdData(true); });
    // The number that comes with the hook is not used: the notices' files are set up the same way
    // for any value.
    CallFunctions::FilesAdded.Connect([](int) { PublicNoticeMgr::i().InitFiles(); });
    // The features that act once the player is in, one after the other: the hook has one answer.
    LoadLogic::GameEntered.Connect([] {
        // The awards open by themselves only if every condition holds. A player with 2 turns left
        // who has signed today sees no awards window, and neither does one who enters in another's
        // room or in the middle of the guide.
        if (LoginAwardsMgr::i().data.leftRandAwardTimes > 0 && !UserGuideMgr::i().IsGuideGoing() &&
            GlobalParameters::IsHomeLocation() && UserMgr::i().IsMyRoom() && !LoginAwardsMgr::i().bIsTodaySigned())
            LoginAwardsUI::OpenUI();
        // This runs whether or not the awards opened, and after them.
        ADUI::OpenUI(false);
    });
    CallFunctions::RoomJoined.Connect([](const std::string& room) { Park::Enter(room); });
    // The loss of a room matters only while a park exists; otherwise there is nothing to leave.
    CallFunctions::RoomLost.Connect([] {
        if (const Ref<Park> park = Park::i()) park->OnLeave();
    });
}

}  // namespace tamsel
