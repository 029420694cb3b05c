/*
 * Shows a family's people on three pages: the members, the same members with buttons to manage
 * their positions, and the requests to join. FamilyMemTotalUI opens one page at a time; the page
 * empties its list, asks FamilyMgr for data and fills the list from the manager's cache when the
 * reply comes. Rows are reused for different people, so whatever finishes later, such as a head
 * picture, a dialog or a reply, keeps the person it was started for. Each kind of row shares a
 * `current` pointer to the row whose buttons are open, and it must be cleared when a page is shown
 * anew.
 */
#include "family/ui/FamilyMemUI.h"

#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "family/Family.h"
#include "family/FamilyMgr.h"
#include "family/FamilyProtocol.h"
#include "family/ui/FamilyProfileUI.h"
#include "ui/WindowKit.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using C = FamilyConst;
using Position = FamilyPositionEnum;

FamilyMgr& Mgr() {
    return FamilyMgr::i();
}

bool Is(const Ref<Node>& button, const Node& node) {
    return button && button.Get() == &node;
}

std::string PositionName(int position) {
    return Mgr().GetFamilyPositionName(position);
}

// Gives null when the profile window is closed, so each caller has to test the result before
// reaching for a page.
Ref<FamilyMemTotalUI> MembersTab() {
    const Ref<FamilyProfileUI> profile = FamilyProfileUI::i();
    return profile ? profile->memTotalUI : nullptr;
}

}  // namespace

// FamilyMemRow and FamilyMemListPage are shared bases and are not registered; the rows and pages
// built on them are.
REGISTER_COMPONENT(FamilyMemItem);
REGISTER_COMPONENT(FamilyPositionItem);
REGISTER_COMPONENT(FamilyRequestItem);
REGISTER_COMPONENT(FamilyMemUI);
REGISTER_COMPONENT(FamilyPositionUI);
REGISTER_COMPONENT(FamilyRequestUI);
REGISTER_COMPONENT(FamilyMemTotalUI);

void FamilyMemRow::Bind(Binder& bind) {
    BIND_FIELDS(bind, lbLv, lbName, lbDonateMoney, lbPosition, sprPosition, sprBg, icon);
}

// Draws the part that both member lists have in common. SetData of each row calls it first and
// then sets its own buttons and background.
void FamilyMemRow::ShowMember(const Ptr<FamilyMemData>& member) {
    memData = member;
    lbLv->SetText("Lv." + std::to_string(member->lv));
    lbName->SetText(member->name);
    lbDonateMoney->SetText(CommonUtils::MoneyText(member->donateMoney));
    lbPosition->SetText(PositionName(member->position));
    // A position without a badge gives an empty name. The sprite is then hidden, or a reused row
    // would go on showing the badge of the member before.
    const std::string badge = FamilyMgr::GetFamilyPositionSprName(member->position);
    sprPosition->GetNode().SetActive(!badge.empty());
    if (!badge.empty()) sprPosition->SetSprite(badge);
    // The check lets the picture through only if the row still exists and still shows this member.
    // `alive` has to be tested first, because memData belongs to the row.
    FamilyParts::ShowPlayerHead(member->headUrl, member->headVer, member->m_IsBoy(), icon,
                                [this, member, alive = Ref<FamilyMemRow>(this)] { return alive && memData == member; });
}

void FamilyMemItem::Bind(Binder& bind) {
    FamilyMemRow::Bind(bind);
    BIND_FIELDS(bind, btnAddFrd, btnVisit);
    BIND_HANDLERS(bind, OnClickItem, OnClickBtn);
}

// Data of another type is ignored and the row stays as it was. Otherwise the buttons are closed,
// since the row may have been open for the member it showed before.
void FamilyMemItem::SetData(const Ptr<TsWrapItemData>& data, int index) {
    const auto member = data.As<FamilyMemData>();
    if (!member) return;
    realIdx = index;
    ShowMember(member);
    HideBtns();
    const bool mine = member->userId == UserMgr::i().MyUserId();
    // The player's own row gets a background of its own, whatever its index; the others take
    // theirs from the index.
    FamilyParts::SetSprite(sprBg, mine ? FamilyParts::SELECT_BG3 : FamilyParts::RowBg(index));
}

