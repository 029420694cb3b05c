/*
 * Shows the player's social lists in a side panel with tabs, each row having a menu of actions
 * that fits the relation to that user. OpenTab and UpdateCurrTab both lead to ShowList, which
 * copies the manager's entries and gives them to a wrap list whose rows are filled through
 * SetData. Rows are reused, so SetData first resets the menu, and pictures or questions that
 * finish later must not rely on the row still showing the same user. The panel remembers the last
 * row clicked, to keep one menu open at a time.
 */
#include "social/ui/FrdListUI.h"

#include "common/DebugTool.h"
#include "common/Text.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/GlobalParameters.h"
#include "game/tool/Pictures.h"
#include "house/House.h"
#include "pet/Pet.h"
#include "social/FrdMgr.h"
#include "ui/ToolTip.h"
#include "ui/TsTabButton.h"
#include "ui/WaitUI.h"
#include "ui/WindowKit.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// A name of length 12 is shown whole; one of 13 is cut to its first 10 and four dots.
constexpr int NameShownWhole = 12, NameCut = 10;

int MyId() {
    return UserMgr::i().MyUserId();
}

}  // namespace

REGISTER_COMPONENT(FrdItemAttr);
REGISTER_COMPONENT(FrdListUI);

// A row

void FrdItemAttr::Bind(Binder& bind) {
    BIND_FIELDS(bind, gMenu, inviteSprite, objFrdItem, mBtnAdd, mBtnDel, mBtnVisit, mBtnBlack, mBtnTopBlack, mlblLv,
                mlblName, mlblPostion, mSpBg, mSpPosition, mSpOnline, mTexUserHead);
    BIND_HANDLERS(bind, OnClickSelf, OnClickVisit, OnClickAdd, OnClickDelete, OnClickBlack, OnClickInviteFrdBtn);
}

std::string FrdItemAttr::ShownName(const std::string& name) {
    if (text::Length(name) <= NameShownWhole) return name;
    return text::Substring(name, 0, NameCut) + "....";
}

std::string FrdItemAttr::DistanceText(int metres) {
    // Kilometres are cut, not rounded: 1000 gives 1000m, 1001 gives 1km and 1999 still 1km.
    return metres > 1000 ? std::to_string(metres / 1000) + "km" : std::to_string(metres) + "m";
}

void FrdItemAttr::SetData(const Ptr<TsWrapItemData>& data, int index) {
    // The row may come from another user with its menu open; this closes it before the new data is
    // set.
    HideMenu();
    mData = data.As<FrdItemData>();
    realIdx = index;
    // A row without data is drawn as the invite row too, so the code below can rely on mData.
    const bool invite = !mData || mData->bIsLast;
    SetActive(inviteSprite, invite);
    SetActive(objFrdItem, !invite);
    if (invite) return;
    // The player's own row is drawn from UserMgr's data instead of the entry's.
    ShowUser(mData->mUserId == MyId() ? UserMgr::i().MyUserData() : mData->mUserData);
}

void FrdItemAttr::ShowUser(const Ptr<UserData>& user) {
    if (!user) return;
    // A negative distance means that no position is known; 0 is a valid distance and shows as 0m.
    const bool located = mData->mDistance >= 0;
    SetActive(mlblPostion, located);
    SetActive(mSpPosition, located);
    if (located) mlblPostion->SetText(DistanceText(mData->mDistance));
    mlblName->SetText(ShownName(user->m_NickName));
    mlblLv->SetText("Lv." + std::to_string(user->m_nLv()));
    mSpBg->SetSprite(mData->mUserId == MyId() ? "selfBg" : user->m_IsBoy() ? "male_bg" : "female_bg");
    // The default picture comes first, to stand until the real one arrives or for good if none
    // does.
    GameTool::InitDefaultUserHeadImg(user, mTexUserHead);
    // The entry is remembered because the row may show someone else by the time the picture comes;
    // without the comparison the wrong face would appear.
    GameTool::GetHeadImg(user, Callback([this, shown = mData](const Ptr<Texture>& picture) {
                             if (shown == mData && picture) mTexUserHead->SetTexture(picture);
                         }));
    // The online mark is for friends only, never for the player's own row. The official account,
    // if a friend, is shown online whatever its flag says.
    const bool friendRow = user->userId != MyId() && FrdMgr::i().ContainsFrd(user->userId);
    SetActive(mSpOnline, friendRow);
    if (friendRow)
        mSpOnline->SetSprite(user->userId == FrdConst::T_TS_USER_ID || user->mIsOnline ? Str_OnLine : Str_OffLine);
}

void FrdItemAttr::OnClickSelf() {
    if (_isChoosed) return HideMenu();
    ShowMenu();
}

void FrdItemAttr::HideMenu() {
    _isChoosed = false;
    // ShowMenu sets each button again before the menu is seen, so this is only a neutral state.
    for (const Ref<Button>& button : {mBtnAdd, mBtnDel, mBtnVisit, mBtnBlack}) SetActive(button, true);
    SetActive(gMenu, false);
}

