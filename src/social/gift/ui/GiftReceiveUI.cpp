/*
 * Shows one received gift and lets the player thank the sender, send a gift in return, answer a
 * relation's request, or befriend or visit the sender. OpenUI leaves the gift in a static that
 * Start reads, and the window then switches between two dialogs, one for the gift and one for the
 * thanks. Each return to the gift opens it anew, so its buttons follow the gift's current state.
 * Requests to the server go through the managers, and late replies are matched against the gift on
 * show before they touch the window.
 */
#include "social/gift/ui/GiftReceiveUI.h"

#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "common/Text.h"
#include "game/tool/Pictures.h"
#include "social/FrdMgr.h"
#include "social/gift/GiftConst.h"
#include "social/gift/GiftData.h"
#include "social/gift/GiftMgr.h"
#include "social/gift/GiftProtocol.h"
#include "social/gift/ui/GiftUI.h"
#include "ui/WidgetTools.h"
#include "ui/WindowKit.h"
#include "world/items/ItemMgr.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

bool IsRequest(const GiftData& gift) {
    return gift.state == GiftConst::STATE_REQ_LA || gift.state == GiftConst::STATE_REQ_QH;
}

// The player's own id is ruled out, so nobody is offered themselves as a friend.
bool IsStranger(const GiftData& gift) {
    const int sender = gift.SenderId();
    return sender != UserMgr::i().MyUserId() && !FrdMgr::i().ContainsFrd(sender);
}

void AddSender(const GiftData& gift, Ref<Button> addButton) {
    // Hidden at once so that the request is not sent twice by a second press. The next Open shows
    // the button again if the sender is still no friend.
    SetActive(addButton, false);
    FrdMgr::i().SendAdd(gift.SenderId());
}

}  // namespace

REGISTER_COMPONENT(GiftReceiveDialog);
REGISTER_COMPONENT(ThksBackedDialog);
REGISTER_COMPONENT(GiftReceiveUI);

// The gift

void GiftReceiveDialog::Bind(Binder& bind) {
    BIND_FIELDS(bind, btnThksBack, btnFeedBack, btnAgree, btnRefuse, btnSendGift, gameOAdd, objVisit, lblNickName,
                lblLevel, lblItemName, lblWords, lblTime, texIcon, texHead, sprLoverBg);
    BIND_HANDLERS(bind, OnClickThksBack, OnClickFeedBack, OnClickSendGift, OnClickAgree, OnClickRefuse, OnClickAddFrd,
                  OnClickVist);
}

void GiftReceiveDialog::Awake() {
    SetActive(sprLoverBg, false);
}

// Called again on each return from the thanks, so it refreshes everything that may have changed
// meanwhile. A null gift leaves the dialog as it was.
void GiftReceiveDialog::Open(const Ptr<GiftData>& gift) {
    if (!gift) return;
    GetNode().SetActive(true);
    giftData = gift;
    // May be null for an item that is not known; the name is then left blank and no icon is
    // loaded.
    stdItem = ItemMgr::i().GetStdItem(gift->itemId);
    sendWord = gift->GetContent();
    SetActive(sprLoverBg, IsRequest(*gift));
    SetActive(gameOAdd, IsStranger(*gift));
    SetActive(objVisit, UserMgr::i().ShowVisitBtn(gift->SenderId()));
    if (stdItem) GameTool::LoadAndSetIconTexure(gift->itemId, texIcon);
    // Reads giftData, which therefore has to be set first.
    ChekBtns();
    lblLevel->SetText(gift->userData ? std::to_string(gift->userData->m_nLv()) : std::string());
    lblNickName->SetText(gift->SenderName());
    lblWords->SetText(sendWord);
    lblTime->SetText(gift->DisplayPublishTime());
    lblItemName->SetText(stdItem ? stdItem->Name() : std::string());
    // The default picture fills the place until the sender's own one arrives, if it does.
    GameTool::InitDefaultUserHeadImg(gift->userData, texHead);
    if (gift->userData)
        GameTool::GetHeadImg(gift->userData, Callback([this, gift](const Ptr<Texture>& picture) {
                                 // The picture may come after the dialog has moved on to another
                                 // gift, and must not be put on the wrong sender.
                                 if (picture && gift == giftData) texHead->SetTexture(picture);
                             }));
}

// Hides all five buttons, then shows the set for the state. After a thanks the state is
// STATE_BACKED, so only btnSendGift appears; a request gets agree and refuse; any other state gets
// thanks and a gift in return.
void GiftReceiveDialog::ChekBtns() {
    for (const Ref<Button>& button : {btnThksBack, btnFeedBack, btnAgree, btnRefuse, btnSendGift})
        SetActive(button, false);
    const int state = giftData->state;
    DebugTool::Log("[GiftReceiveDialog.ChekBtns] giftData.state: {}", state);
    if (state == GiftConst::STATE_BACKED || state == GiftConst::STATE_BACKED_OPEN) return SetActive(btnSendGift, true);
    if (IsRequest(*giftData)) {
        SetActive(btnAgree, true);
        return SetActive(btnRefuse, true);
    }
    SetActive(btnThksBack, true);
    SetActive(btnFeedBack, true);
}

void GiftReceiveDialog::OnClickThksBack() {
    if (const Ref<GiftReceiveUI> window = GiftReceiveUI::i()) window->ShowThksBackDialog();
}

void GiftReceiveDialog::OnClickFeedBack() {
    if (const Ref<GiftReceiveUI> window = GiftReceiveUI::i()) window->ShowSendGift();
}

void GiftReceiveDialog::OnClickSendGift() {
    OnClickFeedBack();
}

