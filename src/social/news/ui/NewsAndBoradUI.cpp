/*
 * Draws the window that shares news, gifts and the message board between tabs, along with the rows
 * and the message dialog that the separate board window uses too. A tab sets `curType`, which
 * picks the manager to ask and later decides whether an arriving reply may still be drawn. Held
 * data and replies both end in FreshUILocal, which fills the list from the manager's record and
 * not from the dto. Board rows find their window through BoardOf, while news rows go to
 * NewsAndBoradUI directly and share the static `current`, the row whose buttons were opened last.
 */
#include "social/news/ui/NewsAndBoradUI.h"

#include "common/DebugTool.h"
#include "common/audio/AudioConst.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/Root.h"
#include "game/tool/Pictures.h"
#include "social/FrdConst.h"
#include "social/FrdMgr.h"
#include "social/FreshNewsMgr.h"
#include "social/MsgConst.h"
#include "social/gift/GiftConst.h"
#include "social/gift/GiftData.h"
#include "social/gift/GiftMgr.h"
#include "social/gift/GiftProtocol.h"
#include "social/gift/ui/GiftReceiveUI.h"
#include "social/gift/ui/GiftUI.h"
#include "social/news/MsgBoradProtocol.h"
#include "social/news/ui/MsgBoradUI.h"
#include "ui/InputDialogUI.h"
#include "ui/TsTabButton.h"
#include "ui/WidgetTools.h"
#include "ui/WindowKit.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr int LeaveMsgLimit = 50;
// Counted on what is left after a delete; with fewer rows the list is not moved.
constexpr int RowsBeforeKeepingPlace = 4;

int MyId() {
    return UserMgr::i().MyUserId();
}

bool IsMe(const Ptr<UserData>& user) {
    return user && user->userId == MyId();
}

/// The rows, or the note that there are none.
template <class Records>
void ShowRows(const Ref<TsUIWrapContent>& list, const Records& records, const Ref<Node>& empty) {
    list->SetItemList(records);
    SetActive(empty, records.empty());
}

// Stripes the list by position and has nothing to do with the writer: rows 0 and 2 get "male_bg",
// rows 1 and 3 "female_bg".
const char* RowBackground(int realIdx) {
    return realIdx % 2 == 1 ? "female_bg" : "male_bg";
}

// Without a writer the hint is just the reply word and the colon.
std::string ReplyHint(const Ptr<UserData>& writer) {
    return LocalLang::REPLY() + (writer ? writer->m_NickName : std::string()) + "：";
}

}  // namespace

REGISTER_COMPONENT(FreshNewsItem);
REGISTER_COMPONENT(MsgBoradItem);
REGISTER_COMPONENT(MsgViewDialog);
REGISTER_COMPONENT(NewsAndBoradUI);

// On a refusal the player has already been told, so callers just return. One's own id passes
// before the friend list or the robot is looked at.
bool CanLeaveMsgTo(const UserData& writer) {
    if (writer.userId == MyId() || !ForbidsMessagesFrom(writer, FrdMgr::i().ContainsFrd(writer.userId))) return true;
    TipMgr::i().Alert(LocalLang::TIPS_FOR_CANNOT_LEAVE_MSG);
    return false;
}

// The same row and dialog classes serve two windows, so the window is looked up from the part's
// place in the tree. Null means that it sits in neither, and callers have to check for it.
BoardWindow* BoardOf(const Component& part) {
    if (const Ref<MsgBoradUI> alone = part.GetNode().GetComponentInParent<MsgBoradUI>()) return alone.Get();
    if (const Ref<NewsAndBoradUI> news = part.GetNode().GetComponentInParent<NewsAndBoradUI>()) return news.Get();
    return nullptr;
}

// Nothing is sent until the player confirms. The callback is moved into the closure because the
// answer comes after this function has returned.
void ConfirmClearBoard(ParamDtoDelegate reply) {
    TipMgr::i().Confirm(LocalLang::HINT(), LocalLang::CLEAR_MSG_BORAD_HINT(), LocalLang::CONFIRM(),
                        [reply = std::move(reply)] { MsgBoradMgr::i().Clear(reply); }, LocalLang::CANCEL(), {});
}

// A news row

