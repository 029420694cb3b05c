/*
 * Shows the families a player can look through, search, ask to join or enter, and the form for
 * founding one. The list window sends its requests through FamilyMgr, and the replies, those to
 * the founding form included, come back to `ShowReply`, which acts by command. A tapped row marks
 * itself in `FamilyListItem::current`, which the rows share, and hands its family to the window,
 * which keeps it as the target of a join request. Founding or entering a family opens the profile
 * and ends this window.
 */
#include "family/ui/FamilyListUI.h"

#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "engine/core/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "family/FamilyMgr.h"
#include "family/FamilyProtocol.h"
#include "family/ui/FamilyManageUI.h"
#include "family/ui/FamilyParts.h"
#include "family/ui/FamilyProfileUI.h"
#include "game/GameTool.h"
#include "ui/InputDialogUI.h"
#include "ui/WindowKit.h"
#include "world/platform/TsPlat.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using C = FamilyConst;

// Needs the player's record to be loaded already, as the pointer is not tested.
UserData& Me() {
    return *UserMgr::i().MyUserData();
}

/// What a player founds or asks with, when nothing was typed.
std::string OrNothing(const std::string& text) {
    return text.empty() ? LocalLang::NOTHING() : text;
}

}  // namespace

REGISTER_COMPONENT(FamilyListItem);
REGISTER_COMPONENT(CreateFamilyUI);
REGISTER_COMPONENT(FamilyListUI);

void FamilyListItem::Bind(Binder& bind) {
    BIND_FIELDS(bind, lbLv, lbFamilyName, lbLeaderName, lbMemNum, lbDonateMoney, icon, sprBg);
    BIND_HANDLERS(bind, OnClickItem);
}

void FamilyListItem::SetData(const Ptr<TsWrapItemData>& data, int realIdx) {
    infoData = data.As<FamilyInfoData>();
    if (!infoData) return;
    const FamilyLevel* level = infoData->familyCfg();
    lbLv->SetText("Lv." + std::to_string(infoData->familyLv));
    lbFamilyName->SetText(infoData->name);
    lbLeaderName->SetText(infoData->leaderUserName);
    // Without a configured level the member count serves as its own maximum: 12 members show as
    // 12/12.
    lbMemNum->SetText(fmt::format("{}/{}", infoData->memNub, level ? level->total_num : infoData->memNub));
    lbDonateMoney->SetText(CommonUtils::MoneyText(infoData->donateMoney));
    const bool chosen = current.Get() == this && FamilyListUI::i();
    FamilyParts::SetSprite(sprBg, chosen ? FamilyParts::SELECT_BG1 : FamilyParts::SELECT_BG5);
    this->realIdx = realIdx;
    const int shown = infoData->id;
    // By the time the picture is ready, the row may be destroyed or show another family. `alive`
    // is tested first, before a field of the row is read; then the id must still match, so a row
    // that asked for family 7 and now shows 9 does not take the picture of 7.
    FamilyParts::ShowFamilyHead(*infoData, icon, [this, shown, alive = Ref<FamilyListItem>(this)] {
        return alive && infoData && infoData->id == shown;
    });
}

void FamilyListItem::OnClickItem() {
    if (!infoData) return;
    // The earlier row loses its mark before `current` moves on, because afterwards nothing here
    // would know which row to reset.
    if (current && current.Get() != this) FamilyParts::SetSprite(current->sprBg, FamilyParts::SELECT_BG5);
    FamilyParts::SetSprite(sprBg, FamilyParts::SELECT_BG1);
    current = Ref<FamilyListItem>(this);
    if (const Ref<FamilyListUI> list = FamilyListUI::i()) list->OnSelectItem(infoData);
}

void FamilyListItem::OnDestroy() {
    // Another row may hold the mark by now, and then it stays.
    if (current.Get() == this) current = nullptr;
}

void CreateFamilyUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, lbInputLimit, lbCreateFamilyHint, inputName, inputPublicNotice);
    BIND_HANDLERS(bind, OnClickCreateConfirm, CallBackChangeContent, OnClickClose);
}

