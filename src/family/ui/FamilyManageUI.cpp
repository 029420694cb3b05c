/*
 * Draws the management tab of a family and turns its taps into requests to FamilyMgr.
 * FamilyMgrTotalUI switches between two pages: the upgrade cards, and the form for the family's
 * name, hand-over and position names. Each page is handed the same FamilyInfoData through Show,
 * which has to run before any tap handler, since the handlers read that pointer unchecked. An
 * action goes the same way throughout: check power or cost, ask in a dialog, send with a callback,
 * and let FreshUI sort the reply by success and command before it touches the screen.
 */
#include "family/ui/FamilyManageUI.h"

#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "family/FamilyMgr.h"
#include "family/FamilyProtocol.h"
#include "family/ui/FamilyProfileUI.h"
#include "ui/CommonInputAblePair.h"
#include "ui/WindowKit.h"

namespace tamsel {
namespace {

using C = FamilyConst;

FamilyMgr& Mgr() {
    return FamilyMgr::i();
}

// Compares addresses, so a handler shared by several buttons can tell which one was tapped. An
// unbound button matches nothing.
bool Is(const Ref<Node>& button, const Node& node) {
    return button && button.Get() == &node;
}

// The profile window may be closed by the time a reply arrives, in which case there is no head to
// redraw.
void FreshProfileHead(const Ptr<FamilyInfoData>& info) {
    if (const Ref<FamilyProfileUI> profile = FamilyProfileUI::i()) profile->FreshFamilyInfo(info);
}

}  // namespace

REGISTER_COMPONENT(FamilyModifyPositionNameItem);
REGISTER_COMPONENT(FamilyMgrUI);
// FamilyUpgradeCard is an abstract template, so its two concrete cards are registered in its
// place.
REGISTER_COMPONENT(FamilyUpgradeItem);
REGISTER_COMPONENT(FamilyUpgradeStorageItem);
REGISTER_COMPONENT(FamilyUpgradeUI);
REGISTER_COMPONENT(FamilyMgrTotalUI);

void FamilyModifyPositionNameItem::Bind(Binder& bind) {
    BIND_FIELDS(bind, pairLeader, pairSubLeader, pairMemOne, pairMemTwo, pairMemThree, pairMemNormal, btnModify,
                btnSave);
    BIND_HANDLERS(bind, OnClickBtns);
}

// Fills the six fields from the position table and puts the form back into its read-only state,
// with the modify button showing and the save button hidden.
void FamilyModifyPositionNameItem::Show(const Ptr<FamilyInfoData>& info) {
    infoData = info;
    GetNode().SetActive(true);
    const auto pairs = Pairs();
    // Pairs() runs from the leader down, and position ids fall by one at each step: k = 0 reads
    // the id of Leader, k = 5 the id five below it. Reordering Pairs() would put names under the
    // wrong positions. An id missing from the table leaves its field empty.
    for (size_t k = 0; k < pairs.size(); ++k) {
        const FamilyPosition* position = Mgr().GetFamilyPosition(static_cast<int>(FamilyPositionEnum::Leader) - int(k));
        // The input dialog doubles the limit for the US edition.
        pairs[k]->Init(position ? position->name : "", LIMIT_POSITION_NAME, position ? position->initName : "");
    }
    btnSave->SetActive(false);
    btnModify->SetActive(true);
}

void FamilyModifyPositionNameItem::SetEditing(bool on) {
    for (const Ref<CommonInputAblePair>& pair : Pairs()) on ? pair->ShowModify() : pair->CancelModify();
}

// One handler serves both buttons. The power to rename is checked on entering edit mode, and the
// save branch can be reached only while the save button shows.
void FamilyModifyPositionNameItem::OnClickBtns(Node& button) {
    if (Is(btnModify, button)) {
        if (!Mgr().MeetMyPower(FamilyPowerEnum::Change_Position_Name)) return TipMgr::i().Alert(LocalLang::POWER_LACK);
        btnSave->SetActive(true);
        btnModify->SetActive(false);
        return SetEditing(true);
    }
    if (!Is(btnSave, button)) return;
    const auto pairs = Pairs();
    // With no field changed nothing needs sending, so the dialog leads to CallBackSave(false),
    // which just leaves edit mode.
    if (std::ranges::none_of(pairs, [](const auto& pair) { return pair->HasModify(); }))
        return TipMgr::i().Confirm(LocalLang::CONFIRM_NO_MODIFY, Callback([this] { CallBackSave(false); }));
    // All six names travel in one request, so a single empty field holds back the whole save. The
    // alert names the position by its initial name, because the typed one is blank.
    for (size_t k = 0; k < pairs.size(); ++k) {
        if (!pairs[k]->GetInputValue().empty()) continue;
        const FamilyPosition* position = Mgr().GetFamilyPosition(static_cast<int>(FamilyPositionEnum::Leader) - int(k));
        return TipMgr::i().Alert(LocalLang::POSITION_NAME_IS_NULL(position ? position->initName : ""));
    }
    TipMgr::i().Confirm(LocalLang::SAVE_INFO_CONFIRM, Callback([this] { CallBackSave(true); }));
}

// Runs once the dialog is confirmed, for both outcomes. The buttons swap back at once, without
// waiting for the reply; an unchanged form then cancels its editing, a changed one sends all six
// names.
void FamilyModifyPositionNameItem::CallBackSave(bool changed) {
    btnSave->SetActive(false);
    btnModify->SetActive(true);
    if (!changed) return SetEditing(false);
    FreshProfileHead(infoData);
    std::array<std::string, 6> names;
    const auto pairs = Pairs();
    // The array keeps the order of Pairs(), leader at index 0, and unchanged names are sent along
    // with the changed ones.
    for (size_t k = 0; k < pairs.size(); ++k) names[k] = pairs[k]->GetInputValue();
    Mgr().ModifyPositionNames(infoData->id, names, Callback(&FamilyModifyPositionNameItem::FreshUI));
}

// The fields take their new text as saved only here, after a successful answer to this very
// command. Other replies pass without effect.
void FamilyModifyPositionNameItem::FreshUI(BaseDto& dto) {
    if (!dto.IsSuccess() || dto.cmd != C::CMD_MODIFY_FAMILY_POSITION_NAME) return;
    for (const Ref<CommonInputAblePair>& pair : Pairs()) pair->SaveSucc();
    TipMgr::i().Alert(LocalLang::MODIFY_SUCC);
}

void FamilyMgrUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, lbFamilyModifyCost, lbFamilyTransferLimit, btnModifyFamilyName, btnSave, btnTransfer,
                goTransferItem, iptPlat, modifyPositionItem, familyNamePair);
    BIND_HANDLERS(bind, OnClickBtn);
}