void FreshNewsItem::Bind(Binder& bind) {
    BIND_FIELDS(bind, icon, content, time, btns, btnSendGift, btnBlackList, btnVisit, btnView, spriteBg);
    BIND_HANDLERS(bind, OnClickItem, OnClickVisit, OnClickView, OnClickBlackList, OnClickSendGift);
}

void FreshNewsItem::SetData(const Ptr<TsWrapItemData>& data, int index) {
    const auto record = data.As<AbstractRecordData>();
    if (!record) return;
    freshNewsData = record;
    realIdx = index;
    HideBtns();
    InitTxt();
    spriteBg->SetSprite(RowBackground(index));
    if (!record->userData) return;
    // The default picture fills the icon until the real one arrives. By then the row may have been
    // given another record, so the callback compares the record it was made for with the one now
    // shown: a picture asked for A is dropped if the row now holds B. Board rows and the message
    // dialog guard their icons in the same way.
    GameTool::InitDefaultUserHeadImg(record->userData, icon);
    GameTool::GetHeadImg(record->userData, Callback([this, record](const Ptr<Texture>& picture) {
                             if (picture && record == freshNewsData) icon->SetTexture(picture);
                         }));
}

// `current` is static and outlives the row; left as it was, the next click on a news row would
// call HideBtns on a destroyed one.
void FreshNewsItem::OnDestroy() {
    if (current == this) current = nullptr;
}

/// A visit reads as one to "your house" only to its host: in a house visited, the news name the host.
std::string FreshNewsItem::Content() const {
    const UserMgr& users = UserMgr::i();
    const Ptr<UserData> host = users.IsMyRoom() ? nullptr : users.VisitData();
    const auto news = std::dynamic_pointer_cast<FreshNewsData>(freshNewsData);
    // The host's name is put only into a MSG_ID_10001 line that has its first parameter. At home,
    // without visit data or for other records, the record's own text stands.
    if (!host || !news || news->msgId != MsgConst::MSG_ID_10001 || news->paramArr.empty())
        return freshNewsData->GetContent();
    return LocalLang::NEWS_VISITED_HOUSE(news->paramArr[0], host->m_NickName);
}

void FreshNewsItem::InitTxt() {
    content->SetText(GameTool::GetDisplayTxt(content, Content()));
    time->SetText(freshNewsData->DisplayPublishTime());
}

void FreshNewsItem::HideBtns() {
    SetActive(btns, false);
}

// Id 0 stands for a record without a user and turns off visit, blacklist and gift. For a gift from
// user 7, view is shown, blacklist and send are hidden, and visit depends on ShowVisitBtn(7). For
// plain news from 7, who is not the player, view is hidden and send is shown; blacklist is shown
// too, unless 7 is T_TS_USER_ID or already blacklisted.
void FreshNewsItem::CheckBtns() {
    current = this;
    SetActive(btns, true);
    const Ptr<UserData>& other = freshNewsData->userData;
    const int otherId = other ? other->userId : 0;
    const bool me = otherId == MyId();
    SetActive(btnVisit, otherId != 0 && UserMgr::i().ShowVisitBtn(otherId));
    const bool gift = dynamic_cast<const GiftData*>(freshNewsData.get()) != nullptr;
    SetActive(btnView, gift);
    SetActive(btnBlackList,
              !gift && !me && otherId != 0 && otherId != FrdConst::T_TS_USER_ID && !FrdMgr::i().ContainsBlack(otherId));
    SetActive(btnSendGift, !gift && !me && otherId != 0);
}

void FreshNewsItem::OnClickItem() {
    // Taking `current` out first makes a click a toggle. With A open, a click on B hides A and
    // opens B, while a second click on A only hides it, since `open` is then this row.
    FreshNewsItem* const open = std::exchange(current, nullptr);
    if (open) open->HideBtns();
    if (open != this) CheckBtns();
}

void FreshNewsItem::OnClickVisit() {
    HideBtns();
    const int otherId = freshNewsData->userData ? freshNewsData->userData->userId : 0;
    // A refused visit returns here and leaves the window open.
    if (!UserMgr::i().CanVisitAndHint(otherId)) return;
    UserMgr::i().VisitByUserId(otherId);
    NewsAndBoradUI::RemoveUI();
}

