/*
 * Shows the board of the visited house in a window, with a dialog to write on it. Requests go out
 * through MsgBoradMgr with two callbacks, one for what is already held and one for the reply, and
 * both end in FreshUILocal, which reads the rows from the record again. Rows and the view dialog
 * reach the window through the BoardWindow methods. The writing dialog passes the window's own
 * Reply, so a published message is drawn the same way.
 */
#include "social/news/ui/MsgBoradUI.h"

#include "common/CommonUtils.h"
#include "engine/widgets/TextInput.h"
#include "social/FrdMgr.h"
#include "social/FrdProtocol.h"
#include "social/news/MsgBoradProtocol.h"
#include "ui/WidgetTools.h"
#include "ui/WindowKit.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {

REGISTER_COMPONENT(MsgBoradDialog);
REGISTER_COMPONENT(MsgBoradUI);

// Writing on the board

void MsgBoradDialog::Bind(Binder& bind) {
    BIND_FIELDS(bind, input, labClear, labPublish, btnAddFrd);
    BIND_HANDLERS(bind, OnClose, OnClear, OnClickAddFrd, OnPublish);
}

void MsgBoradDialog::Open(const Ptr<UserData>& data, const std::string& hintInputText) {
    if (!data) return;
    GetNode().SetActive(true);
    userData = data;
    input->SetText("");
    // An empty hint leaves the input's earlier hint in place.
    if (!hintInputText.empty()) input->SetHint(hintInputText);
    const int owner = data->userId;
    SetActive(btnAddFrd, owner != UserMgr::i().MyUserId() && !FrdMgr::i().ContainsFrd(owner));
    input->SetFocus(true);
}

void MsgBoradDialog::OnClose() {
    input->SetFocus(false);
    GetNode().SetActive(false);
}

void MsgBoradDialog::OnClear() {
    input->SetText("");
}

// The button goes before the request, so one opening of the dialog asks at most once.
void MsgBoradDialog::OnClickAddFrd() {
    SetActive(btnAddFrd, false);
    if (userData) FrdMgr::i().SendAdd(userData->userId);
}

// Only `Go` closes the dialog; after the other verdicts the typed words stay in the input to be
// corrected. Without a window the message is still sent, with an empty callback.
void MsgBoradDialog::OnPublish() {
    const Ref<MsgBoradUI> window = MsgBoradUI::i();
    switch (MsgBoradMgr::i().Leave(input->Text(), window ? window->Reply() : ParamDtoDelegate{})) {
        case BoardVerdict::Empty: return TipMgr::i().Alert(LocalLang::LACK_INPUT_HINT);
        case BoardVerdict::TooLong: return TipMgr::i().Alert(LocalLang::INPUT_LIMIT_HINT(MsgBoradMgr::WordLimit()));
        case BoardVerdict::Go: return OnClose();
    }
}

// The window

void MsgBoradUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, uiWrapContent, itemPanel, boardEmpty, replyDialog, btnLeaveMsg, btnClear, msgViewDialog);
    BIND_HANDLERS(bind, OnLeaveMsg, OnClickClearMsg, OnClickClose);
}

void MsgBoradUI::Start() {
    SetActive(replyDialog, false);
    SetActive(msgViewDialog, false);
    SetActive(btnClear, UserMgr::i().IsMyRoom());
    RequestDatas(true);
    // A refresh from the list passes false and so goes to the server even for a fresh record. The
    // request above keeps the limit: a board filled three minutes ago is shown from the record and
    // not asked for again.
    uiWrapContent->gotoHeadFreshDelegate = Callback(&MsgBoradUI::RequestDatasNotNeedLimitTime);
}

ParamDtoDelegate MsgBoradUI::Reply() {
    return Callback([this](BaseDto& dto) { FreshUI(dto); });
}

void MsgBoradUI::RequestDatas(bool limitTime) {
    MsgBoradMgr::i().Ask(UserMgr::i().curVisitUserId(), limitTime,
                         Callback([this](BaseDto& shown) { FreshUILocal(shown); }), Reply());
}

// A failed reply leaves the rows alone. `userId` is overwritten so that the board drawn is that of
// the house visited now, whichever one the dto named.
void MsgBoradUI::FreshUI(BaseDto& dto) {
    if (!dto.IsSuccess()) return;
    dto.userId = UserMgr::i().curVisitUserId();
    FreshUILocal(dto);
}

// The dto gives only its type and `userId`; the messages come from the record.
void MsgBoradUI::FreshUILocal(BaseDto& dto) {
    if (!dynamic_cast<MsgBoradDto*>(&dto) || !itemPanel) return;
    const auto& messages = MsgBoradMgr::i().GetRecord(dto.userId).datas;
    uiWrapContent->SetItemList(messages);
    SetActive(boardEmpty, messages.empty());
}

void MsgBoradUI::HideAllBtns() {
    // `&&` binds tighter than `?:`, so an empty or inactive row gives null and is passed over.
    for (const Ref<TsWrapItemAttr>& row : uiWrapContent->Rows())
        if (auto* message = row && row->GetNode().IsActive() ? dynamic_cast<MsgBoradItem*>(row.Get()) : nullptr)
            message->HideBtns();
}

void MsgBoradUI::OpenViewDialog(const Ptr<MsgBoradData>& data) {
    msgViewDialog->Open(data);
}

void MsgBoradUI::AddToBlackList(const Ptr<MsgBoradData>& data) {
    if (data && data->userData) FrdMgr::i().AskBlack(data->userData->userId);
}

void MsgBoradUI::DelMsg(const Ptr<MsgBoradData>& data) {
    if (data) MsgBoradMgr::i().Delete(data, Reply());
}

// If the owner's data is not found, the dialog's Open returns without showing anything.
void MsgBoradUI::OpenLeaveMsgDialog(const std::string& hintTxt) {
    UserMgr& users = UserMgr::i();
    const Ptr<UserData> owner = users.IsMyRoom() ? users.MyUserData() : users.GetUserData(users.VisitId());
    replyDialog->Open(owner, hintTxt);
}

void MsgBoradUI::OnLeaveMsg() {
    // The stand-in refuses such a message without a word, so the player is told before writing it.
    if (const Ptr<UserData> owner = UserMgr::i().VisitData(); owner && !CanLeaveMsgTo(*owner)) return;
    OpenLeaveMsgDialog(LocalLang::INPUT_HINT());
}

void MsgBoradUI::OnClickClearMsg() {
    ConfirmClearBoard(Reply());
}

}  // namespace tamsel