void FamilyMgrUI::Start() {
    lbFamilyModifyCost->SetText(std::to_string(C::MODIFY_NAME_COST));
    lbFamilyTransferLimit->SetText(LocalLang::FAMILY_TRANSFER_LIMIT(C::LIMIT_TRANSFER_LEVEL));
    iptPlat->SetHint(LocalLang::PLEASE_INPUT_OTHER_PLAT);
}

// Resets everything a former visit may have left: the name field, the position form, the button
// pair and the typed number of the heir.
void FamilyMgrUI::Show(const Ptr<FamilyInfoData>& info) {
    infoData = info;
    GetNode().SetActive(true);
    familyNamePair->Init(info->name, LIMIT_FAMILY_NAME, LocalLang::FAMILY_NAME);
    modifyPositionItem->Show(info);
    btnModifyFamilyName->SetActive(true);
    btnSave->SetActive(false);
    // The position list hands the family over.
    goTransferItem->SetActive(false);
    iptPlat->SetText("");
}

// Serves three buttons. Rename and save swap places as the edit begins and ends, while transfer
// works on its own from the typed number.
void FamilyMgrUI::OnClickBtn(Node& button) {
    if (Is(btnModifyFamilyName, button)) {
        if (!Mgr().MeetMyPower(FamilyPowerEnum::Modify_Family_Name)) return TipMgr::i().Alert(LocalLang::POWER_LACK);
        btnSave->SetActive(true);
        btnModifyFamilyName->SetActive(false);
        return familyNamePair->ShowModify();
    }
    if (Is(btnSave, button)) {
        // The unchanged name is tested first, so that leaving the edit without a change never runs
        // into the alert about the fund.
        if (!familyNamePair->HasModify())
            return TipMgr::i().Confirm(LocalLang::CONFIRM_NO_MODIFY, Callback([this] { CallBackSave(false); }));
        if (FamilyMgr::CanAffordRename(*infoData))
            return TipMgr::i().Confirm(LocalLang::CONFIRM_MODIFY_FAMILY_MONEY(C::MODIFY_NAME_COST),
                                       Callback([this] { CallBackSave(true); }));
        return TipMgr::i().Alert(LocalLang::POWER_FAMILY_MONEY(C::MODIFY_NAME_COST));
    }
    if (Is(btnTransfer, button)) {
        if (iptPlat->Text().empty()) return TipMgr::i().Alert(LocalLang::PLEASE_INPUT_OTHER_PLAT);
        // The typed text is parsed to a number and looked up among the members, so a number that
        // belongs to no member stops here with an alert, ahead of the level check that reads the
        // member.
        const Ptr<FamilyMemData> member = Mgr().GetFamilyMem(CommonUtils::ParseInt(iptPlat->Text()));
        if (!member) return TipMgr::i().Alert(LocalLang::NULLL_MEM);
        if (member->lv < C::LIMIT_TRANSFER_LEVEL)
            return TipMgr::i().Alert(LocalLang::FAMILY_TRANSFER_LIMIT(C::LIMIT_TRANSFER_LEVEL));
        // The dialog holds the member itself and not the text, so editing the field while the
        // question is open cannot change who receives the family.
        TipMgr::i().Confirm(LocalLang::CONFIRM_TRANSFER_FAMILY(member->name),
                            Callback([this, member] { CallBackTransfer(member); }));
    }
}

