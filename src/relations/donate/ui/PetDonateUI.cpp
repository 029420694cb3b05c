/*
 * Runs one window with two uses: giving a dog up to a job for runes, and compounding two runes
 * into the next stage. Start picks the use from isPreCompound, so the opener sets it along with
 * the rune. Donating goes from a job's view through the window to a confirmation, the request and
 * the success panel. Compounding goes from the preview to BlessingCompoundCtrl, which does its own
 * confirming and sending. PetDonateMgr changes the bag and the records before the callbacks here
 * run.
 */
#include "relations/donate/ui/PetDonateUI.h"

#include "bag/ui/BagUI.h"
#include "common/CommonUtils.h"
#include "common/Guards.h"
#include "engine/widgets/Sprite.h"
#include "game/tool/Pictures.h"
#include "ui/WindowKit.h"
#include "world/items/BagConst.h"
#include "world/items/BagMgr.h"
#include "world/items/ItemConstants.h"
#include "world/items/ItemMgr.h"
#include "world/pet/PetConst.h"
#include "world/pet/PetData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

std::string ItemName(const std::string& itemId) {
    const Ptr<StdItem> item = ItemMgr::i().GetStdItem(itemId);
    // An id without a known item is shown as it is.
    return item ? item->Name() : itemId;
}

std::string MoneyName(const BlessingCompoundFee& fee) {
    // Anything but Bones reads as gold here; DoCompound turns other types away before its
    // confirmation.
    return fee.feeType == BlessingCompoundFee::Bones ? LocalLang::BONE() : LocalLang::GOLD();
}

}  // namespace

REGISTER_COMPONENT(DonateJobItem);
REGISTER_COMPONENT(CompoundItem);
REGISTER_COMPONENT(BlessingCompoundCtrl);
REGISTER_COMPONENT(PetDonateUI);

// A job

void DonateJobItem::Bind(Binder& bind) {
    BIND_FIELDS(bind, sprJobIcon, lblJobName, selectedSign);
    BIND_HANDLERS(bind, OnSelectJob);
}

void DonateJobItem::SetData(const DonateJobBlessing& job) {
    // jobData marks the view as filled: the window ignores a click on one without it.
    jobData = job;
    lblJobName->SetText(job.jobName);
    sprJobIcon->SetSprite(fmt::format("job_{}", job.id));
    SetSelected(false);
    GetNode().SetActive(true);
}

void DonateJobItem::SetSelected(bool on) {
    selectedSign->SetActive(on);
}

void DonateJobItem::OnSelectJob() {
    if (const Ref<PetDonateUI> window = PetDonateUI::i()) window->OnSelectJob(*this);
}

// A rune of a compound

void CompoundItem::Bind(Binder& bind) {
    BIND_FIELDS(bind, icon, lblNum, lblIntro);
}

void CompoundItem::SetData(const Ptr<BagItem>& item, bool empty) {
    data = item;
    // Empty means grey, faded and 0/1, and serves for a rune that is lacking or spent as well as
    // for one not made yet.
    isEmpty = empty;
    GameTool::LoadAndSetIconTexure(item->sId, icon);
    icon->SetGrey(empty);
    icon->SetAlpha(empty ? 0.55f : 1);
    lblNum->SetText(empty ? "0/1" : "1/1");
    lblIntro->SetText(item->Std() ? item->Std()->Des() : "");
}

// Compounding

void BlessingCompoundCtrl::Bind(Binder& bind) {
    BIND_FIELDS(bind, compoundItems, lblTipsTop, lblFee, btnCompound);
    BIND_HANDLERS(bind, DoCompound, CloseUI);
}

void BlessingCompoundCtrl::SetCompoundInfo(const Ptr<BagItem>& rune) {
    compoundItem = rune;
    const BagItems held = BagMgr::i().GetDataListByItemId(rune->sId);
    // With none held, the rune passed in still gives the slots something to draw.
    const Ptr<BagItem> first = held.empty() ? rune : held.front();
    compoundItems[0]->SetData(first, false);
    canCompoud = true;
    // An entry of two or more fills both slots, and so does a second entry; otherwise the second
    // slot is greyed and DoCompound refuses.
    if (first->Num() > 1)
        compoundItems[1]->SetData(first, false);
    else if (held.size() > 1)
        compoundItems[1]->SetData(held[1], false);
    else {
        compoundItems[1]->SetData(first, true);
        canCompoud = false;
    }

    // A preview that is not in the bag. DoCompound takes the name for its question from this slot,
    // and after a success the reply's rune replaces it.
    auto made = New<BagItem>(PetDonateMgr::GetUpperStageBlessingItemId(rune->sId));
    compoundItems[2]->SetData(made, true);
    lblTipsTop->SetText(ItemName(made->sId));
    // Stays empty when the table has no row, and DoCompound then does nothing.
    fee = PetDonateMgr::FeeOfMaking(made->sId);
    lblFee->SetText(fee ? fmt::format("{}:{} {}", LocalLang::DONATE::COMPOUND_FEE(), fee->feeNum, MoneyName(*fee))
                        : "");
    btnCompound->SetText(LocalLang::DONATE::BTN_COMPOUND());
    GetNode().SetActive(true);
}

