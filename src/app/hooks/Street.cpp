// The answers to the street's hooks: its scene and its windows, which its manager does not know, and the features of
// the world that it opens.
#include "street/Street.h"
#include "app/hooks/Hooks.h"
#include "bag/ui/BagUI.h"
#include "beauty/Beauty.h"
#include "family/Family.h"
#include "minigames/Minigames.h"
#include "race/Race.h"
#include "social/Social.h"
#include "street/scene/StreetScene.h"
#include "street/ui/StreetUI.h"
#include "travel/Travel.h"

namespace tamsel {
namespace {

/// The friend panel, held by the street's window once that has loaded, so that it goes with it. It waits folded at
/// the edge, out of the way of the finger that walks the dog, until the player opens it.
Ref<FrdListUI> ShowFriendPanel() {
    const Ref<FrdListUI> panel = FrdListUI::OpenUI();
    const Ref<StreetUI> street = StreetUI::i();
    if (!panel || !street) return panel;
    panel->GetNode().SetParent(street->frdListRoot, Keep::LocalPose);
    panel->DoOpenFrdList(false);
    return panel;
}

}  // namespace

void Wiring::ConnectStreetHooks() {
    StreetMgr::OpenPanel.Connect([] {
        // A bag opened before the street was made already stands over the places' corner.
        if (const Ref<StreetUI> panel = StreetUI::OpenUI(); panel && BagUI::IsOpen()) panel->CoverCorner(true);
    });
    StreetMgr::ClosePanel.Connect([] { StreetUI::RemoveUI(); });
    StreetMgr::ClearScene.Connect(&StreetScene::GC);
    StreetMgr::CloseBag.Connect(&BagUI::Unact);
    StreetMgr::EffectParent.Connect([](const Ref<Node>& anchor) {
        if (const Ref<StreetScene> street = StreetScene::i()) street->SetEffectParent(anchor);
    });
    StreetMgr::HandCacheToRace.Connect(&RaceLogic::InitHomeDataList);
    StreetMgr::LoadFriends.Connect([] { FrdMgr::i().LoadFrdData(false); });
    StreetMgr::SaveFriends.Connect([] { FrdMgr::i().SaveFrdToFile(); });
    StreetMgr::FreshFriends.Connect([] {
        if (!FrdListUI::i()) ShowFriendPanel();
        FrdMgr::i().FrdCallBack();
    });
    StreetMgr::OpenMiniGame.Connect([](int kind) {
        switch (kind) {
            case MiniGameConst::MINIMGAME_ID_1: return TurnCardsUI::OpenUI();
            case MiniGameConst::MINIMGAME_ID_2: return FanFanLeUI::OpenUI();
            case MiniGameConst::MINIMGAME_ID_3: return WishFountainUI::OpenUI();
            case MiniGameConst::MINIMGAME_ID_4: return LuckyNumberUI::OpenUI();
            default: return;
        }
    });
    StreetMgr::StartStoryGame.Connect([] { MiniGameMgr::i().SendWZYXInitMsg(); });

    // The street's menu and cards
    StreetDoors::OpenNotices.Connect([] { PublicNoticeUI::OpenUI(); });
    StreetDoors::OpenBoards.Connect([] { PhbUI::OpenUI(); });
    StreetDoors::OpenFamilies.Connect([] { FamilyListUI::OpenUI(); });
    StreetDoors::OpenTravel.Connect(&TravelUI::OpenUI);
    StreetDoors::OpenRaces.Connect(&SportChooseUI::OpenUI);
    StreetDoors::CloseRaces.Connect(&SportChooseUI::CloseUI);
    StreetDoors::OpenBeauty.Connect(&BeautyScene::OpenScene);
    StreetDoors::OpenCharmShow.Connect(&ShowTimeScene::OpenScene);
    StreetDoors::IsFriend.Connect([](int userId) { return FrdMgr::i().ContainsFrd(userId); });
    StreetDoors::IsInMyBlackList.Connect([](int userId) { return FrdMgr::i().ContainsBlack(userId); });
    StreetDoors::HasBlackListedMe.Connect([](int userId) { return FrdMgr::i().ContainsBlacked(userId); });
    StreetDoors::AddFriend.Connect([](int userId) { FrdMgr::i().SendAdd(userId); });
    StreetDoors::ShowFriendList.Connect([](bool shown) {
        if (const Ref<FrdListUI> panel = FrdListUI::i()) panel->DoOpenFrdList(shown);
    });
    StreetDoors::PlacesMenuShown.Connect([](bool shown) {
        if (const Ref<FrdListUI> panel = FrdListUI::i()) panel->SetCovered(shown);
    });
    StreetDoors::ShowFriendsOnly.Connect([] {
        if (const Ref<FrdListUI> panel = ShowFriendPanel()) panel->ShowFriendsOnly();
    });
}

}  // namespace tamsel