void CreateFamilyUI::Show() {
    GetNode().SetActive(true);
    inputName->SetText("");
    inputPublicNotice->SetText("");
    inputName->SetHint(LocalLang::INPUT_FAMILY_NAME_HINT);
    // A new family's name may be as long as a rename allows.
    inputName->SetLimit(GameTool::GetLimitWordLength(FamilyMgrUI::LIMIT_FAMILY_NAME));
    inputPublicNotice->SetHint(LocalLang::INPUT_FAMILY_NOTICE_HINT);
    lbCreateFamilyHint->SetText(LocalLang::CREATE_FAMILY_LIMIT_HINT(C::FOUND_LEVEL, C::FOUND_GOLD, C::FOUND_BONE));
    const Lang lang = TsPlat::GetLang();
    // Chinese editions get the plain limit, the others twice as much: a limit of 50 becomes 100.
    // It must be set before the input's limit and the counter, which both use it.
    REAL_LIMIT = lang == Lang::CN || lang == Lang::TW ? INPUT_NOTICE_LIMIT : 2 * INPUT_NOTICE_LIMIT;
    inputPublicNotice->SetLimit(REAL_LIMIT);
    // Called by hand so the counter starts at 0 of the new limit without waiting for typing.
    CallBackChangeContent();
}

void CreateFamilyUI::CallBackChangeContent() {
    // Counts UTF-16 units, not bytes: a common Chinese character is 1, an emoji outside the basic
    // plane is 2.
    lbInputLimit->SetText(fmt::format("{}/{}", text::ToUtf16(inputPublicNotice->Text()).size(), REAL_LIMIT));
}

void CreateFamilyUI::OnClickCreateConfirm() {
    if (inputName->Text().empty()) return TipMgr::i().Alert(LocalLang::INPUT_FAMILY_NAME_HINT);
    // Refuses before the confirmation is shown; `CreateFamily` repeats the check after it.
    if (const GameTool::Refusal why = FamilyMgr::CanCreate()) return TipMgr::i().Alert(*why);
    TipMgr::i().Confirm(LocalLang::CREATE_FAMILY_TIP(C::FOUND_GOLD, C::FOUND_BONE),
                        Callback(&CreateFamilyUI::CallBackConfirm));
}

// The filtered texts are written back into the inputs and sent from there, so the player sees what
// goes out. An empty declaration is replaced by the "nothing" text. The reply goes to the list
// window; if that is gone, the family is still founded, but no window is called back.
void CreateFamilyUI::CallBackConfirm() {
    inputName->SetText(CommonUtils::ReplaceWords(inputName->Text()));
    inputPublicNotice->SetText(CommonUtils::ReplaceWords(OrNothing(inputPublicNotice->Text())));
    const Ref<FamilyListUI> list = FamilyListUI::i();
    if (const GameTool::Refusal why = FamilyMgr::i().CreateFamily(
            inputName->Text(), inputPublicNotice->Text(),
            list ? ReplyAs<FamilyDto>(list->Callback(&FamilyListUI::ShowReply)) : ParamDtoDelegate{}))
        TipMgr::i().Alert(*why);
}

void CreateFamilyUI::OnClickClose() {
    UISound::PlayClose();
    GetNode().SetActive(false);
}

void FamilyListUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, createFamilyUI, lbFamilyDeclaration, btnCreateFamily, btnRequesJoin, btnEnterFamily,
                inputSearchFamily, wrapContent, uiPanel, emptyNote);
    BIND_HANDLERS(bind, OnClickSearch, OnClickCreateFamily, OnClickEnterFamily, OnclickRequestJoin, OnClose);
}

void FamilyListUI::Awake() {
    createFamilyUI->GetNode().SetActive(false);
    // An agreed request shows as soon as the player's record says so.
    UserData::FamilyChanged.Add(this, [this](int) { FreshBtns(); });
    // The event reports only later changes, so the buttons are set once by hand.
    FreshBtns();
    InitListParams();
}

void FamilyListUI::Start() {
    inputSearchFamily->SetText("");
    inputSearchFamily->SetHint(LocalLang::INPUT_FAMILY_NO_HINT);
    RequestDatas(false);
    wrapContent->gotoEndFreshDelegate = Callback(&FamilyListUI::EndFresh);
}

void FamilyListUI::OnDestroy() {
    // The mark is shared by all rows and would outlast this window, so it is dropped here.
    FamilyListItem::current = nullptr;
    FamilyMgr::i().ClearCache();
}

void FamilyListUI::FreshBtns() {
    const bool hasFamily = Me().HasFamily();
    btnCreateFamily->SetActive(!hasFamily);
    btnRequesJoin->SetActive(!hasFamily);
    btnEnterFamily->SetActive(hasFamily);
}

void FamilyListUI::InitListParams() {
    uiPanel->ScrollTo(0);
    lbFamilyDeclaration->SetText("");
    FamilyParts::ClearRows(*wrapContent, *emptyNote);
}

