// The buttons of the location ring: where each one leads, after the checks of level and health.
#include "account/user/UserMgr.h"
#include "game/GlobalParameters.h"
#include "game/StateManager.h"
#include "hud/HudTools.h"
#include "hud/MainUI.h"
#include "ui/WaitUI.h"
#include "ui/WindowKit.h"

namespace tamsel {
namespace {

constexpr int ParkLevel = 10, SecondFloorLevel = 45;

}  // namespace

REGISTER_COMPONENT(GotoElementAttr);

void GotoElementAttr::Bind(Binder& bind) {
    BIND_HANDLERS(bind, OnClick);
}

void GotoElementAttr::SetData(const Ptr<GotoElementData>& data) {
    attrData = data;
    if (!data) return;
    hud::SetIcon(GetNode(), data->iconName);
}

void GotoElementAttr::OnClick() {
    if (const auto hud = MainUI::i()) hud->GotoBtnReset();
    if (!attrData) return;
    using enum Location;
    switch (attrData->dest) {
        case Lobby: return GoToLobby();
        case BedRoom:
        case BathRoom:
        case Yard: return GoToRoom(attrData->dest);
        case Street: return GoToStreet();
        case Park: return GoToPark();
        case Lobby2: return GoUpstairs();
        default: return;
    }
}

void GotoElementAttr::GoToLobby() {
    // TODO(house): in the house, House::i()->EnterFloor1Lobby() and return
    WaitUI::i()->SetShow(true);
    UserMgr::i().SetCurVisitUserId(UserMgr::i().MyUserId());
    // TODO(house): PaintMgr's wallFloorInitFlag = false; House::OpenScene(); StreetMgr::Destory()
}

void GotoElementAttr::GoToRoom(Location room) {
    // TODO(house): in the house, EnterFloor1BedRoom, EnterFloor1BathRoom or EnterYard for `room`; else House::OpenScene()
    (void)room;
}

void GotoElementAttr::GoToStreet() {
    if (UserMgr::i().CheckCurPetSickAndHintWhenInMyHome()) return;
    // TODO(house): in the house, House::i()->EnterStreet() and return
    // TODO(park): if the park scene exists, its OnLeave()
    // TODO(street): StreetMgr's nStartPlate = the player's own nPlate
    if (const auto states = StateManager::GetInstance()) states->SetState(StateManager::SceneState::Street);
}

void GotoElementAttr::GoToPark() {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (!me || me->m_nLv() < ParkLevel) return TipMgr::i().Alert(LocalLang::PARK_LEVEL_LIMIT_HINT(ParkLevel));
    // TODO(park): ParkLobbyUI::OpenUI()
}

void GotoElementAttr::GoUpstairs() {
    // TODO(house): only with House::i(); IsMyRoom() and a level below 45 alerts, else House::i()->UpStairs()
    const UserMgr& users = UserMgr::i();
    const Ptr<UserData> me = users.MyUserData();
    if (users.IsMyRoom() && (!me || me->m_nLv() < SecondFloorLevel))
        return TipMgr::i().Alert(LocalLang::OPEN_SECOND_FLOOR_LV_LIMIT(SecondFloorLevel));
    const Ptr<UserData> owner = users.VisitData();
    if (!users.IsMyRoom() && (!owner || owner->m_nLv() < SecondFloorLevel))
        return TipMgr::i().Alert(LocalLang::OTHER_HSNNT_SECOND_FLOOR);
}

}  // namespace tamsel
