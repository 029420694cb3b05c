// The answers to the street's hooks: its scene and its windows, which its manager does not know, and what it owes to
// the features yet to come.
#include "street/Street.h"
#include "app/hooks/Hooks.h"

namespace tamsel {

void Wiring::ConnectStreetHooks() {
    // TODO(street): StreetMgr::OpenPanel.Connect(...): StreetUI::OpenUI(), which opens only in the street or a race
    // TODO(street): StreetMgr::ClosePanel.Connect(...): close StreetUI if it is open
    // TODO(street): StreetMgr::ClearScene.Connect(...): StreetScene::GC()
    // TODO(street): StreetMgr::EffectParent.Connect(...): StreetScene::i()'s SetEffectParent, if it is loaded
    // TODO(race): StreetMgr::HandCacheToRace.Connect(...): RaceLogic::InitHomeDataList(cards)
    // TODO(social): StreetMgr::LoadFriends.Connect([] { FrdMgr::i().LoadFrdData(false); });
    // TODO(social): StreetMgr::SaveFriends.Connect([] { FrdMgr::i().SaveFrdToFile(); });
    // TODO(social): StreetMgr::FreshFriends.Connect([] { FrdMgr::i().FrdCallBack(); });
}

}  // namespace tamsel