void FamilyMgrUI::CallBackSave(bool confirmed) {
    btnSave->SetActive(false);
    btnModifyFamilyName->SetActive(true);
    if (!confirmed) return familyNamePair->CancelModify();
    // The fund was already checked before the dialog, but it may have shrunk while the question
    // stood open. ModifyName reports false in that case, and the player gets the same alert as
    // before.
    if (!Mgr().ModifyName(infoData, familyNamePair->GetInputValue(), Callback(&FamilyMgrUI::FreshUI)))
        TipMgr::i().Alert(LocalLang::POWER_FAMILY_MONEY(C::MODIFY_NAME_COST));
}

void FamilyMgrUI::CallBackTransfer(const Ptr<FamilyMemData>& member) {
    Mgr().Transfer(infoData->id, member->userId, Callback(&FamilyMgrUI::FreshUI));
}

// Both the rename and the transfer answer here. Either one redraws the profile head, while the
// success alert and the saved name field belong to the rename alone.
void FamilyMgrUI::FreshUI(BaseDto& dto) {
    if (!dto.IsSuccess()) return;
    if (dto.cmd == C::CMD_MODIFY_FAMILY_NAME) {
        TipMgr::i().Alert(LocalLang::MODIFY_SUCC);
        familyNamePair->SaveSucc();
    }
    if (dto.cmd == C::CMD_MODIFY_FAMILY_NAME || dto.cmd == C::CMD_TRANSFER_FAMILY) FreshProfileHead(infoData);
}

namespace {

// How each card finds its rows, tells the top one and names its request.
const FamilyLevel* LevelOf(const FamilyLevel*, const FamilyInfoData& info, int step) {
    // The unnamed pointer carries no data; its type picks the overload, so a null one will do. The
    // step counts from the present level: at family level 3, step 0 finds row 3 and step 1 finds
    // row 4.
    return Mgr().GetFamilyLevel(info.familyLv + step);
}
const FamilyStorageLevel* LevelOf(const FamilyStorageLevel*, const FamilyInfoData& info, int step) {
    return Mgr().GetFamilyStorageLevel(info.storageLv + step);
}
bool IsTop(const FamilyLevel& level) {
    return level.IsTop();
}
bool IsTop(const FamilyStorageLevel& level) {
    return level.isTop;
}
const char* UpgradeCmd(const FamilyLevel*) {
    return C::CMD_UPGRATE_FAMILY;
}
const char* UpgradeCmd(const FamilyStorageLevel*) {
    return C::CMD_UPGRATE_FAMILY_STORAGE;
}

}  // namespace

