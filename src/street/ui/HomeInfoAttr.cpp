/*
 * Fills a card about one resident of the street from their HomeInfoData and acts on taps on it.
 * SetData keeps the data in m_data, which the buttons and the late arrival of the head picture
 * then go by. Which of the add, visit and paint buttons appear depends on how that person stands
 * to the player. InitUI has to run before taps come, because OnBtnClick compares the tapped node
 * with nodes stored there.
 */
#include "street/ui/HomeInfoAttr.h"

#include <string>

#include "bag/ui/BagUI.h"
#include "common/DebugTool.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/tool/Pictures.h"
#include "house/House.h"
#include "street/HomeInfoData.h"
#include "street/StreetDoors.h"
#include "ui/WaitUI.h"
#include "ui/WindowKit.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

struct Buttons {
    bool add, visit, paint;
};

/// The first that fits of: the player, who black-listed the player, whom the player black-listed, a friend, anyone.
Buttons ButtonsFor(int userId) {
    // The order decides when several hold: a friend who has black-listed the player gets no
    // button, since that test comes before the one for friends.
    if (userId == UserMgr::i().MyUserId()) return {false, true, true};
    if (StreetDoors::HasBlackListedMe(userId)) return {false, false, false};
    if (StreetDoors::IsInMyBlackList(userId)) return {true, false, false};
    if (StreetDoors::IsFriend(userId)) return {false, true, false};
    return {true, true, false};
}

int UserIdOf(const HomeInfoData& card) {
    return card.m_userdata ? card.m_userdata->userId : 0;
}

}  // namespace

REGISTER_COMPONENT(HomeInfoAttr);

void HomeInfoAttr::Bind(Binder& bind) {
    BIND_FIELDS(bind, familyRow, m_lblFamily, m_lblName, m_lblPlate, m_lblLv, m_lblCare, m_lblPopular, m_BtnAddFrd,
                m_BtnVisit, m_BtnPaint, m_texUserHead, m_spBg, m_spGender, vipSprite, petIcon);
    BIND_HANDLERS(bind, OnBtnClick);
}

void HomeInfoAttr::InitUI() {
    m_gBg = &m_spBg->GetNode();
    m_gUserHead = &m_texUserHead->GetNode();
}

void HomeInfoAttr::SetData(const Ptr<HomeInfoData>& data) {
    // Null, or data of the user already on the card, leaves everything as it is, including whether
    // the card is shown; bringing a hidden card back for the same user takes SetShow.
    if (!data || (m_data && m_data->m_strUserId == data->m_strUserId)) return;
    m_data = data;
    m_nPlate = data->m_nPlate;
    m_lblFamily->SetText(data->m_strFamName);
    familyRow->SetActive(!data->m_strFamName.empty());
    m_lblName->SetText(data->m_strUserName);
    m_lblLv->SetText("Lv." + std::to_string(data->m_nLv));
    m_lblCare->SetText(std::to_string(data->m_nCare));
    m_lblPopular->SetText(std::to_string(data->m_nPopular));
    m_lblPlate->SetText(std::to_string(data->m_nPlate));
    SetActive(m_lblPlate, false);
    m_spGender->SetSprite(data->m_bGender ? "nan" : "nv");

    const Ptr<UserData>& user = data->m_userdata;
    user->m_strHeadImg = data->m_strUserHead;
    // The default head goes up first, so the last person's picture does not stay beside the new
    // name while this one is fetched.
    GameTool::InitDefaultUserHeadImg(user, m_texUserHead);
    // A picture that arrives after the card has moved on to somebody else is not theirs.
    GameTool::GetHeadImg(user, Callback([this, shown = data](const Ptr<Texture>& picture) {
                             if (shown == m_data) GetHeadCallback(picture);
                         }));

    const std::string petSprite = GameTool::GetPetIconSpriteName(user->m_nMainPetType);
    SetActive(petIcon, !petSprite.empty());
    if (!petSprite.empty()) petIcon->SetSprite(petSprite);
    ShowButtons();
    const int vip = user->VipLevel();
    // Levels of 0 and below show no badge; level 3 takes the sprite vip3.
    SetActive(vipSprite, vip > 0);
    if (vip > 0) vipSprite->SetSprite("vip" + std::to_string(vip));
    // FlagShown and not SetShow, which does nothing when isShow already matches; this sets the
    // node active in either case.
    FlagShown(true);
}

void HomeInfoAttr::ShowButtons() {
    if (!m_data) return;
    const Buttons shown = ButtonsFor(UserIdOf(*m_data));
    SetActive(m_BtnAddFrd, shown.add);
    SetActive(m_BtnVisit, shown.visit);
    SetActive(m_BtnPaint, shown.paint);
}

void HomeInfoAttr::SetShow(bool show) {
    if (isShow == show) return;
    FlagShown(show);
    // Hiding alone moves the card; showing it leaves its position as it is.
    if (!show) GetNode().SetLocalPosition(hidePos);
}

void HomeInfoAttr::FlagShown(bool show) {
    isShow = show;
    // A card put away is out of reach as well as out of sight.
    GetNode().SetActive(show);
}

// A tap is told apart by the address of its node, and one that matches none of these is ignored.
void HomeInfoAttr::OnBtnClick(Node& control) {
    if (&control == &m_BtnAddFrd->GetNode()) return OnClickAdd();
    if (&control == &m_BtnVisit->GetNode()) return DoVisit();
    if (&control == &m_BtnPaint->GetNode()) return DoPaint();
    if (&control == m_gBg.Get()) return SetShow(false);
    if (&control == m_gUserHead.Get()) return DoChangeHead();
}

void HomeInfoAttr::OnClickAdd() {
    TipMgr::i().ConfirmWithNoTitle(LocalLang::IF_ADD_FRD, Callback(&HomeInfoAttr::DoAddFrd));
}

void HomeInfoAttr::DoAddFrd() {
    if (m_data) StreetDoors::AddFriend(UserIdOf(*m_data));
}

void HomeInfoAttr::DoVisit() {
    if (!m_data) return;
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    // The player's own plate leads home instead of to a visit: to the first floor's lobby when
    // already in the house, else to the house scene, behind the wait window if there is one.
    if (me && m_nPlate == me->nPlate) {
        if (const Ref<House> house = House::i(); house && House::IsInHouse()) return house->EnterFloor1Lobby();
        if (const Ref<WaitUI> wait = WaitUI::i()) wait->SetShow(true);
        return House::OpenScene();
    }
    UserMgr::i().VisitByUserId(UserIdOf(*m_data));
}

void HomeInfoAttr::DoPaint() {
    BagUI::OpenUI(BagUITypeDef::PAINT_HOUSE);
    StreetDoors::ShowFriendList(false);
}

void HomeInfoAttr::DoChangeHead() {
    DebugTool::Log("[HomeInfoAttr] the head of {}", m_data ? m_data->m_strUserId : "nobody");
}

// A null picture leaves the default head that SetData put up.
void HomeInfoAttr::GetHeadCallback(const Ptr<Texture>& picture) {
    if (picture && m_texUserHead) m_texUserHead->SetTexture(picture);
}

}  // namespace tamsel