void FamilyMemItem::HideBtns() {
    btnAddFrd->SetActive(false);
    btnVisit->SetActive(false);
}

// At most one row is open. Tapping A opens it, tapping B closes A and opens B, and tapping B again
// closes it and leaves no row current.
void FamilyMemItem::OnClickItem() {
    if (current) current->HideBtns();
    if (current.Get() == this) {
        current = nullptr;
        return;
    }
    current = Ref<FamilyMemItem>(this);
    // The player's own row offers neither: nobody visits or befriends himself.
    const bool mine = memData->userId == UserMgr::i().MyUserId();
    btnVisit->SetActive(!mine);
    // A friend can be visited but not added again, so for him the visit button stands alone.
    btnAddFrd->SetActive(!mine && !FamilyMgr::IsFriend(memData->userId));
}

void FamilyMemItem::OnClickBtn(Node& button) {
    if (Is(btnAddFrd, button)) {
        btnAddFrd->SetActive(false);
        // The id is copied ahead of the question, so the answer still concerns the same person if
        // the list gives this row to somebody else meanwhile.
        const int userId = memData->userId;
        return TipMgr::i().ConfirmWithNoTitle(LocalLang::IF_ADD_FRD, [userId] { FamilyMgr::AddFriend(userId); });
    }
    if (Is(btnVisit, button)) {
        HideBtns();
        // The buttons are gone, so the row must stop being current. Otherwise the next tap on it
        // would count as a closing one and show nothing.
        current = nullptr;
        UserMgr::i().VisitByUserId(memData->userId);
    }
}

void FamilyPositionItem::Bind(Binder& bind) {
    FamilyMemRow::Bind(bind);
    BIND_FIELDS(bind, btnRemove, btnRaise, btnDemotion, btnTransfer);
    BIND_HANDLERS(bind, OnClickItem, OnClickBtn);
}

void FamilyPositionItem::SetData(const Ptr<TsWrapItemData>& data, int index) {
    const auto member = data.As<FamilyMemData>();
    if (!member) return;
    realIdx = index;
    ShowMember(member);
    HideBtns();
    FamilyParts::SetSprite(sprBg, FamilyParts::RowBg(index));
    // A row that takes on new data starts with no request pending, so the former member's request
    // does not block the new one.
    isRequest = false;
}

void FamilyPositionItem::HideBtns() {
    for (const Ref<Node>& button : {btnRemove, btnRaise, btnDemotion, btnTransfer}) button->SetActive(false);
}

void FamilyPositionItem::OnClickItem() {
    if (current) current->HideBtns();
    if (current.Get() == this) {
        current = nullptr;
        return;
    }
    current = Ref<FamilyPositionItem>(this);
    FreshBtns();
}

// Decides the four buttons from the two ranks and the player's powers. It starts by hiding all of
// them, so an early return leaves the row without any.
void FamilyPositionItem::FreshBtns() {
    HideBtns();
    const Ptr<FamilyMemData> me = Mgr().GetMyFamilyMem();
    // A higher number is a higher position. The player may act only on those strictly below him,
    // which rules out his equals and also his own row.
    if (!me || memData->position >= me->position) return;
    if (Mgr().MeetMyPower(FamilyPowerEnum::Manager_Position)) {
        // A sub-leader cannot be raised further, so leadership changes hands through the transfer
        // button alone. An ordinary member has no lower position to fall to.
        btnRaise->SetActive(memData->position != static_cast<int>(Position::Sub_Leader));
        btnDemotion->SetActive(memData->position != static_cast<int>(Position::Member_Normal));
    }
    btnRemove->SetActive(Mgr().MeetMyPower(FamilyPowerEnum::Remove_Member));
    btnTransfer->SetActive(Mgr().MeetMyPower(FamilyPowerEnum::Transfer_Family));
}