void BlessingCompoundCtrl::DoCompound() {
    // After a success the same button reads OK and closes the window, so another click does not
    // compound again.
    if (isCompundSuccess) return CloseUI();
    if (!compoundItem) return;
    if (!canCompoud) return TipMgr::i().Alert(LocalLang::DONATE::BLESSING_NOT_ENOUGH);
    if (!fee) return;
    if (const GameTool::Refusal why = PetDonateMgr::CanPay(*fee)) return TipMgr::i().Alert(*why);
    // CanPay lets other fee types through, so they stop here.
    if (fee->feeType != BlessingCompoundFee::Bones && fee->feeType != BlessingCompoundFee::Gold) return;
    TipMgr::i().Confirm(
        LocalLang::DONATE::COMPOUND_CONFIRM_TIPS(fee->feeNum, MoneyName(*fee), ItemName(compoundItems[2]->data->sId)),
        Callback(&BlessingCompoundCtrl::Compound));
}

void BlessingCompoundCtrl::Compound() {
    // Disabled before the request leaves, since without a network its reply comes at once.
    btnCompound->SetInteractable(false);
    // A refusal sent nothing, so no reply will come to enable the button again.
    if (const GameTool::Refusal why =
            PetDonateMgr::i().Compound(compoundItem, Callback(&BlessingCompoundCtrl::CompoundCallBack))) {
        btnCompound->SetInteractable(true);
        TipMgr::i().Alert(*why);
    }
}

void BlessingCompoundCtrl::CompoundCallBack(BaseDto& dto) {
    if (dto.cmd == BagConst::CMD_COMPOUND_BLESSING && dto.IsSuccess()) {
        compoundItems[0]->SetData(compoundItems[0]->data, true);
        compoundItems[1]->SetData(compoundItems[1]->data, true);
        if (const Ptr<BagItem> made = PetDonateMgr::RuneOf(dto)) {
            TipMgr::i().Alert(LocalLang::DONATE::BLESSING_SUCC_COMPOUND);
            btnCompound->SetInteractable(true);
            btnCompound->SetText(LocalLang::OKBTN());
            isCompundSuccess = true;
            compoundItems[2]->SetData(made, false);
        }
    } else if (!dto.IsSuccess()) {
        btnCompound->SetInteractable(true);
    }
    // Redrawn on failure too, since the runes and the fee were taken ahead of the reply.
    BagUI::FreshBagUI();
}

void BlessingCompoundCtrl::CloseUI() {
    if (const Ref<PetDonateUI> window = PetDonateUI::i()) window->CloseUI();
}

// The window

void PetDonateUI::OpenUI(Ptr<PetData> pet) {
    if (const auto ui = AddUI()) ui->petData = std::move(pet);
}

void PetDonateUI::OpenPreCompound(Ptr<BagItem> rune) {
    if (const auto ui = AddUI()) {
        ui->preComItem = std::move(rune);
        ui->isPreCompound = true;
    }
}

void PetDonateUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, jobs, donatePanel, tipsPanel, panelPreCompound, compoundCtrl, btnDonate, lblTips02, lblTopic,
                lblMiddle, lblBlessing, lblPreItemName, lblPreItemDes, texGetBlessing, texPreComItem);
    BIND_HANDLERS(bind, DoDonate, ConfirmPreCompound, CloseUI);
}

void PetDonateUI::Start() {
    lblTopic->SetText(isPreCompound ? LocalLang::DONATE::BTN_COMPOUND() : LocalLang::DONATE::BTN_DONATE());
    tipsPanel->SetActive(false);
    compoundCtrl->GetNode().SetActive(false);
    if (isPreCompound) return ShowPreCompound();
    panelPreCompound->SetActive(false);
    FillJobs();
}