void FrdItemAttr::ShowMenu() {
    if (!mData || mData->bIsLast) return;
    if (GlobalParameters::CurLocation() == Location::Race) {
        // No menu in a race: the row offers a racer, though not the player, who races already.
        if (UserId() != MyId() && RaceOpen()) SendGetPetDataMsg();
        return;
    }
    _isChoosed = true;
    // Lets the panel close the menu of the row clicked before this one.
    if (const Ref<FrdListUI> panel = FrdListUI::i()) panel->OnClickFrdItem(*this);
    DebugTool::Log("[FrdItemAttr.ShowMenu] {}", UserId());
    SetActive(gMenu, true);
    const int id = UserId();
    const FrdMgr& mgr = FrdMgr::i();
    const bool isFriend = mgr.ContainsFrd(id), black = mgr.ContainsBlack(id), blacked = mgr.ContainsBlacked(id);
    // All buttons start allowed and each relation takes some away. A friend keeps visit, delete
    // and top-black; a stranger keeps add, visit and black; someone only on the black list keeps
    // add and delete.
    bool add = true, topBlack = true, blackBtn = true, visit = true, del = true;
    if (isFriend) add = blackBtn = false;
    if (black) visit = blackBtn = topBlack = false;
    if (blacked)
        add = visit = false;
    else if (!isFriend && !black)
        del = topBlack = false;
    // Comes last to override the relations: the player and the official account can only be
    // visited, even if one of the rules above took the visit away.
    if (id == MyId() || id == FrdConst::T_TS_USER_ID) add = topBlack = blackBtn = del = false, visit = true;
    SetActive(mBtnAdd, add);
    SetActive(mBtnTopBlack, topBlack);
    SetActive(mBtnBlack, blackBtn);
    SetActive(mBtnVisit, visit);
    SetActive(mBtnDel, del);
}

void FrdItemAttr::SendGetPetDataMsg() {
    // One ask at a time: the row waits for its answer.
    mSpBg->SetTouchable(false);
    // The row may be gone when the answer comes, so it is checked before use.
    FrdMgr::i().AskPets(UserId(), [row = Ref<FrdItemAttr>(this)](BaseDto&) {
        if (row) row->GetPetDataCallBack();
    });
}

void FrdItemAttr::GetPetDataCallBack() {
    // Touch comes back before the data is checked, so the row does not stay dead when there is no
    // racer to take.
    mSpBg->SetTouchable(true);
    if (mData && mData->mUserData) TakeRacer(mData->mUserData);
}

void FrdItemAttr::OnClickVisit() {
    HideMenu();
    const int id = UserId();
    // Another player's home goes through UserMgr. For the player's own, being in the house already
    // means only a move to the first-floor lobby; otherwise the waiting screen goes up before the
    // scene is opened.
    if (id != MyId()) return UserMgr::i().VisitByUserId(id);
    if (const Ref<House> house = House::i(); house && House::IsInHouse()) return house->EnterFloor1Lobby();
    if (const Ref<WaitUI> wait = WaitUI::i()) wait->SetShow(true);
    House::OpenScene();
}

void FrdItemAttr::OnClickAdd() {
    HideMenu();
    // The id is taken now, not when the player confirms: the row could show another user by then,
    // and the request would go to the wrong one.
    TipMgr::i().ConfirmWithNoTitle(LocalLang::IF_ADD_FRD, Callback([id = UserId()] { FrdMgr::i().SendAdd(id); }));
}

void FrdItemAttr::OnClickDelete() {
    HideMenu();
    const int id = UserId();
    // One request serves both lists and only the question differs. A user on both is asked about
    // as a friend; for one on neither, nothing happens.
    const auto del = Callback([id] { FrdMgr::i().SendDel(id); });
    if (FrdMgr::i().ContainsFrd(id)) return TipMgr::i().ConfirmWithNoTitle(LocalLang::IF_DELETE_UR_FRD, del);
    if (FrdMgr::i().ContainsBlack(id)) TipMgr::i().ConfirmWithNoTitle(LocalLang::IF_DEL_FROM_BLACK, del);
}

void FrdItemAttr::OnClickBlack() {
    HideMenu();
    TipMgr::i().ConfirmWithNoTitle(LocalLang::IF_BLACK_HIM, Callback([id = UserId()] { FrdMgr::i().SendBlack(id); }));
}

// An invitation is an account typed into one of the sign-in window's invite slots.
void FrdItemAttr::OnClickInviteFrdBtn() {
    OpenInvitation();
}

// The panel

Ref<FrdListUI> FrdListUI::OpenUI() {
    // The friends are asked for before the panel is added, since the panel opens on their tab.
    FrdMgr::i().LoadFrdData(false);
    const Ref<FrdListUI> panel = AddUI();
    if (panel) panel->DoOpenFrdList(true);
    return panel;
}

void FrdListUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, mBtnTab, mWrap, m_BtnOpenList, m_BtnCloseList, gFrdList, lblFrdCnt, cntPill, blackEmpty);
    BIND_HANDLERS(bind, OnBtnClick, OnMouseOver);
}