void GiftReceiveDialog::OnClickAgree() {
    // Agreeing goes out without a question, unlike refusing.
    GiftMgr::AnswerRequest(giftData, true);
    if (const Ref<GiftReceiveUI> window = GiftReceiveUI::i()) window->OnClose();
}

void GiftReceiveDialog::OnClickRefuse() {
    // The callback holds the gift itself and not the dialog, which may be closed or showing
    // something else by the time the player confirms.
    const Ptr<GiftData> gift = giftData;
    const std::string name = gift->SenderName(), mine = gift->Param(2), theirs = gift->Param(3);
    // Filled for the two request states only, which are also the only ones that show the refuse
    // button.
    std::string question;
    if (gift->state == GiftConst::STATE_REQ_QH) question = LocalLang::REFUSE_QH(name, mine, theirs);
    if (gift->state == GiftConst::STATE_REQ_LA) question = LocalLang::REFUSE_LA(name, mine, theirs);
    TipMgr::i().Confirm(question, Callback([gift] {
                            GiftMgr::AnswerRequest(gift, false);
                            if (const Ref<GiftReceiveUI> window = GiftReceiveUI::i()) window->OnClose();
                        }));
}

void GiftReceiveDialog::OnClickAddFrd() {
    AddSender(*giftData, gameOAdd);
}

void GiftReceiveDialog::OnClickVist() {
    const int sender = giftData->SenderId();
    // When a visit is not possible the window stays open.
    if (!UserMgr::i().CanVisitAndHint(sender)) return;
    UserMgr::i().VisitByUserId(sender);
    GiftReceiveUI::RemoveUI();
}

void GiftReceiveDialog::OnClose() {
    GiftReceiveUI::RemoveUI();
}

// The thanks

void ThksBackedDialog::Bind(Binder& bind) {
    BIND_FIELDS(bind, input, lblNickName, lblLevel, gameOAdd);
    BIND_HANDLERS(bind, OnClickSendThksBack, OnClear, OnClickAddFrd, OnClose);
}

void ThksBackedDialog::Open(const Ptr<GiftData>& gift) {
    if (!gift) return;
    GetNode().SetActive(true);
    data = gift;
    SetActive(gameOAdd, IsStranger(*gift));
    // Emptied at each opening, so words meant for one sender are not carried over to the next.
    input->SetText("");
    input->SetHint(LocalLang::THKS_BACK_HINT());
    lblLevel->SetText("LV." + (gift->userData ? std::to_string(gift->userData->m_nLv()) : std::string()));
    lblNickName->SetText(gift->SenderName());
}

void ThksBackedDialog::OnClickSendThksBack() {
    // The reply can arrive after this dialog is gone, so the callback keeps the gift and looks the
    // window up again.
    const Ptr<GiftData> gift = data;
    // A refused thanks may be tried again.
    const bool sent = GiftMgr::i().ThankBack(gift, input->Text(), [gift](BaseDto& reply) {
        if (reply.IsSuccess()) return;
        // A window now showing another gift is left alone. Otherwise the gift is reopened, with
        // its earlier state already restored by ThankBack, and the thanks button is back.
        if (const Ref<GiftReceiveUI> window = GiftReceiveUI::i(); window && GiftReceiveUI::giftData == gift)
            window->BackToReceiveDialog();
    });
    // False means the text is too long; the dialog stays open with the words in place to be
    // shortened.
    if (!sent) return TipMgr::i().Alert(LocalLang::INPUT_LIMIT_HINT(GiftMgr::ThanksLimit()));
    // Does not wait for the reply, as ThankBack has already marked the gift as thanked.
    if (const Ref<GiftReceiveUI> window = GiftReceiveUI::i()) window->BackToReceiveDialog();
}

void ThksBackedDialog::OnClear() {
    input->SetText("");
}

void ThksBackedDialog::OnClickAddFrd() {
    AddSender(*data, gameOAdd);
}

void ThksBackedDialog::OnClose() {
    GetNode().SetActive(false);
    if (const Ref<GiftReceiveUI> window = GiftReceiveUI::i()) window->BackToReceiveDialog();
}

// The window

void GiftReceiveUI::OpenUI(const Ptr<GiftData>& gift) {
    if (!gift) return;
    // Set before AddUI, because Start takes the gift from here.
    giftData = gift;
    AddUI();
}

void GiftReceiveUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, receiveDialog, thksBackedDialog);
    BIND_HANDLERS(bind, OnClose);
}

void GiftReceiveUI::Awake() {
    // Both stay hidden until Start, so no dialog is seen before it is filled.
    receiveDialog->GetNode().SetActive(false);
    thksBackedDialog->GetNode().SetActive(false);
}

void GiftReceiveUI::Start() {
    thksBackedDialog->GetNode().SetActive(false);
    receiveDialog->Open(giftData);
}

void GiftReceiveUI::ShowThksBackDialog() {
    receiveDialog->GetNode().SetActive(false);
    thksBackedDialog->Open(giftData);
}

void GiftReceiveUI::BackToReceiveDialog() {
    thksBackedDialog->GetNode().SetActive(false);
    // Goes through Open and not just SetActive, since the thanks may have changed which buttons
    // apply.
    receiveDialog->Open(giftData);
}

void GiftReceiveUI::ShowSendGift() {
    // Held in a local so that the gift and its sender's data outlast the closing of the window.
    const Ptr<GiftData> gift = giftData;
    OnClose();
    if (gift) GiftUI::Open(GiftType::HOME, gift->userData);
}

void GiftReceiveUI::OnClose() {
    RemoveUI();
}

}  // namespace tamsel