void FreshNewsItem::OnClickView() {
    HideBtns();
    if (const Ptr<GiftData> gift = freshNewsData.As<GiftData>()) GiftReceiveUI::OpenUI(gift);
}

void FreshNewsItem::OnClickBlackList() {
    HideBtns();
    if (const Ref<NewsAndBoradUI> window = NewsAndBoradUI::i()) window->AddToBlackList(freshNewsData->userData);
}

void FreshNewsItem::OnClickSendGift() {
    HideBtns();
    if (const Ref<NewsAndBoradUI> window = NewsAndBoradUI::i()) window->GC();
    GiftUI::Open(GiftType::HOME, freshNewsData->userData);
}

// A board row

void MsgBoradItem::Bind(Binder& bind) {
    BIND_FIELDS(bind, icon, content, time, btns, btnView, btnReply, btnDel, spriteBg);
    BIND_HANDLERS(bind, OnClickItem, OnClickView, OnReply, OnDel);
}

void MsgBoradItem::SetData(const Ptr<TsWrapItemData>& data, int index) {
    const auto message = data.As<MsgBoradData>();
    if (!message) return;
    msgBoradData = message;
    // The position is written to the message as well, because a delete reports where the row stood
    // and the list is moved by that number after the reply.
    realIdx = message->realIndex = index;
    HideBtns();
    content->SetText(GameTool::GetDisplayTxt(content, message->Content()));
    time->SetText(message->DisplayPublishTime());
    spriteBg->SetSprite(RowBackground(index));
    if (!message->userData) return;
    GameTool::InitDefaultUserHeadImg(message->userData, icon);
    GameTool::GetHeadImg(message->userData, Callback([this, message](const Ptr<Texture>& picture) {
                             if (picture && message == msgBoradData) icon->SetTexture(picture);
                         }));
}

void MsgBoradItem::HideBtns() {
    SetActive(btns, false);
}

// A message without a writer still shows the reply button, as IsMe is false for null; OnReply then
// does nothing.
void MsgBoradItem::CheckBtns() {
    SetActive(btns, true);
    SetActive(btnView, true);
    SetActive(btnReply, !IsMe(msgBoradData->userData));
    SetActive(btnDel, UserMgr::i().IsMyRoom());
}

void MsgBoradItem::OnClickItem() {
    if (btns->IsActive()) return HideBtns();
    // Has to come before CheckBtns, since it hides the buttons of all active board rows, this one
    // included.
    if (BoardWindow* const window = BoardOf(*this)) window->HideAllBtns();
    CheckBtns();
}

void MsgBoradItem::OnClickView() {
    HideBtns();
    if (BoardWindow* const window = BoardOf(*this)) window->OpenViewDialog(msgBoradData);
}

void MsgBoradItem::OnReply() {
    // Checked before the buttons are hidden, so they stay in view when the writer cannot be
    // written to.
    if (!msgBoradData->userData || !CanLeaveMsgTo(*msgBoradData->userData)) return;
    HideBtns();
    if (BoardWindow* const window = BoardOf(*this)) window->OpenLeaveMsgDialog(ReplyHint(msgBoradData->userData));
}

void MsgBoradItem::OnDel() {
    HideBtns();
    if (BoardWindow* const window = BoardOf(*this)) window->DelMsg(msgBoradData);
}

// The message dialog

void MsgViewDialog::Bind(Binder& bind) {
    BIND_FIELDS(bind, btnVisit, btnReply, btnBlacked, btnAddFrd, btnDel, labContent, lbTime, lbName, lbLvHint,
                lbLvValue, icon);
    BIND_HANDLERS(bind, OnClose, OnVisit, OnReply, OnDel, OnBlacked, OnClickAddFrd);
}