// The member and the tab are taken once at the tap and carried into the dialogs, so a confirmation
// acts on the person named in the question even if the row has been reused.
void FamilyPositionItem::OnClickBtn(Node& button) {
    const Ptr<FamilyMemData> member = memData;
    const Ref<FamilyMemTotalUI> tab = MembersTab();
    if (Is(btnRemove, button)) {
        HideBtns();
        // The answer goes to the page and not to this row, because the page sends the request and
        // redraws the whole list. If the tab was not there at the tap, confirming does nothing.
        return TipMgr::i().Confirm(LocalLang::CONFRIM_FIRE_MEM(PositionName(member->position), member->name),
                                   [tab, member] {
                                       if (tab) tab->positionUI->CallBackFireMem(member);
                                   });
    }
    if (Is(btnRaise, button)) {
        // The question names the old position and the one above: a member at position p is asked
        // about with the names of p and p + 1, and a demotion uses p and p - 1.
        return TipMgr::i().Confirm(LocalLang::CONFRIM_RAISE_POSITION(member->name, PositionName(member->position),
                                                                     PositionName(member->position + 1)),
                                   Callback([this, member] { CallBackRaise(member); }));
    }
    if (Is(btnDemotion, button)) {
        return TipMgr::i().Confirm(LocalLang::CONFRIM_DEMOTION_POSITION(member->name, PositionName(member->position),
                                                                        PositionName(member->position - 1)),
                                   Callback([this, member] { CallBackDemotion(member); }));
    }
    if (Is(btnTransfer, button)) {
        // A member below the level limit is turned down before any question is asked.
        if (member->lv < C::LIMIT_TRANSFER_LEVEL)
            return TipMgr::i().Alert(LocalLang::FAMILY_TRANSFER_LIMIT(C::LIMIT_TRANSFER_LEVEL));
        TipMgr::i().Confirm(LocalLang::CONFIRM_TRANSFER_FAMILY(member->name), [tab, member] {
            if (tab) tab->positionUI->CallBackTransfer(member);
        });
    }
}

// Sends one change at a time for the row: while a reply is awaited, further confirmations are
// dropped.
void FamilyPositionItem::ChangePosition(const Ptr<FamilyMemData>& member, int step) {
    if (isRequest) return;
    isRequest = true;
    // The reply has moved the member it was sent for, whichever the row shows by then.
    Mgr().ChangePosition(member, step, Callback([this, member](BaseDto& reply) {
                             // The flag is cleared before the success test, or one failed request
                             // would leave the row unable to send another. The redraw is skipped
                             // if the row now shows a different member.
                             isRequest = false;
                             if (!reply.IsSuccess() || memData != member) return;
                             lbPosition->SetText(PositionName(member->position));
                             // The new position can change what is allowed. Someone just raised to
                             // sub-leader loses the raise button, and someone who has reached the
                             // player's own rank loses all four.
                             FreshBtns();
                         }));
}

void FamilyRequestItem::Bind(Binder& bind) {
    BIND_FIELDS(bind, lbLv, lbName, lbContent, icon, sprBg, btnAgree, btnIgnore);
    BIND_HANDLERS(bind, OnClickItem, OnClickBtn);
}

void FamilyRequestItem::SetData(const Ptr<TsWrapItemData>& data, int index) {
    requestData = data.As<FamilyRequestData>();
    if (!requestData) return;
    realIdx = index;
    lbLv->SetText("Lv." + std::to_string(requestData->lv));
    lbName->SetText(requestData->userName);
    lbContent->SetText(requestData->requestContent);
    // The picture check compares with this copy, so a head that arrives after the row was given
    // another request is not drawn on it.
    const Ptr<FamilyRequestData> shown = requestData;
    FamilyParts::ShowPlayerHead(
        requestData->headUrl, requestData->headVer, requestData->m_IsBoy(), icon,
        [this, shown, alive = Ref<FamilyRequestItem>(this)] { return alive && requestData == shown; });
    HideBtns();
    FamilyParts::SetSprite(sprBg, FamilyParts::RowBg(index));
}

