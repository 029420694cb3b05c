#include "street/ui/StreetUI.h"

#include <algorithm>

#include "common/Constants.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "game/GlobalParameters.h"
#include "house/House.h"
#include "street/StreetDoors.h"
#include "street/StreetMgr.h"
#include "street/ui/HomeInfoAttr.h"
#include "street/ui/StreetMainUI.h"
#include "ui/WindowKit.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// How far left of the point that it is given the card stands.
constexpr float CardLeftOfPoint = 200;
/// Half the card's width and half the empty-home panel's at its widest.
constexpr float CardHalfWidth = 190, EmptyHalfWidth = 190;

/// The room left between the search box and the card.
constexpr float SearchGap = 12;
/// A walker's card hangs below its dog, on the road, by this much from the card's anchor to the dog's feet: the
/// card stands 150 over its anchor and is 150 high, and a gap of 16 is left.
constexpr float WalkerCardBelowFeet = 150 + 75 + 16;
/// On the road the card keeps this far from either side of the screen, clear of the buttons at its foot.
constexpr float RoadSideClear = 210;

bool PanelBelongsHere() {
    const Location here = GlobalParameters::CurLocation();
    return here == Location::Street || here == Location::Race;
}

}  // namespace

REGISTER_COMPONENT(StreetUI);

Ref<StreetUI> StreetUI::OpenUI() {
    if (const Ref<StreetUI> panel = i()) return panel;
    return PanelBelongsHere() ? AddUI() : nullptr;
}

void StreetUI::CoverCorner(bool covered) {
    mStreetMainUI->CoverCorner(covered);
}

void StreetUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, mStreetMainUI, m_gHomeInfo, mHomeInfoAttr, m_gEmptyHome, labEmpty, frdListRoot);
    BIND_HANDLERS(bind, OnClickEmptyHome);
}

void StreetUI::Awake() {
    initHomeUIPos = m_gHomeInfo->LocalPosition();
    // Nothing shows before the street says which house is in front of the dog, which it may do before Start.
    mHomeInfoAttr->SetShow(false);
    HideEmptyHome();
    StreetMgr::CardsChanged.Add(this, [this] { UpdateHomeInfo(); });
    StreetMgr::FindEnded.Add(this, [this] { mStreetMainUI->FindFinish(); });
}

void StreetUI::Start() {
    mStreetMainUI->InitUI();
    mHomeInfoAttr->InitUI();
    FreshLanguage();
    // Last, as the street may now stand at its start and show the card of its plate.
    StreetMgr::i().AddLoadProcess();
}

void StreetUI::FreshLanguage() {
    labEmpty->SetText(LocalLang::Street::STREET_TIP6);
    mStreetMainUI->FreshLanguage();
}

// The card and the empty-home panel

void StreetUI::ShowHomeInfo(int plate, const Ptr<HomeInfoData>& data, float offsetX, float offsetY) {
    StreetMgr::i().m_nCurrPlate = plate;
    if (StreetMgr::PlateInvalid(plate) || !data) return ShowEmptyHome(offsetX);
    HideEmptyHome();
    mHomeInfoAttr->SetShow(true);
    PlaceCard({GetScreenPosX(offsetX), offsetY, 0});
    if (plate == mHomeInfoAttr->GetCurrPlate()) return;
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    // The player's own card is always made afresh, so that it shows what the player is now.
    mHomeInfoAttr->SetData(me && plate == me->nPlate ? New<HomeInfoData>(me) : data);
}

void StreetUI::ShowEmptyHome(float offsetX) {
    mHomeInfoAttr->SetShow(false);
    PlaceEmptyHome({GetScreenPosX(offsetX), 0, 0});
}

void StreetUI::HideEmptyHome() {
    m_gEmptyHome->SetLocalPosition(hidePos);
}

void StreetUI::HideHomeInfo() {
    mHomeInfoAttr->SetShow(false);
    HideEmptyHome();
}