void MsgViewDialog::Open(const Ptr<MsgBoradData>& data) {
    // The handlers below use `msgBoradData->userData` without a check and rely on this line: the
    // dialog is not shown for a message without a writer.
    if (!data || !data->userData) return;
    msgBoradData = data;
    GetNode().SetActive(true);
    const Ptr<UserData>& writer = data->userData;
    const bool me = IsMe(writer), home = UserMgr::i().IsMyRoom();
    // Blacklist and delete belong to the player's own house, while reply, visit and add friend
    // depend on who wrote the message.
    SetActive(btnBlacked, home && !me && !FrdMgr::i().ContainsBlack(writer->userId));
    SetActive(btnReply, !me);
    SetActive(btnVisit, !me && UserMgr::i().ShowVisitBtn(writer->userId));
    SetActive(btnAddFrd, !me && !FrdMgr::i().ContainsFrd(writer->userId));
    SetActive(btnDel, home);
    lbName->SetText(writer->m_NickName);
    lbLvHint->SetText("Lv");
    lbLvValue->SetText(std::to_string(writer->m_nLv()));
    labContent->SetText(data->Content());
    lbTime->SetText(data->DisplayPublishTime());
    GameTool::InitDefaultUserHeadImg(writer, icon);
    GameTool::GetHeadImg(writer, Callback([this, data](const Ptr<Texture>& picture) {
                             if (picture && data == msgBoradData) icon->SetTexture(picture);
                         }));
}

// Only hides the node. `msgBoradData` is kept, and OnReply, OnDel and OnBlacked use it after
// closing.
void MsgViewDialog::OnClose() {
    GetNode().SetActive(false);
}

void MsgViewDialog::OnVisit() {
    const int writer = msgBoradData->userData->userId;
    // The window closes only once the visit is allowed.
    if (!UserMgr::i().CanVisitAndHint(writer)) return;
    UserMgr::i().VisitByUserId(writer);
    if (BoardWindow* const window = BoardOf(*this)) window->OnClickClose();
}

void MsgViewDialog::OnReply() {
    // A refusal leaves this dialog open. Otherwise it is closed before the writing dialog comes
    // up.
    if (!CanLeaveMsgTo(*msgBoradData->userData)) return;
    OnClose();
    if (BoardWindow* const window = BoardOf(*this)) window->OpenLeaveMsgDialog(ReplyHint(msgBoradData->userData));
}

void MsgViewDialog::OnDel() {
    OnClose();
    if (BoardWindow* const window = BoardOf(*this)) window->DelMsg(msgBoradData);
}

void MsgViewDialog::OnBlacked() {
    OnClose();
    if (BoardWindow* const window = BoardOf(*this)) window->AddToBlackList(msgBoradData);
}

void MsgViewDialog::OnClickAddFrd() {
    // Hidden at once, so that a second click cannot send the request again while the dialog is
    // open.
    SetActive(btnAddFrd, false);
    FrdMgr::i().SendAdd(msgBoradData->userData->userId);
}

// The window

void NewsAndBoradUI::OpenUI(NewsAndBoradUIOpenType type) {
    // Must be set before AddUI, as Awake reads it to choose the first tab.
    openType = type;
    // The news may list what the poll has still to bring, such as a friend's yes: the poll goes first, so that its
    // notice comes with the line and not a minute after it.
    if (type == NewsAndBoradUIOpenType::FreshNews) Root::Poll();
    if (const Ref<AudioFactory> audio = AudioFactory::i()) audio->PlaySound(AudioConst::MSG_BTN_CLICK);
    AddUI();
}

void NewsAndBoradUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, tabGift, tabMsgBorad, tabNews, btnLeaveMsg, btnClear, goNews, goMsgBorad, newsEmpty, boardEmpty,
                lblNewsEmpty, uiWrapContentNews, uiWrapContentBorad, msgViewDialog);
    // Optional because a layout may lack the title; Awake tests it before use.
    BIND_OPTIONAL_FIELDS(bind, lblTitle);
    BIND_HANDLERS(bind, OnClickClose, OnLeaveMsg, OnClickClearMsg);
    // FreshUI is overloaded for tabs and for replies, so the cast is needed to name the one that
    // takes a TabParam.
    bind.Handler("FreshUI", static_cast<void (NewsAndBoradUI::*)(const TabParam&)>(&NewsAndBoradUI::FreshUI));
}

// Both panels start hidden, and a tab's FreshUI shows the one it needs. Opened for news, the
// window hides the board tab; opened for the board, it keeps the news tab.
void NewsAndBoradUI::Awake() {
    TsWindow::Awake();
    SetActive(goNews, false);
    SetActive(goMsgBorad, false);
    SetActive(msgViewDialog, false);
    if (openType == NewsAndBoradUIOpenType::FreshNews) {
        SetActive(tabMsgBorad, false);
        tabNews->SetChecked(true);
    } else {
        tabMsgBorad->SetChecked(true);
        // Opened from the board on the wall, it is the board's window first.
        if (lblTitle) lblTitle->SetText(LocalLang::MSG_BORAD());
    }
}

