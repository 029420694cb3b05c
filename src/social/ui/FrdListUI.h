// The friend panel: the friends, the players near the device and the black list in three tabs, a row a user, and a
// row's menu with what may be done with that user. It stands at the right edge of the street.
#pragma once

#include <string>
#include <vector>

#include "common/Hook.h"
#include "social/FrdItemData.h"
#include "ui/TsUIWrapContent.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace engine {
class Texture;
}

namespace tamsel {

class FrdListUI;

/// One user's row, or the invite row at the end of the friends.
class FrdItemAttr final : public TsWrapItemAttr {
public:
    static constexpr char Str_OnLine[] = "On_Line", Str_OffLine[] = "Off_Line";

    void Bind(Binder& bind) override;
    void SetData(const Ptr<TsWrapItemData>& data, int realIdx) override;

    /// The name as the row shows it: one longer than 12 characters is cut to 10 and "....".
    static std::string ShownName(const std::string& name);
    /// "950m", or whole kilometres beyond 1000 m: "2km".
    static std::string DistanceText(int metres);

    void OnClickSelf();
    void HideMenu();
    void ShowMenu();
    bool mIsChoosed() const { return _isChoosed; }

    void OnClickVisit();
    void OnClickAdd();
    void OnClickDelete();
    void OnClickBlack();
    void OnClickInviteFrdBtn();

    /// In a race's challenge a tap on a row offers that user's dog as a racer: whether the race window is there, and
    /// the hand-over once the dogs have come (`FrdMgr::RacerPetsCame`).
    static inline Hook<bool()> RaceOpen;
    static inline Hook<void(const Ptr<UserData>& user)> TakeRacer;
    /// The last row's invitation: where a friend's account is typed in.
    static inline Hook<void()> OpenInvitation;

    Ref<Node> gMenu, inviteSprite, objFrdItem;
    Ref<Button> mBtnAdd, mBtnDel, mBtnVisit, mBtnBlack, mBtnTopBlack;
    Ref<Label> mlblLv, mlblName, mlblPostion;
    Ref<Sprite> mSpBg, mSpPosition, mSpOnline;
    Ref<Picture> mTexUserHead;
    Ptr<FrdItemData> mData;

private:
    int UserId() const { return mData ? mData->mUserId : 0; }
    void ShowUser(const Ptr<UserData>& user);
    void SendGetPetDataMsg();
    void GetPetDataCallBack();

    bool _isChoosed = false;
};

class FrdListUI final : public TsWindow<FrdListUI, UILayerDef::FullScreenLayer> {
public:
    static constexpr char TAB_SPR_NORMAL[] = "tab2_normal", TAB_SPR_SEL[] = "tab2_sel";

    /// Opens the panel, or shows it again, and fetches what it lists as entering the street does.
    static Ref<FrdListUI> OpenUI();

    void Bind(Binder& bind) override;
    void DoOpenFrdList(bool bOpen);
    /// Something else stands in the list's corner: the list closes, and its button hides until the corner is free.
    void SetCovered(bool covered);
    /// Only the friends, with neither the other tabs nor the close button.
    void ShowFriendsOnly();

    void OpenTab(int type);
    /// A reply of the friends' module has come: the tab that it concerns shows its list again.
    void UpdateCurrTab(const std::string& cmd);
    /// Another row's menu closes when one opens.
    void OnClickFrdItem(FrdItemAttr& item);

    int mCurrTab() const { return _currTab == -1 ? 1 : _currTab; }
    /// What the open tab shows: the manager's list, and on the friend tab the invite row after it.
    const std::vector<Ptr<FrdItemData>>& ShownList() const { return m_list; }

    void OnBtnClick(Node& control);
    void OnMouseOver(bool over);

    std::vector<Ref<Toggle>> mBtnTab;
    Ref<TsUIWrapContent> mWrap;
    Ref<Button> m_BtnOpenList, m_BtnCloseList;
    Ref<Node> gFrdList;
    Ref<Label> lblFrdCnt;
    Ref<Node> cntPill, blackEmpty;

private:
    void Start() override;
    void ShowList(int type);
    void InitTabSprite(int index);

    std::vector<Ptr<FrdItemData>> m_list;
    int _currTab = -1;
    Ref<FrdItemAttr> lastClickAttr;
};

}  // namespace tamsel
