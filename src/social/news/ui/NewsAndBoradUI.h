// The news and board window of the house being visited: its message board, its news and, at home, the gifts
// received, in three tabs. The rows' menus, the message dialog and the leave-message input act through it.
#pragma once

#include <string>

#include "client/BaseDto.h"
#include "social/AbstractRecordData.h"
#include "social/news/MsgBoradMgr.h"
#include "ui/TsUIWrapContent.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

struct TabParam;
class UserData;

enum class NewsAndBoradUIOpenType { MsgBorad = 0, FreshNews = 1 };

/// What a board's rows and its message dialog ask of the window that holds them: the board tab of the news window,
/// or the board window on its own.
class BoardWindow {
public:
    virtual void HideAllBtns() = 0;
    virtual void OpenViewDialog(const Ptr<MsgBoradData>& data) = 0;
    virtual void AddToBlackList(const Ptr<MsgBoradData>& data) = 0;
    virtual void DelMsg(const Ptr<MsgBoradData>& data) = 0;
    /// Asks for a message to the board being visited, with `hintTxt` greyed in the empty input.
    virtual void OpenLeaveMsgDialog(const std::string& hintTxt) = 0;
    virtual void OnClickClose() = 0;

protected:
    ~BoardWindow() = default;
};

/// A news row (or a received gift's): who, what and when, and a menu of what may be done with that player.
class FreshNewsItem final : public TsWrapItemAttr {
public:
    /// The row whose menu is open.
    static inline FreshNewsItem* current = nullptr;

    void Bind(Binder& bind) override;
    void SetData(const Ptr<TsWrapItemData>& data, int realIdx) override;
    void OnDestroy() override;
    void HideBtns();

    void OnClickItem();
    void OnClickVisit();
    void OnClickView();
    void OnClickBlackList();
    void OnClickSendGift();

    Ref<Picture> icon;
    Ref<Label> content, time;
    Ref<Node> btns;
    Ref<Button> btnSendGift, btnBlackList, btnVisit, btnView;
    Ref<Sprite> spriteBg;
    Ptr<AbstractRecordData> freshNewsData;

private:
    void InitTxt();
    std::string Content() const;
    void CheckBtns();
};

/// A board message's row, with its menu: view, reply and, at home, delete.
class MsgBoradItem final : public TsWrapItemAttr {
public:
    void Bind(Binder& bind) override;
    void SetData(const Ptr<TsWrapItemData>& data, int realIdx) override;
    void HideBtns();
    void CheckBtns();

    void OnClickItem();
    void OnClickView();
    void OnReply();
    void OnDel();

    Ref<Picture> icon;
    Ref<Label> content, time;
    Ref<Node> btns;
    Ref<Button> btnView, btnReply, btnDel;
    Ref<Sprite> spriteBg;
    Ptr<MsgBoradData> msgBoradData;
};

/// One message whole, with its writer: visit, reply, add as a friend, block or delete.
class MsgViewDialog final : public TsBaseUI {
public:
    void Bind(Binder& bind) override;
    void Open(const Ptr<MsgBoradData>& data);

    void OnClose();
    void OnVisit();
    void OnReply();
    void OnDel();
    void OnBlacked();
    void OnClickAddFrd();

    Ref<Button> btnVisit, btnReply, btnBlacked, btnAddFrd, btnDel;
    Ref<Label> labContent, lbTime, lbName, lbLvHint, lbLvValue;
    Ref<Picture> icon;
    Ptr<MsgBoradData> msgBoradData;
};

class NewsAndBoradUI final : public TsWindow<NewsAndBoradUI>, public BoardWindow {
public:
    static inline NewsAndBoradUIOpenType openType = NewsAndBoradUIOpenType::FreshNews;

    static void OpenUI(NewsAndBoradUIOpenType type);

    void Bind(Binder& bind) override;
    void FreshUI(const TabParam& param);
    void FreshUI(BaseDto& dto) override;
    void FreshUILocal(BaseDto& dto);
    void RequestDatas(bool limitTime);
    void RequestDatasNeedLimitTime() { RequestDatas(true); }
    void RequestDatasNotNeedLimitTime() { RequestDatas(false); }
    void HideAllBtns() override;
    void GC() override;
    void OnClickClose() override { GC(); }

    void AddToBlackList(const Ptr<UserData>& data);
    void AddToBlackList(const Ptr<MsgBoradData>& data) override;
    void DelMsg(const Ptr<MsgBoradData>& data) override;
    void OnLeaveMsg();
    void OpenLeaveMsgDialog(const std::string& hintTxt) override;
    void OnClickClearMsg();
    void OpenViewDialog(const Ptr<MsgBoradData>& data) override;

    /// The tab shown: "0" the board, "1" the news, "2" the gifts.
    const std::string& CurType() const { return curType; }

    Ref<Toggle> tabGift, tabMsgBorad, tabNews;
    Ref<Button> btnLeaveMsg, btnClear;
    Ref<Node> goNews, goMsgBorad, newsEmpty, boardEmpty;
    Ref<Label> lblNewsEmpty, lblTitle;
    Ref<TsUIWrapContent> uiWrapContentNews, uiWrapContentBorad;
    Ref<MsgViewDialog> msgViewDialog;

private:
    void Awake() override;
    void Start() override;
    void ShowMsgBorad();
    void ShowFreshNews();
    void CallBackLeaveMsg(const std::string& text);

    std::string curType;
    Ref<TsUIWrapContent> uiWrapContent;
};

/// Whether the player may write to `writer`, and the alert when not.
bool CanLeaveMsgTo(const UserData& writer);
/// The board window that `part` lies in.
BoardWindow* BoardOf(const Component& part);
/// Asks for a confirmation and then clears the player's own board.
void ConfirmClearBoard(ParamDtoDelegate reply);

}  // namespace tamsel