void PetDonateUI::FillJobs() {
    for (const Ref<DonateJobItem>& view : jobs) view->GetNode().SetActive(false);
    if (!petData) return;
    // A breed of 0 looks up the row of breed 1.
    const auto entry = PetDonateMgr::GetDonateJob(petData->m_PetType() == 0 ? 1 : petData->m_PetType());
    if (!entry || !entry->jobs) return;
    size_t shown = 0;
    for (const int jobId : *entry->jobs) {
        const auto job = PetDonateMgr::GetJobBlessing(jobId);
        // An unknown job is skipped without using up a view, and jobs beyond the last view are
        // dropped: ids 3, 9, 5 with 9 unknown fill views 0 and 1.
        if (!job || shown == jobs.size()) continue;
        jobs[shown++]->SetData(*job);
    }
}

void PetDonateUI::OnSelectJob(DonateJobItem& item) {
    // Another click on the selected job changes nothing, so the choice can be moved but not
    // cleared.
    if (&item == selectedJob || !item.jobData) return;
    if (selectedJob) selectedJob->SetSelected(false);
    lblTips02->SetText("");
    selectedJob = &item;
    item.SetSelected(true);
    if (!item.jobData->blessingDic) return;
    std::string names;
    // The gap goes in front of every name but the first; the counts are not shown.
    for (const auto& [runeId, count] : *item.jobData->blessingDic)
        names += (names.empty() ? "" : LocalLang::DONATE::PET_BLESSING_GAP()) + ItemName(runeId);
    lblTips02->SetText(LocalLang::DONATE::GET_PET_BLESSING(names));
}

void PetDonateUI::DoDonate() {
    if (!selectedJob) return TipMgr::i().Alert(LocalLang::DONATE::PLEASE_CHOOSE_A_JOB);
    // petData is used unchecked: FillJobs fills no view without a dog, so a selected job implies
    // one.
    TipMgr::i().Confirm(
        LocalLang::DONATE::DONATE_PET_CONFIRM(LiteralText(petData->m_NickName), selectedJob->jobData->jobName),
        Callback(&PetDonateUI::Donate));
}

void PetDonateUI::Donate() {
    if (!petData || !selectedJob) return;
    if (const GameTool::Refusal why =
            PetDonateMgr::i().Donate(petData, selectedJob->jobData->id, Callback(&PetDonateUI::DonateCallBack)))
        return TipMgr::i().Alert(*why);
    // The reply may already have run, as it comes at once without a network; it touches neither
    // the button nor this panel.
    btnDonate->SetInteractable(false);
    donatePanel->SetActive(false);
}

void PetDonateUI::DonateCallBack(BaseDto& dto) {
    if (dto.cmd != PetConst::CMD_DONATION || !dto.IsSuccess()) return;
    // The dog has left the records by now, but petData still holds it, so its name can be read.
    const std::string name = petData ? LiteralText(petData->m_NickName) : "";
    // When the donation gave several runes, the last one alone is shown.
    const Ptr<BagItem> rune = PetDonateMgr::RuneOf(dto);
    if (!rune) return;
    lblMiddle->SetText(LocalLang::DONATE::DONATE_PET_SUCCESS(name, selectedJob->jobData->jobName));
    lblBlessing->SetText(ItemName(rune->sId));
    GameTool::LoadAndSetIconTexure(rune->sId, texGetBlessing);
    tipsPanel->SetActive(true);
}

void PetDonateUI::ShowPreCompound() {
    donatePanel->SetActive(false);
    if (!preComItem) return;
    GameTool::LoadAndSetIconTexure(preComItem->sId, texPreComItem);
    lblPreItemName->SetText(ItemName(preComItem->sId));
    lblPreItemDes->SetText(preComItem->Std() ? preComItem->Std()->Des() : "");
    panelPreCompound->SetActive(true);
}

void PetDonateUI::ConfirmPreCompound() {
    // The top stage has to be stopped here: GetUpperStageBlessingItemId does not cap, and
    // FeeOfMaking would price a stage above the top as the top row.
    if (ItemConstants::GetBlessingStageById(preComItem->sId) >= ItemConstants::BLESSING_MAX_STAGE)
        return TipMgr::i().Alert(LocalLang::DONATE::BLESSING_REACH_MAX_STAGE);
    panelPreCompound->SetActive(false);
    compoundCtrl->SetCompoundInfo(preComItem);
}

void PetDonateUI::CloseUI() {
    GC();
}

}  // namespace tamsel