void FamilyRequestItem::HideBtns() {
    btnAgree->SetActive(false);
    btnIgnore->SetActive(false);
}

// Works as the same toggle as the member rows. Without the power to decide, the row still becomes
// current but offers no buttons.
void FamilyRequestItem::OnClickItem() {
    if (current) current->HideBtns();
    if (current.Get() == this) {
        current = nullptr;
        return;
    }
    current = Ref<FamilyRequestItem>(this);
    const bool mayDecide = Mgr().MeetMyPower(FamilyPowerEnum::Manager_Request);
    btnAgree->SetActive(mayDecide);
    btnIgnore->SetActive(mayDecide);
}

// Both buttons lead here, and whatever is not the agree button counts as ignoring. The request is
// held by the dialog, so the answer goes to the one that was asked about.
void FamilyRequestItem::OnClickBtn(Node& button) {
    const Ptr<FamilyRequestData> request = requestData;
    const bool agree = Is(btnAgree, button);
    const std::string question = agree ? LocalLang::CONFIRM_AGREE_JOIN_FAMILY_REQUEST(request->userName)
                                       : LocalLang::CONFIRM_IGNORE_JOIN_FAMILY_REQUEST(request->userName);
    TipMgr::i().Confirm(question, Callback([this, request, agree] {
                            HideBtns();
                            // The tab is looked up when the player confirms, not at the tap, so a
                            // window closed in between ends the matter quietly.
                            const Ref<FamilyMemTotalUI> tab = MembersTab();
                            if (!tab) return;
                            agree ? tab->requestUI->CallBackAgree(request) : tab->requestUI->CallBackIgnore(request);
                        }));
}

void FamilyMemListPage::Bind(Binder& bind) {
    BIND_FIELDS(bind, wrapContent, uiPanel);
}

// Scrolls back to the top and empties the list, so rows of an earlier family or order do not
// linger while new data is awaited.
void FamilyMemListPage::ResetList() {
    uiPanel->ScrollTo(0);
    wrapContent->SetItemList(TsUIWrapContent::List{});
}

// Reads the members from the manager's cache and not from a reply, so it can also redraw when
// nothing was requested.
void FamilyMemListPage::ShowMembers(FamilyMemRequestType order) {
    ResetList();
    TsUIWrapContent::List members = Mgr().GetCacheData(C::CMD_GET_MEM);
    FamilyMgr::SortMem(order, members);
    wrapContent->SetItemList(members);
}

// Forgets the open row before the list is emptied, as the rows are about to show other people. A
// page opened without a family asks with id 0.
void FamilyMemUI::Show(const Ptr<FamilyInfoData>& info) {
    infoData = info;
    GetNode().SetActive(true);
    FamilyMemItem::current = nullptr;
    ResetList();
    Mgr().AskMembers(info ? info->id : 0, Callback(&FamilyMemUI::FreshUI));
}

// A hidden page is left alone, because Show asks for the members again whenever it is opened.
void FamilyMemUI::Redraw() {
    if (GetNode().IsActive()) ShowMembers(FamilyMemRequestType::Mem);
}

void FamilyMemUI::FreshUI(BaseDto& dto) {
    if (dto.IsSuccess() && dto.cmd == C::CMD_GET_MEM) ShowMembers(FamilyMemRequestType::Mem);
}

void FamilyPositionUI::Show(const Ptr<FamilyInfoData>& info) {
    infoData = info;
    GetNode().SetActive(true);
    ResetList();
    Mgr().AskMembers(info ? info->id : 0, Callback(&FamilyPositionUI::FreshUI));
    FamilyPositionItem::current = nullptr;
}