void NewsAndBoradUI::Start() {
    SetActive(tabGift, UserMgr::i().IsMyRoom());
}

// `curType` is set before either panel is shown, because RequestDatas, called from there, reads
// it. Any tab other than the board, gifts included, uses the news panel and its list.
void NewsAndBoradUI::FreshUI(const TabParam& param) {
    if (!param.tabObj) return;
    curType = param.tabParam;
    DebugTool::Log("[NewsAndBoradUI.FreshUI] tab {}", curType);
    if (curType == MsgConst::TYPE_MSG_BORAD) return ShowMsgBorad();
    ShowFreshNews();
}

void NewsAndBoradUI::ShowMsgBorad() {
    SetActive(goNews, false);
    SetActive(goMsgBorad, true);
    SetActive(btnClear, UserMgr::i().IsMyRoom());
    // `uiWrapContent` is the list in view. HideAllBtns walks it, so it has to change together with
    // the panel.
    uiWrapContent = uiWrapContentBorad;
    uiWrapContent->gotoHeadFreshDelegate = Callback(&NewsAndBoradUI::RequestDatasNotNeedLimitTime);
    RequestDatas(true);
}

void NewsAndBoradUI::ShowFreshNews() {
    // The news list is about to be filled anew, perhaps for another tab; a row opened earlier must
    // not count as open at the next click.
    FreshNewsItem::current = nullptr;
    SetActive(goNews, true);
    SetActive(goMsgBorad, false);
    uiWrapContent = uiWrapContentNews;
    uiWrapContent->gotoHeadFreshDelegate = Callback(&NewsAndBoradUI::RequestDatasNotNeedLimitTime);
    RequestDatas(true);
}

// Asks the manager of the current tab, handing it one callback for the held data and one for the
// reply. An unknown `curType` asks for nothing.
void NewsAndBoradUI::RequestDatas(bool limitTime) {
    const ParamDtoDelegate local = Callback([this](BaseDto& dto) { FreshUILocal(dto); });
    const ParamDtoDelegate reply = Callback([this](BaseDto& dto) { FreshUI(dto); });
    if (curType == MsgConst::TYPE_FRESH_NEWS)
        return FreshNewsMgr::i().Ask(UserMgr::i().curVisitUserId(), limitTime, curType, local, reply);
    if (curType == MsgConst::TYPE_MSG_BORAD)
        return MsgBoradMgr::i().Ask(UserMgr::i().curVisitUserId(), limitTime, local, reply);
    // No owner is passed for gifts: their tab is shown only in the player's own house.
    if (curType == MsgConst::TYPE_SEND_GIFT) GiftMgr::i().AskRecord(limitTime, curType, local, reply);
}

void NewsAndBoradUI::FreshUI(BaseDto& dto) {
    // Other failures leave the rows as they are. The new request follows `curType`, so if the
    // player has changed tabs meanwhile, it is that tab's data that is asked for.
    if (!dto.IsSuccess()) {
        // The board may have changed since: ask for it whole.
        if (dto.cmd == MsgBoardConst::CMD_DEL && dynamic_cast<MsgBoradDto*>(&dto)) RequestDatas(false);
        return;
    }
    DebugTool::Log("[NewsAndBoradUI.FreshUI] reply for tab {}", curType);
    // FreshUILocal picks the board's record by `userId`, which is set here to the house now
    // visited.
    dto.userId = UserMgr::i().curVisitUserId();
    FreshUILocal(dto);
}

