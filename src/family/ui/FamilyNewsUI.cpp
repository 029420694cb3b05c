/*
 * Fills the rows and pages of three text lists from the family manager's cache. A page's Show
 * empties its list and calls RequestDatas; the answer reaches FreshUI, which on success redraws
 * through ShowCached, so the rows come from the cache and not from the dto. Texts that the player
 * writes take the same road back: the input dialog calls a CallBack method, that method sends the
 * text, and FreshUI gets the answer. A page needs infoData set before it asks, since the family's
 * id comes from there.
 */
#include "family/ui/FamilyNewsUI.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "family/FamilyMgr.h"
#include "family/FamilyProtocol.h"
#include "family/ui/FamilyParts.h"
#include "ui/InputDialogUI.h"
#include "ui/WindowKit.h"

namespace tamsel {
namespace {

FamilyMgr& Mgr() {
    return FamilyMgr::i();
}

using C = FamilyConst;

bool Mine(FamilyPowerEnum power) {
    return FamilyMgr::i().MeetMyPower(power);
}

}  // namespace

REGISTER_COMPONENT(FamilyNoticeItem);
REGISTER_COMPONENT(FamilyMsgBoradItem);
REGISTER_COMPONENT(FamilyDynamicItem);
REGISTER_COMPONENT(FamilyNoticeUI);
REGISTER_COMPONENT(FamilyMsgBoradUI);
REGISTER_COMPONENT(FamilyDynamicUI);

void FamilyNewsItem::Bind(Binder& bind) {
    BIND_FIELDS(bind, lbContent, lbTime, sprBg);
}

void FamilyNewsItem::Show(const std::string& content, const std::string& time, int index, bool boardColours) {
    realIdx = index;
    lbContent->SetText(content);
    lbTime->SetText(time);
    const bool odd = index % 2 == 1;
    // The two backgrounds alternate, and boardColours swaps them: rows 0 and 1 get BG5 and BG1
    // without it, BG1 and BG5 with it.
    FamilyParts::SetSprite(sprBg, odd != boardColours ? FamilyParts::SELECT_BG1 : FamilyParts::SELECT_BG5);
}

void FamilyNoticeItem::SetData(const Ptr<TsWrapItemData>& data, int index) {
    if (const auto notice = data.As<FamilyNoticeData>()) Show(notice->content, notice->DisplayTime(), index, false);
}

void FamilyMsgBoradItem::Bind(Binder& bind) {
    FamilyNewsItem::Bind(bind);
    BIND_FIELDS(bind, lbName, icon);
}

void FamilyMsgBoradItem::SetData(const Ptr<TsWrapItemData>& data, int index) {
    // Kept in the row, since the head's callback below compares against it later. Data of another
    // kind empties it and leaves the widgets as they were.
    msgBoradData = data.As<FamilyMsgBoradData>();
    if (!msgBoradData) return;
    Show(msgBoradData->content, msgBoradData->DisplayTime(), index, true);
    lbName->SetText(msgBoradData->userName);
    // Pins the message this head was asked for. By the time the picture comes, the row may hold
    // another message; the pointers then differ and the picture is dropped. `alive` is tested
    // first, as the row's field can't be read once the row is gone.
    const Ptr<FamilyMsgBoradData> shown = msgBoradData;
    FamilyParts::ShowPlayerHead(
        msgBoradData->headUrl, msgBoradData->headVer, msgBoradData->m_IsBoy(), icon,
        [this, shown, alive = Ref<FamilyMsgBoradItem>(this)] { return alive && msgBoradData == shown; });
}

void FamilyDynamicItem::SetData(const Ptr<TsWrapItemData>& data, int index) {
    if (const auto event = data.As<FamilyDynamicData>())
        Show(event->GetDisplayContent(), event->DisplayTime(), index, false);
}

void FamilyNewsPage::Bind(Binder& bind) {
    BIND_FIELDS(bind, wrapContent, uiPanel, emptyNote);
}

void FamilyNewsPage::Start() {
    // RequestDatas is pure virtual here, so the pull runs the request of the derived page.
    wrapContent->gotoHeadFreshDelegate = Callback(&FamilyNewsPage::RequestDatas);
}

void FamilyNewsPage::Show(const Ptr<FamilyInfoData>& info) {
    infoData = info;
    GetNode().SetActive(true);
    // Clears before asking, so rows of an earlier showing don't stand while the answer is on its
    // way. The empty note stays hidden until ShowCached finds no rows.
    ResetList();
    RequestDatas();
}

void FamilyNewsPage::ResetList() {
    uiPanel->ScrollTo(0);
    FamilyParts::ClearRows(*wrapContent, *emptyNote);
}

void FamilyNewsPage::ShowCached(const char* cmd) {
    ResetList();
    FamilyParts::ShowRows(*wrapContent, FamilyMgr::i().GetCacheData(cmd), *emptyNote);
}

void FamilyNoticeUI::Bind(Binder& bind) {
    FamilyNewsPage::Bind(bind);
    BIND_FIELDS(bind, lbDeclaration, btnModifyDeclaration, btnPublicNotice);
    BIND_HANDLERS(bind, OnCLickBtn);
}

void FamilyNoticeUI::Show(const Ptr<FamilyInfoData>& info) {
    infoData = info;
    lbDeclaration->SetText(info ? info->declaration : "");
    btnModifyDeclaration->SetActive(Mine(FamilyPowerEnum::Public_Declaration));
    btnPublicNotice->SetActive(Mine(FamilyPowerEnum::Public_Notice));
    FamilyNewsPage::Show(info);
}

void FamilyNoticeUI::RequestDatas() {
    // Without a family the manager is asked with id 0.
    Mgr().AskNotices(infoData ? infoData->id : 0, Callback(&FamilyNoticeUI::FreshUI));
}

void FamilyNoticeUI::OnCLickBtn(Node& button) {
    if (&button == btnModifyDeclaration.Get()) {
        // Show set the button by the powers held then; this tests those held at the click, which
        // may have changed while the page stood open.
        if (!Mine(FamilyPowerEnum::Public_Declaration)) return TipMgr::i().Alert(LocalLang::POWER_LACK);
        return InputDialogUI::OpenUI(Callback(&FamilyNoticeUI::CallBackModifyDeclaration), LocalLang::SAVE,
                                     DECLARATION_LIMIT, LocalLang::INPUT_FAMILY_NOTICE_HINT);
    }
    if (&button == btnPublicNotice.Get()) {
        if (!Mine(FamilyPowerEnum::Public_Notice)) return TipMgr::i().Alert(LocalLang::POWER_LACK);
        InputDialogUI::OpenUI(Callback(&FamilyNoticeUI::CallBackPublicNotice), LocalLang::RELEASE_NOTICE,
                              PUBLIC_NOTICE_LIMIT, LocalLang::PLEASE_INPUT_NOTICE);
    }
}

void FamilyNoticeUI::CallBackPublicNotice(const std::string& text) {
    Mgr().PublishNotice(infoData->id, text, Callback(&FamilyNoticeUI::FreshUI));
}

void FamilyNoticeUI::CallBackModifyDeclaration(const std::string& text) {
    Mgr().PublishDeclaration(infoData, text, Callback(&FamilyNoticeUI::FreshUI));
}

void FamilyNoticeUI::FreshUI(BaseDto& dto) {
    if (!dto.IsSuccess()) return;
    // Publishing has no list of its own: both commands redraw what the cache holds under
    // CMD_GET_NOTICE.
    if (dto.cmd == C::CMD_GET_NOTICE || dto.cmd == C::CMD_PUBLIC_NOTICE) return ShowCached(C::CMD_GET_NOTICE);
    if (dto.cmd == C::CMD_PUBLIC_DECLARATION) {
        TipMgr::i().Alert(LocalLang::OPT_SUCCC);
        // Read back from infoData, the object that PublishDeclaration was given, and not from the
        // dto.
        lbDeclaration->SetText(infoData->declaration);
    }
}

void FamilyMsgBoradUI::Bind(Binder& bind) {
    FamilyNewsPage::Bind(bind);
    BIND_FIELDS(bind, btnPublicMsg);
    BIND_HANDLERS(bind, OnClickBtn);
}

void FamilyMsgBoradUI::Show(const Ptr<FamilyInfoData>& info) {
    btnPublicMsg->SetActive(Mine(FamilyPowerEnum::Public_Msg));
    FamilyNewsPage::Show(info);
}

void FamilyMsgBoradUI::RequestDatas() {
    Mgr().AskMsgBoard(infoData ? infoData->id : 0, Callback(&FamilyMsgBoradUI::FreshUI));
}

void FamilyMsgBoradUI::OnClickBtn() {
    InputDialogUI::OpenUI(Callback(&FamilyMsgBoradUI::CallBackLeaveMsg), LocalLang::LEAVE_MSG, LIMIT_LEAVE_MSG,
                          LocalLang::PLEASE_INPUT_LEAVE_MSG);
}

void FamilyMsgBoradUI::CallBackLeaveMsg(const std::string& text) {
    Mgr().PublishMsg(infoData->id, text, Callback(&FamilyMsgBoradUI::FreshUI));
}

void FamilyMsgBoradUI::FreshUI(BaseDto& dto) {
    // Posting a message redraws from the same cache entry as fetching the board.
    if (dto.IsSuccess() && (dto.cmd == C::CMD_PUBLIC_MSG || dto.cmd == C::CMD_GET_MSG_BORAD))
        ShowCached(C::CMD_GET_MSG_BORAD);
}

void FamilyDynamicUI::RequestDatas() {
    Mgr().AskDynamics(infoData ? infoData->id : 0, Callback(&FamilyDynamicUI::FreshUI));
}

void FamilyDynamicUI::FreshUI(BaseDto& dto) {
    if (dto.IsSuccess() && dto.cmd == C::CMD_GET_DYNAMIC) ShowCached(C::CMD_GET_DYNAMIC);
}

}  // namespace tamsel