template <class Level>
void FamilyUpgradeCard<Level>::Bind(Binder& bind) {
    BIND_FIELDS(bind, lbLv, lbToLv, lbMoney, btnUpgrade);
    BIND_HANDLERS(bind, OnClickBtn);
}

// Showing always reactivates the node first, since FreshInfo may have hidden the card for an
// earlier family whose level had no row.
template <class Level>
void FamilyUpgradeCard<Level>::Show(const Ptr<FamilyInfoData>& info) {
    infoData = info;
    GetNode().SetActive(true);
    FreshInfo();
}

// Looks both rows up afresh from the family's current level, so it serves the first showing and
// the redraw after a raise alike. At the top the next row is the current one, and both labels show
// the same level. A missing row hides the card and leaves a null pointer, which the tap handler
// tests for.
template <class Level>
void FamilyUpgradeCard<Level>::FreshInfo() {
    const Level* none = nullptr;
    curLevel = LevelOf(none, *infoData, 0);
    // A level that the table lacks has nothing to show or to reach.
    if (!curLevel) return GetNode().SetActive(false);
    toLevel = IsTop(*curLevel) ? curLevel : LevelOf(none, *infoData, 1);
    if (!toLevel) return GetNode().SetActive(false);
    lbLv->SetText("Lv." + std::to_string(curLevel->id));
    lbToLv->SetText("Lv." + std::to_string(toLevel->id));
    lbMoney->SetText(CommonUtils::MoneyText(toLevel->money));
    // Short of what the next level asks it still says why when tapped, but it does not look ready.
    btnUpgrade->SetGrey(Mgr().CanUpgrade(*infoData, *curLevel, *toLevel) != FamilyUpgradeVerdict::Go);
    FreshDetails();
}

// Asks for the verdict again at the tap, because the fund, the level or the player's power may
// have changed since the card was drawn.
template <class Level>
void FamilyUpgradeCard<Level>::OnClickBtn() {
    if (!curLevel || !toLevel) return;
    if (Refused(Mgr().CanUpgrade(*infoData, *curLevel, *toLevel))) return;
    TipMgr::i().Confirm(Confirmation(), Callback(&FamilyUpgradeCard::CallBackUpgrade));
}

// Turns a verdict into an alert and returns true when the raise must stop. It is used both before
// the dialog and on the result of the request itself.
template <class Level>
bool FamilyUpgradeCard<Level>::Refused(FamilyUpgradeVerdict verdict) const {
    switch (verdict) {
        case FamilyUpgradeVerdict::Top: TipMgr::i().Alert(LocalLang::IS_TOP_LEVEL); return true;
        case FamilyUpgradeVerdict::NoPower: TipMgr::i().Alert(LocalLang::POWER_LACK); return true;
        case FamilyUpgradeVerdict::Lacking: TipMgr::i().Alert(LocalLang::LACK_CONDITION + "\n" + Lack()); return true;
        case FamilyUpgradeVerdict::Go: return false;
    }
    return false;
}

template <class Level>
void FamilyUpgradeCard<Level>::FreshUI(BaseDto& dto) {
    // UpgradeCmd looks at the type of curLevel and never reads through it, so a null row does no
    // harm here. Each card thus reacts to its own command.
    if (!dto.IsSuccess() || dto.cmd != UpgradeCmd(curLevel)) return;
    TipMgr::i().Alert(LocalLang::VIP::VIP_UPD_SUCCESS);
    FreshInfo();
}

// The shared labels and the button are bound by the base, so its Bind has to be called as well as
// binding the card's own labels.
void FamilyUpgradeItem::Bind(Binder& bind) {
    FamilyUpgradeCard::Bind(bind);
    BIND_FIELDS(bind, lbMem, lbToMem, lbLiveness);
}

void FamilyUpgradeItem::FreshDetails() {
    lbMem->SetText(std::to_string(curLevel->total_num));
    lbToMem->SetText(std::to_string(toLevel->total_num));
    lbLiveness->SetText(CommonUtils::MoneyText(toLevel->liveness));
}