// Sends how many families are already held: with 20 in the list the request carries 20, and after
// a load at the end `ShowReply` moves the rows on by those 20.
void FamilyListUI::RequestDatas(bool endFresh) {
    FamilyMgr::i().AskFamilyList(static_cast<int>(FamilyMgr::i().GetFamilyList().size()), endFresh,
                                 ReplyAs<FamilyDto>(Callback(&FamilyListUI::ShowReply)));
}

void FamilyListUI::OnSelectItem(const Ptr<FamilyInfoData>& family) {
    curSelFamily = family;
    lbFamilyDeclaration->SetText(family ? family->declaration : "");
}

void FamilyListUI::OnClickSearch() {
    const std::string typed = inputSearchFamily->Text();
    // An empty search puts back the list already held, without a request and without regard to the
    // waiting time.
    if (typed.empty()) {
        InitListParams();
        FamilyParts::ShowRows(*wrapContent, FamilyMgr::i().GetFamilyList(), *emptyNote);
        return;
    }
    const double elapsed = engine::Time::Real() - lastSearchTime;
    // `searched` lets the first search through whatever the clock says. A refused attempt does not
    // restart the wait, since the time is noted only below.
    if (searched && elapsed < SEARCH_DUAL_IN_SECOND)
        return TipMgr::i().Alert(LocalLang::FRESH_TOO_FREQUENTLY_IN_SECOND(SecondsToWait(elapsed)));
    searched = true;
    lastSearchTime = engine::Time::Real();
    FamilyMgr::i().Search(CommonUtils::ParseInt(typed), ReplyAs<FamilyDto>(Callback(&FamilyListUI::ShowReply)));
}

void FamilyListUI::OnClickCreateFamily() {
    createFamilyUI->Show();
}

void FamilyListUI::OnClickEnterFamily() {
    FamilyMgr::i().AskFamilyInfo(Me().m_nFamilyId, ReplyAs<FamilyDto>(Callback(&FamilyListUI::ShowReply)));
}

void FamilyListUI::OnclickRequestJoin() {
    if (!curSelFamily) return TipMgr::i().Alert(LocalLang::NOT_SEL_JOIN_FAMILY_HINT);
    if (Me().HasFamily()) return TipMgr::i().Alert(LocalLang::REPEAT_JOIN_FAMILY);
    // The dialog doubles the limit for the US edition.
    InputDialogUI::OpenUI(Callback(&FamilyListUI::CallBackRequestJoin), LocalLang::SEND, LIMIT_JOIN_WORD,
                          LocalLang::PLEASE_INPUT_SELF_INTRODUCE, "", true);
}

void FamilyListUI::CallBackRequestJoin(const std::string& text) {
    // The family is read when the dialog is confirmed, not when it was opened, so the selection
    // has to be tested again.
    if (!curSelFamily) return;
    if (!FamilyMgr::i().RequestJoin(curSelFamily->id, OrNothing(text),
                                    ReplyAs<FamilyDto>(Callback(&FamilyListUI::ShowReply))))
        TipMgr::i().Alert(LocalLang::REPEAT_REQUEST_JOIN_FAMILY);
}

void FamilyListUI::OnClose() {
    GC();
}

// A failed reply changes nothing in this window. The full list is read from the manager, but a
// search's rows come from the reply itself, so searching leaves the held list intact for the empty
// search to bring back.
void FamilyListUI::ShowReply(FamilyDto& reply) {
    if (!reply.IsSuccess()) return;
    if (reply.cmd == FamilyConst::CMD_GET) {
        FamilyParts::ShowRows(*wrapContent, FamilyMgr::i().GetFamilyList(), *emptyNote);
        if (reply.endFresh) wrapContent->MoveRelative(reply.count);
    } else if (reply.cmd == FamilyConst::CMD_SEARCH) {
        InitListParams();
        FamilyParts::ShowRows(*wrapContent, reply.wrapDatas, *emptyNote);
    } else if (reply.cmd == FamilyConst::CMD_JOIN) {
        TipMgr::i().Alert(LocalLang::SEND_REQUEST_SUCC);
    } else if (reply.cmd == FamilyConst::CMD_CREATE || reply.cmd == FamilyConst::CMD_GET_FAMILY_INFO) {
        FamilyProfileUI::OpenUI(FamilyMgr::i().GetMyFamilyInfoData());
        GC();
    }
}

}  // namespace tamsel
