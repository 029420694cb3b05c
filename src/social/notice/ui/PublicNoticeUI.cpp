/*
 * Shows the notices of one type at a time as rows with a menu, and lets the player publish, visit
 * an author or, on the official account, delete. A tab sets curType and asks the manager, which
 * answers first with what it holds and then with the server's reply; both end in FreshUILocal,
 * which draws the list from the manager's record and not from the dto. Rows act through the open
 * window, and at most one row's menu is meant to be open.
 */
#include "social/notice/ui/PublicNoticeUI.h"

#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/tool/Pictures.h"
#include "social/FrdConst.h"
#include "social/notice/PublicNoticeProtocol.h"
#include "ui/InputDialogUI.h"
#include "ui/TsTabButton.h"
#include "ui/WidgetTools.h"
#include "ui/WindowKit.h"
#include "world/user/MoneyData.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// This account alone sees the delete button and may publish among the system's notices.
bool IsOfficial() {
    return UserMgr::i().MyUserId() == FrdConst::T_TS_USER_ID;
}

}  // namespace

REGISTER_COMPONENT(PublicNoticeItem);
REGISTER_COMPONENT(PublicNoticeUI);

// A row

void PublicNoticeItem::Bind(Binder& bind) {
    BIND_FIELDS(bind, icon, labContent, time, objBtns, btnView, btnVisit, btnDel, spriteBg);
    BIND_HANDLERS(bind, OnClickItem, OnClickView, OnClickVisit, OnClickDel);
}

// A row is given new data as the list moves, so what depends on the notice is set again here, the
// menu's state included.
void PublicNoticeItem::SetData(const Ptr<TsWrapItemData>& data, int index) {
    const auto notice = data.As<PublicNoticeData>();
    if (!notice) return;
    noticeData = notice;
    realIdx = index;
    // Backgrounds alternate by position, whatever the author's gender: index 0 takes "male_bg",
    // index 1 "female_bg".
    spriteBg->SetSprite(index % 2 == 1 ? "female_bg" : "male_bg");
    const Ptr<UserData>& author = notice->userData;
    GameTool::InitDefaultUserHeadImg(author ? author->m_IsBoy() : false, icon);
    if (author && !author->m_strHeadImg.empty())
        GameTool::GetHeadImg(author, Callback([this, notice](const Ptr<Texture>& picture) {
                                 if (picture && notice == noticeData) icon->SetTexture(picture);
                             }));
    HideBtns();
    const int visited = notice->VisitedUserId();
    // The button is hidden when there is no house to go to, that is for id 0, or when the user
    // manager rules it out.
    SetActive(btnVisit, visited != 0 && UserMgr::i().ShowVisitBtn(visited));
    SetActive(btnDel, IsOfficial());
    InitTxt();
}

void PublicNoticeItem::InitTxt() {
    labContent->SetText(GameTool::GetDisplayTxt(labContent, noticeData->Content()));
    time->SetText(noticeData->DisplayPublishTime());
}

void PublicNoticeItem::HideBtns() {
    SetActive(objBtns, false);
}

// A second click closes the row's own menu. Otherwise the other menus are closed first and this
// one is opened last, as HideAllBtns would close it too.
void PublicNoticeItem::OnClickItem() {
    if (objBtns->IsActive()) return HideBtns();
    if (const Ref<PublicNoticeUI> window = PublicNoticeUI::i()) window->HideAllBtns();
    SetActive(objBtns, true);
}

void PublicNoticeItem::OnClickView() {
    HideBtns();
    TipMgr::i().Alert(noticeData->Content());
}

void PublicNoticeItem::OnClickVisit() {
    HideBtns();
    const int visited = noticeData->VisitedUserId();
    // On a refusal the window stays open; it is removed only when the visit goes ahead.
    if (!UserMgr::i().CanVisitAndHint(visited)) return;
    UserMgr::i().VisitByUserId(visited);
    PublicNoticeUI::RemoveUI();
}

void PublicNoticeItem::OnClickDel() {
    HideBtns();
    const std::string author = noticeData->userData ? noticeData->userData->m_NickName : std::string();
    TipMgr::i().ConfirmWithNoTitle(LocalLang::DEL_MESSAGE_CONFIRM(author),
                                   Callback(&PublicNoticeItem::CallBackDelMessage));
}

// The window may have been closed while the question stood, and then nothing is deleted. The reply
// is bound to the window, which redraws the whole list.
void PublicNoticeItem::CallBackDelMessage() {
    const Ref<PublicNoticeUI> window = PublicNoticeUI::i();
    if (!window) return;
    PublicNoticeMgr::i().Delete(*noticeData, window->Callback([window](BaseDto& reply) { window->FreshUI(reply); }));
}

// The window

void PublicNoticeUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, btnPublish, uiWrapContent);
    BIND_HANDLERS(bind, OnClickClose, OnClickPublish);
    // FreshUI is overloaded, so the cast picks the version for tabs; the other one takes replies.
    bind.Handler("FreshUI", static_cast<void (PublicNoticeUI::*)(const TabParam&)>(&PublicNoticeUI::FreshUI));
}

void PublicNoticeUI::Start() {
    // Pulling the list at its head is an explicit wish for news, so it asks without the time
    // limit.
    uiWrapContent->gotoHeadFreshDelegate = Callback(&PublicNoticeUI::RequestDatasNotNeedLimitTime);
}

void PublicNoticeUI::FreshUI(const TabParam& param) {
    // A call without a tab object is ignored and the present tab stays.
    if (!param.tabObj) return;
    ShowNotice(param.tabParam);
}

void PublicNoticeUI::ShowNotice(const std::string& type) {
    SetActive(btnPublish, type != PublicNoticeConst::TYPE_SYSTEM || IsOfficial());
    // The type has to be set before the request: the held notices come back during the call, and
    // FreshUILocal compares them with curType.
    curType = type;
    RequestDatasNeedLimitTime();
}

void PublicNoticeUI::RequestDatasNeedLimitTime() {
    // The announcements always ask: the world messages that come with them are of the last minutes.
    RequestDatas(curType != PublicNoticeConst::TYPE_SYSTEM);
}

void PublicNoticeUI::RequestDatas(bool limitTime) {
    PublicNoticeMgr::i().Ask(CommonUtils::ParseInt(curType), limitTime,
                             Callback([this](BaseDto& held) { FreshUILocal(held); }),
                             Callback([this](BaseDto& reply) { FreshUI(reply); }));
}

// A refused or failed reply leaves the list as it stands.
void PublicNoticeUI::FreshUI(BaseDto& dto) {
    if (!dto.IsSuccess()) return;
    DebugTool::Log("[PublicNoticeUI.FreshUI] tab {}", curType);
    FreshUILocal(dto);
}

void PublicNoticeUI::FreshUILocal(BaseDto& dto) {
    const auto* notice = dynamic_cast<PublicNoticeDto*>(&dto);
    // A reply may come after the player has changed tabs. One of type 1 arriving while "2" is
    // shown isn't drawn.
    if (!notice || notice->type != CommonUtils::ParseInt(curType)) return;
    const bool listed = dto.cmd == PublicNoticeConst::CMD_GET || dto.cmd == PublicNoticeConst::CMD_SEND ||
                        dto.cmd == PublicNoticeConst::CMD_DEL;
    if (!listed) return;
    uiWrapContent->SetItemList(PublicNoticeMgr::i().GetRecord(notice->type).datas);
}

// The bones are checked before the player writes anything, and Publish checks them again, since
// they may have been spent while the dialogs were open.
void PublicNoticeUI::OnClickPublish() {
    if (!PublicNoticeMgr::CanPublish()) return TellNoBones();
    TipMgr::i().Confirm(LocalLang::HINT(), LocalLang::PUBLISH_NOTICE_CONFIRM(PublicNoticeConst::BONE_IN_PUBLISH),
                        LocalLang::CONFIRM(), Callback(&PublicNoticeUI::CallBackConfirmPublish), LocalLang::CANCEL(),
                        {});
}

void PublicNoticeUI::CallBackConfirmPublish() {
    InputDialogUI::OpenUI(Callback([this](const std::string& text) { CallBackPublish(text); }), LocalLang::PUBLISH(),
                          InputDialogUI::INPUT_LIMIT_DEF, LocalLang::PLEASE_INPUT_NOTICE());
}

void PublicNoticeUI::CallBackPublish(const std::string& text) {
    if (!PublicNoticeMgr::i().Publish(CommonUtils::ParseInt(curType), text,
                                      Callback([this](BaseDto& reply) { FreshUI(reply); })))
        TellNoBones();
}

// Tells how many bones the player has against the 5 needed; without user data it counts 0.
void PublicNoticeUI::TellNoBones() {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    const int bones = me ? me->moneyData->TotalBone() : 0;
    TipMgr::i().Alert(LocalLang::BUY_USE_BONE_LACK(bones, PublicNoticeConst::BONE_IN_PUBLISH));
}

// Rows that are not active are passed over, and the cast leaves out any row of another kind.
void PublicNoticeUI::HideAllBtns() {
    for (const Ref<TsWrapItemAttr>& row : uiWrapContent->Rows())
        if (auto* notice = dynamic_cast<PublicNoticeItem*>(row.Get()); notice && row->GetNode().IsActive())
            notice->HideBtns();
}

}  // namespace tamsel