void FrdListUI::Start() {
    lblFrdCnt->SetText({});
    // Goes through OpenTab so that the tab buttons and the list are set together.
    OpenTab(FrdConst::TYPE_FRD);
}

void FrdListUI::DoOpenFrdList(bool bOpen) {
    // The list and the button that opens it are never shown together.
    SetActive(gFrdList, bOpen);
    SetActive(m_BtnOpenList, !bOpen);
}

void FrdListUI::SetCovered(bool covered) {
    // Covering hides the list and its button. Uncovering brings back only the button, so the list
    // stays closed until it is opened again.
    if (covered) SetActive(gFrdList, false);
    SetActive(m_BtnOpenList, !covered);
}

void FrdListUI::ShowFriendsOnly() {
    DoOpenFrdList(true);
    OpenTab(FrdConst::TYPE_FRD);
    // Index 0 is the friends' tab and stays; the others and the close button go, so the player can
    // neither switch nor fold the list.
    for (std::size_t tab = 1; tab < mBtnTab.size(); ++tab) SetActive(mBtnTab[tab], false);
    SetActive(m_BtnCloseList, false);
}

void FrdListUI::OnBtnClick(Node& control) {
    if (const Ref<AudioFactory> audio = AudioFactory::i()) audio->PlayBtnClickOk();
    for (std::size_t tab = 0; tab < mBtnTab.size(); ++tab)
        if (&control == &mBtnTab[tab]->GetNode()) return OpenTab(static_cast<int>(tab) + 1);
    if (&control == &m_BtnOpenList->GetNode()) return DoOpenFrdList(true);
    if (&control == &m_BtnCloseList->GetNode()) DoOpenFrdList(false);
}

void FrdListUI::OnMouseOver(bool over) {
    const Ref<ToolTip> tip = ToolTip::i();
    if (!tip) return;
    if (over)
        tip->SetTextR(LocalLang::MainUI::TIP_FRD_LIST, m_BtnOpenList->GetNode(), 40);
    else
        tip->Hide();
}

void FrdListUI::OpenTab(int type) {
    // Choosing the open tab again does not reload it; new data is shown through UpdateCurrTab.
    if (type == _currTab) return;
    // Set before the buttons are redrawn, as InitTabSprite checks the one that matches the current
    // tab.
    _currTab = type;
    for (std::size_t tab = 0; tab < mBtnTab.size(); ++tab) InitTabSprite(static_cast<int>(tab));
    ShowList(type);
}

void FrdListUI::InitTabSprite(int index) {
    if (index < static_cast<int>(mBtnTab.size())) mBtnTab[index]->SetChecked(index == mCurrTab() - 1);
}

void FrdListUI::UpdateCurrTab(const std::string& cmd) {
    const int tab = mCurrTab();
    // The nearby list has its own command: a CMD_GET answer does not redraw it, and CMD_GET_NEAR
    // redraws no other tab. Any other command redraws whichever tab is open.
    if (cmd == FrdConst::CMD_GET && tab == FrdConst::TYPE_NEAR) return;
    if (cmd == FrdConst::CMD_GET_NEAR && tab != FrdConst::TYPE_NEAR) return;
    ShowList(tab);
}

void FrdListUI::ShowList(int type) {
    // The panel's own copy: the invite row is the panel's, not one of the manager's friends.
    const FrdMgr::Entries* entries = FrdMgr::i().GetFrdListByType(type);
    // A type for which the manager has no list gives an empty one.
    m_list = entries ? *entries : FrdMgr::Entries();
    if (type == FrdConst::TYPE_FRD) {
        m_list.push_back(FrdItemData::Invite());
        // Counted from the manager's ids, so the invite row is left out: three ids show as 3
        // before the slash, though the invite row is listed too.
        lblFrdCnt->SetText(std::to_string(FrdMgr::i().GetFrdUserIdList().size()) + "/" +
                           std::to_string(FrdMgr::MAX_FRD_CNT));
    } else {
        lblFrdCnt->SetText({});
    }
    // The pill behind the count follows the text, so it is seen only on the friends' tab.
    SetActive(cntPill, !lblFrdCnt->Text().empty());
    // An empty black list says so, instead of showing a bare list.
    SetActive(blackEmpty, m_list.empty() && type == FrdConst::TYPE_BLACK);
    // The rows are about to be filled anew and SetData closes their menus, so the remembered row
    // no longer means anything.
    lastClickAttr = nullptr;
    mWrap->SetItemList(m_list);
}

void FrdListUI::OnClickFrdItem(FrdItemAttr& item) {
    DebugTool::Log("[FrdListUI.OnClickFrdItem] {}", item.GetNode().Name());
    // The same row is left alone: ShowMenu has just marked it as chosen, and HideMenu would undo
    // that.
    if (lastClickAttr && lastClickAttr.Get() != &item) lastClickAttr->HideMenu();
    lastClickAttr = &item;
}

}  // namespace tamsel