void StreetUI::UpdateHomeInfo() {
    StreetMgr& street = StreetMgr::i();
    // Before the first house has come into view there is no card to show.
    if (street.m_nCurrPlate == 0) return;
    if (const Ptr<HomeInfoData> card = street.GetHomeInfoData(street.m_nCurrPlate, true)) {
        HideEmptyHome();
        mHomeInfoAttr->SetShow(true);
        mHomeInfoAttr->SetData(card);
        PlaceCard(initHomeUIPos);
        return;
    }
    mHomeInfoAttr->SetShow(false);
    PlaceEmptyHome(initHomeUIPos);
}

void StreetUI::ShowCardButtons() {
    mHomeInfoAttr->ShowButtons();
}

// Placing

void StreetUI::SetShowHomeInfoPos(Vec3 worldPosition, float posY) {
    m_gHomeInfo->SetPosition(worldPosition);
    PlaceCard({m_gHomeInfo->LocalPosition().x - CardLeftOfPoint, posY, 0});
}

void StreetUI::ShowWalkerCard(int plate, const Ptr<HomeInfoData>& data, Vec3 feet) {
    ShowHomeInfo(plate, data, 0, 0);
    m_gHomeInfo->SetPosition(feet);
    const Vec3 under = m_gHomeInfo->LocalPosition();
    const float reach = std::max(GetScreenPosX(Constants::screenWidth()) - CardHalfWidth - RoadSideClear, 0.0f);
    cardAt = {std::clamp(under.x, -reach, reach), under.y - WalkerCardBelowFeet, 0};
    m_gHomeInfo->SetLocalPosition(cardAt);
    walkerCard = true;
}

void StreetUI::FoldWalkerCard() {
    if (walkerCard) mHomeInfoAttr->SetShow(false);
}

void StreetUI::KeepClearOfSearch(float rightEdge) {
    searchEdge = rightEdge;
    // A walker's card on the road stands clear of the search already.
    if (mHomeInfoAttr->m_isShow() && !walkerCard) PlaceCard(cardAt);
    if (m_gEmptyHome->LocalPosition() != hidePos) PlaceEmptyHome(emptyAt);
}

float StreetUI::InView(float x, float halfWidth) const {
    const float reach = std::max(GetScreenPosX(Constants::screenWidth()) - halfWidth - SideColumns, 0.0f);
    float low = -reach;
    if (searchEdge > 0) low = std::min(std::max(low, GetScreenPosX(searchEdge) + halfWidth + SearchGap), reach);
    return std::clamp(x, low, reach);
}

void StreetUI::PlaceCard(Vec3 at) {
    walkerCard = false;
    cardAt = at;
    m_gHomeInfo->SetLocalPosition({InView(at.x, CardHalfWidth), at.y, at.z});
}

void StreetUI::PlaceEmptyHome(Vec3 at) {
    emptyAt = at;
    m_gEmptyHome->SetLocalPosition({InView(at.x, EmptyHalfWidth), at.y, at.z});
}

void StreetUI::SetScreenPos(Node& transform, float offsetX, float offsetY) {
    transform.SetLocalPosition({GetScreenPosX(offsetX), offsetY, 0});
}

float StreetUI::GetScreenPosX(float offsetX) {
    // Interface units are pixels over the canvas's scale, which on a wide screen is not its width over 1024.
    return (offsetX - Constants::hScrnH()) / Canvas::PixelsPerUnit();
}

// Leaving, and the friends

void StreetUI::OnBackHome() {
    RemoveUI();
    House::OpenScene();
}

void StreetUI::OpenFrdUI() {
    mStreetMainUI->GetNode().SetActive(false);
    StreetDoors::ShowFriendsOnly();
    StreetMgr::LoadFriends();
}

void StreetUI::CloseFrdUI() {
    StreetMgr::SaveFriends();
    GC();
}

void StreetUI::CloseFindAndMenu() {
    mStreetMainUI->DoOpenFind(false);
    mStreetMainUI->DoOpenMenu(false);
}

void StreetUI::GC() {
    StreetDoors::CloseRaces();
    TsWindow::GC();
}

}  // namespace tamsel