// Three commands matter here. A dismissal or a transfer also reports success and redraws the
// profile head, and then, like a plain member list, ends in FreshDatas. Other replies are dropped.
void FamilyPositionUI::FreshUI(BaseDto& dto) {
    if (!dto.IsSuccess()) return;
    if (dto.cmd == C::CMD_FIRE_MEM || dto.cmd == C::CMD_TRANSFER_FAMILY) {
        TipMgr::i().Alert(LocalLang::OPT_SUCCC);
        if (const Ref<FamilyProfileUI> profile = FamilyProfileUI::i())
            profile->FreshFamilyInfo(Mgr().GetMyFamilyInfoData());
    } else if (dto.cmd != C::CMD_GET_MEM) {
        return;
    }
    FreshDatas();
}

void FamilyPositionUI::Send(const Ptr<FamilyMemData>& member, const char* cmd) {
    const int familyId = infoData ? infoData->id : 0;
    // The commands are plain character pointers, so one side is made a string_view to compare the
    // text and not the addresses. Anything other than the dismissal goes out as a transfer.
    cmd == std::string_view(C::CMD_FIRE_MEM)
        ? Mgr().Fire(familyId, member->userId, Callback(&FamilyPositionUI::FreshUI))
        : Mgr().Transfer(familyId, member->userId, Callback(&FamilyPositionUI::FreshUI));
}

void FamilyRequestUI::Start() {
    // RequestDatas takes no arguments so that it can serve as the list's refresh delegate as well
    // as the first request from Show.
    wrapContent->gotoHeadFreshDelegate = Callback(&FamilyRequestUI::RequestDatas);
}

void FamilyRequestUI::Bind(Binder& bind) {
    FamilyMemListPage::Bind(bind);
    BIND_FIELDS(bind, emptyNote);
}

void FamilyRequestUI::Show(const Ptr<FamilyInfoData>& info) {
    infoData = info;
    GetNode().SetActive(true);
    FamilyRequestItem::current = nullptr;
    ResetList();
    // The note stays hidden until a reply has come, or the page would claim to be empty while
    // still loading.
    emptyNote->SetActive(false);
    RequestDatas();
}

void FamilyRequestUI::RequestDatas() {
    Mgr().AskRequests(infoData ? infoData->id : 0, Callback(&FamilyRequestUI::FreshUI));
}

// The list, the agreement and the refusal all lead to the same redraw from the cached requests,
// and ShowRows is given the note for an empty list along with them. A failed reply leaves the page
// as it is.
void FamilyRequestUI::FreshUI(BaseDto& dto) {
    if (!dto.IsSuccess()) return;
    if (dto.cmd != C::CMD_GET_REQUEST && dto.cmd != C::CMD_AGREEE_REQUEST && dto.cmd != C::CMD_IGNORE_REQUEST) return;
    ResetList();
    FamilyParts::ShowRows(*wrapContent, Mgr().GetCacheData(C::CMD_GET_REQUEST), *emptyNote);
}

void FamilyRequestUI::Send(const Ptr<FamilyRequestData>& request, const char* cmd) {
    Mgr().AnswerRequest(request->userId, cmd == std::string_view(C::CMD_AGREEE_REQUEST),
                        Callback(&FamilyRequestUI::FreshUI));
}

void FamilyMemTotalUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, btnMem, btnPosition, btnRequest, memUI, positionUI, requestUI);
    BIND_HANDLERS(bind, OnClickBtn);
}

void FamilyMemTotalUI::Show(const Ptr<FamilyInfoData>& info) {
    infoData = info;
    GetNode().SetActive(true);
    SwitchBtn(btnMem);
}

void FamilyMemTotalUI::OnClickBtn(Node& button) {
    SwitchBtn(Ref<Node>(&button));
}

// All three pages are hidden before the chosen one is shown, and its Show requests the data anew.
// When tabs.Choose declines the button nothing is hidden or requested.
void FamilyMemTotalUI::SwitchBtn(const Ref<Node>& button) {
    if (!tabs.Choose(button)) return;
    FamilyParts::HidePages({memUI, positionUI, requestUI});
    if (button == btnMem) memUI->Show(infoData);
    if (button == btnRequest) requestUI->Show(infoData);
    if (button == btnPosition) positionUI->Show(infoData);
}

}  // namespace tamsel