// Lack, Confirmation and CallBackUpgrade have no general body. Each row type supplies all three,
// since the costs and the words differ; a third kind of card would need its own set.
template <>
std::string FamilyUpgradeCard<FamilyLevel>::Lack() const {
    return LocalLang::FAMILY_UPGRADE_CONDITION(toLevel->money, toLevel->liveness);
}

template <>
std::string FamilyUpgradeCard<FamilyLevel>::Confirmation() const {
    return LocalLang::CONFIRM_UPGRADE(toLevel->money, toLevel->liveness);
}

// The rows are tested again because a redraw may have cleared them while the dialog was open.
// Upgrade gives back a verdict of its own, and Refused shows the reason if that is not Go.
template <>
void FamilyUpgradeCard<FamilyLevel>::CallBackUpgrade() {
    if (curLevel && toLevel)
        Refused(Mgr().Upgrade(infoData, *curLevel, *toLevel, Callback(&FamilyUpgradeCard::FreshUI)));
}

void FamilyUpgradeStorageItem::Bind(Binder& bind) {
    FamilyUpgradeCard::Bind(bind);
    BIND_FIELDS(bind, lbCurCellNum, lbToCellNum, lbFamilyLv);
}

void FamilyUpgradeStorageItem::FreshDetails() {
    lbCurCellNum->SetText(std::to_string(curLevel->cellNum));
    lbToCellNum->SetText(std::to_string(toLevel->cellNum));
    lbFamilyLv->SetText("Lv." + std::to_string(toLevel->familyLv));
}

template <>
std::string FamilyUpgradeCard<FamilyStorageLevel>::Lack() const {
    // The values fill the text in this order: first the money, then the family level that the
    // storage requires.
    return CommonUtils::Format(LocalLang::FAMILY_UPGRADE_STORAGE_CONDITION(), toLevel->money, toLevel->familyLv);
}

template <>
std::string FamilyUpgradeCard<FamilyStorageLevel>::Confirmation() const {
    return LocalLang::CONFIRM_UPGRADE_STORAGE(toLevel->money);
}

template <>
void FamilyUpgradeCard<FamilyStorageLevel>::CallBackUpgrade() {
    if (curLevel && toLevel)
        Refused(Mgr().Upgrade(infoData, *curLevel, *toLevel, Callback(&FamilyUpgradeCard::FreshUI)));
}

// The member bodies live in this source file and not in the header, so these two lines generate
// them for the rest of the program.
template class FamilyUpgradeCard<FamilyLevel>;
template class FamilyUpgradeCard<FamilyStorageLevel>;

void FamilyUpgradeUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, upgradeItem, upgradeStorageItem);
}

// The cards are independent: one may hide itself for want of a row while the other stays.
void FamilyUpgradeUI::Show(const Ptr<FamilyInfoData>& info) {
    GetNode().SetActive(true);
    upgradeItem->Show(info);
    upgradeStorageItem->Show(info);
}

void FamilyMgrTotalUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, btnUpgrade, btnMgr, upgradeUI, mgrUI);
    BIND_HANDLERS(bind, OnClickBtn);
}

void FamilyMgrTotalUI::Show(const Ptr<FamilyInfoData>& info) {
    infoData = info;
    GetNode().SetActive(true);
    SwitchBtn(btnUpgrade);
}

void FamilyMgrTotalUI::OnClickBtn(Node& button) {
    SwitchBtn(Ref<Node>(&button));
}

// Hides both pages before showing the chosen one, so they never overlap. The page's Show runs on
// each accepted switch and so redraws from infoData. If tabs.Choose declines the button, the pages
// stay as they are.
void FamilyMgrTotalUI::SwitchBtn(const Ref<Node>& button) {
    if (!tabs.Choose(button)) return;
    upgradeUI->GetNode().SetActive(false);
    mgrUI->GetNode().SetActive(false);
    if (button == btnUpgrade) upgradeUI->Show(infoData);
    if (button == btnMgr) mgrUI->Show(infoData);
}

}  // namespace tamsel