void NewsAndBoradUI::FreshUILocal(BaseDto& dto) {
    if (const auto* news = dynamic_cast<FreshNewsDto*>(&dto)) {
        // News and gifts are drawn into one list, so a reply for a tab already left must be
        // dropped. If the player goes from news to gifts before the news arrive, their `type` no
        // longer equals `curType` and the gifts stay in view.
        if (news->type != curType || dto.cmd != MsgConst::CMD_GET) return;
        lblNewsEmpty->SetText(LocalLang::NEWS_EMPTY());
        return ShowRows(uiWrapContentNews, FreshNewsMgr::i().GetRecord(-1).datas, newsEmpty);
    }
    if (const auto* gifts = dynamic_cast<GiftDto*>(&dto)) {
        if (gifts->type != curType || dto.cmd != GiftConst::CMD_GET) return;
        lblNewsEmpty->SetText(LocalLang::GIFTS_EMPTY());
        return ShowRows(uiWrapContentNews, GiftMgr::i().GetRecord().datas, newsEmpty);
    }
    const auto* board = dynamic_cast<MsgBoradDto*>(&dto);
    if (!board || curType != MsgConst::TYPE_MSG_BORAD) return;
    if (dto.cmd != MsgBoardConst::CMD_DEL)
        return ShowRows(uiWrapContentBorad, MsgBoradMgr::i().GetRecord(dto.userId).datas, boardEmpty);
    // Messages are deleted only from the player's own board, so its record is read whatever
    // `userId` says.
    const auto& mine = MsgBoradMgr::i().GetRecord(MyId()).datas;
    ShowRows(uiWrapContentBorad, mine, boardEmpty);
    // Keeps the player near the deleted row after the list was set again. With 6 messages left and
    // `idx` 3 the list moves by 3; with 3 left, or `idx` 0, it stays where SetItemList put it.
    if (mine.size() >= RowsBeforeKeepingPlace && board->idx >= 1) uiWrapContentBorad->MoveRelative(board->idx);
}

void NewsAndBoradUI::HideAllBtns() {
    // Null until a tab has been shown.
    if (!uiWrapContent) return;
    for (const Ref<TsWrapItemAttr>& row : uiWrapContent->Rows()) {
        if (!row || !row->GetNode().IsActive()) continue;
        // A list holds board rows or news rows, so both casts are tried and the one that does not
        // fit gives null.
        if (auto* message = dynamic_cast<MsgBoradItem*>(row.Get())) message->HideBtns();
        if (auto* news = dynamic_cast<FreshNewsItem*>(row.Get())) news->HideBtns();
    }
}

// Cleared before the window goes, because the static pointer would outlast its rows.
void NewsAndBoradUI::GC() {
    FreshNewsItem::current = nullptr;
    TsWindow::GC();
}

// News rows pass the user and board rows the message; the overload below unwraps the message and
// ends here, where a missing user is ignored.
void NewsAndBoradUI::AddToBlackList(const Ptr<UserData>& data) {
    if (data) FrdMgr::i().OnClickSendBlack(data);
}

void NewsAndBoradUI::AddToBlackList(const Ptr<MsgBoradData>& data) {
    if (data) AddToBlackList(data->userData);
}

void NewsAndBoradUI::DelMsg(const Ptr<MsgBoradData>& data) {
    if (data) MsgBoradMgr::i().Delete(data, Callback([this](BaseDto& reply) { FreshUI(reply); }));
}

void NewsAndBoradUI::OnLeaveMsg() {
    // At home the player writes on the own board, so there is no owner to check.
    if (!UserMgr::i().IsMyRoom()) {
        const Ptr<UserData> owner = UserMgr::i().VisitData();
        if (owner && !CanLeaveMsgTo(*owner)) return;
    }
    OpenLeaveMsgDialog(LocalLang::INPUT_HINT());
}

void NewsAndBoradUI::OpenLeaveMsgDialog(const std::string& hintTxt) {
    // New messages and replies share this dialog and differ only in the hint. Nothing is sent
    // before it calls back with the text.
    InputDialogUI::OpenUI(Callback([this](const std::string& text) { CallBackLeaveMsg(text); }), LocalLang::LEAVE_MSG(),
                          LeaveMsgLimit, hintTxt);
}

void NewsAndBoradUI::CallBackLeaveMsg(const std::string& text) {
    // The dialog has cleaned the words and kept them within the limit.
    MsgBoradMgr::i().Leave(text, Callback([this](BaseDto& reply) { FreshUI(reply); }));
}

void NewsAndBoradUI::OnClickClearMsg() {
    ConfirmClearBoard(Callback([this](BaseDto& reply) { FreshUI(reply); }));
}

void NewsAndBoradUI::OpenViewDialog(const Ptr<MsgBoradData>& data) {
    msgViewDialog->Open(data);
}

}  // namespace tamsel
