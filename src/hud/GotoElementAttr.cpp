// The buttons of the location ring: where each one leads, after the checks of level and health.
#include "engine/widgets/Label.h"
#include "game/GlobalParameters.h"
#include "game/StateManager.h"
#include "house/House.h"
#include "house/paint/PaintMgr.h"
#include "hud/HudTools.h"
#include "hud/MainUI.h"
#include "ui/WaitUI.h"
#include "ui/WindowKit.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr int ParkLevel = 10, SecondFloorLevel = 45;

/// Whether the house is loaded and the player is in one of its rooms or its yard.
bool InHouse() {
    // A true answer also means that House::i() is not null, so the callers below use it without
    // another test.
    return House::i() && House::IsInHouse();
}

/// The caption under a ring button, by its icon: the living room is both "home" and "downstairs".
const std::string& CaptionOf(std::string_view icon) {
    // The function returns a reference, so the empty text for an unknown icon has to outlive the
    // call.
    static const std::string none;
    static constexpr std::pair<std::string_view, TextKey> Captions[] = {
        {"gotoLobby", LocalLang::Hud::HUD_TO_HOME},    {"gotoYard", LocalLang::Hud::HUD_TO_YARD},
        {"upstair", LocalLang::Hud::HUD_TO_UPSTAIRS},  {"downstair", LocalLang::Hud::HUD_TO_DOWNSTAIRS},
        {"gotoStreet", LocalLang::Hud::HUD_TO_STREET}, {"gotoPark", LocalLang::Hud::HUD_TO_PARK},
    };
    for (const auto& [name, caption] : Captions)
        if (name == icon) return caption();
    return none;
}

}  // namespace

REGISTER_COMPONENT(GotoElementAttr);

void GotoElementAttr::Bind(Binder& bind) {
    BIND_FIELDS(bind, caption);
    BIND_HANDLERS(bind, OnClick);
}

void GotoElementAttr::SetData(const Ptr<GotoElementData>& data) {
    // Null is allowed and marks a button without a destination: its old icon and caption stay, and
    // OnClick leads nowhere.
    attrData = data;
    FreshLanguage();
}

void GotoElementAttr::FreshLanguage() {
    if (!attrData) return;
    hud::SetIcon(GetNode(), attrData->iconName);
    if (caption) caption->SetText(CaptionOf(attrData->iconName));
}

void GotoElementAttr::OnClick() {
    // The ring folds before anything else, even if a check further on refuses the trip.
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
    // Inside the house this is only a change of room. From elsewhere the house scene has to be
    // opened, and the visited user is set to the player first, so that it is their own home that
    // opens.
    if (InHouse()) return House::i()->EnterFloor1Lobby();
    WaitUI::i()->SetShow(true);
    UserMgr::i().SetCurVisitUserId(UserMgr::i().MyUserId());
    PaintMgr::i().IsWallFloorInited = false;
    House::OpenScene();
    LeftForHome();
}

void GotoElementAttr::GoToRoom(Location room) {
    // From outside, only the house scene is opened; the wish for a particular room is not carried
    // over.
    if (!InHouse()) return House::OpenScene();
    const Ref<House> house = House::i();
    if (room == Location::BedRoom) return house->EnterFloor1BedRoom();
    if (room == Location::BathRoom) return house->EnterFloor1BathRoom();
    house->EnterYard();
}

void GotoElementAttr::GoToStreet() {
    // This check comes before both ways out, so it also holds back a player who is not in the
    // house.
    if (UserMgr::i().CheckCurPetSickAndHintWhenInMyHome()) return;
    if (InHouse()) return House::i()->EnterStreet();
    LeftForStreet();
    if (const auto states = StateManager::GetInstance()) states->SetState(StateManager::SceneState::Street);
}

void GotoElementAttr::GoToPark() {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    // Level 9 is refused and level 10 passes. A player whose record is missing is refused as well.
    if (!me || me->m_nLv() < ParkLevel) return TipMgr::i().Alert(LocalLang::PARK_LEVEL_LIMIT_HINT(ParkLevel));
    OpenParkLobby();
}

void GotoElementAttr::GoUpstairs() {
    const Ref<House> house = House::i();
    if (!house) return;
    const UserMgr& users = UserMgr::i();
    const Ptr<UserData> me = users.MyUserData();
    // At home the player's own level counts, in another's house the owner's. A player of level 12
    // may thus go up at a friend of level 45, but not at home.
    if (users.IsMyRoom() && (!me || me->m_nLv() < SecondFloorLevel))
        return TipMgr::i().Alert(LocalLang::OPEN_SECOND_FLOOR_LV_LIMIT(SecondFloorLevel));
    const Ptr<UserData> owner = users.VisitData();
    if (!users.IsMyRoom() && (!owner || owner->m_nLv() < SecondFloorLevel))
        return TipMgr::i().Alert(LocalLang::OTHER_HSNNT_SECOND_FLOOR);
    house->UpStairs();
}

}  // namespace tamsel
