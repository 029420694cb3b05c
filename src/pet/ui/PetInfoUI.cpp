/*
 * Shows the pet in the static petData, which Open sets before it adds the window, and carries out
 * what the owner or a visitor asks. Init fills the rows, the family, the care sign and the
 * buttons, and ends on the first tab. Changes go to PetMgr once the player has confirmed them, and
 * the replies come back to handlers here. Name and sex are edited in place: Modify opens both
 * fields together, and CancelModify or SaveSuccess closes them. The confirmations for recycling,
 * donating and taking home capture the pet itself, because petData changes whenever another pet is
 * opened.
 */
#include "pet/ui/PetInfoUI.h"

#include "common/CommonUtils.h"
#include "common/Constants.h"
#include "common/DebugTool.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/GameTool.h"
#include "pet/PetMgr.h"
#include "pet/PetProtocol.h"
#include "petai/scene/PetAICtrl.h"
#include "ui/CommonInputAblePair.h"
#include "ui/ProfileParts.h"
#include "ui/Refusals.h"
#include "ui/WindowKit.h"
#include "world/pet/PetData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr int DayMinutes = 1440;
constexpr int CarePermissions = 3;

// The constants speak of the limit and the sprites of who is let in, so the two run opposite ways:
// when no one may care, the constant is SPR_LIMIT_ALL and its sprite is "limit_no". Any type but
// the two tested counts as no limit.
std::string CareSprite(int careType) {
    if (careType == PetConst::ADOPT_CARE_TYPE_NO_ONE) return PetInfoUI::SPR_LIMIT_ALL;
    if (careType == PetConst::ADOPT_CARE_TYPE_ONLY_FRD) return PetInfoUI::SPR_LIMIT_FRD;
    return PetInfoUI::SPR_LIMIT_NO;
}

const std::string& CareText(int careType) {
    if (careType == PetConst::ADOPT_CARE_TYPE_NO_ONE) return LocalLang::FORBID_CARE;
    if (careType == PetConst::ADOPT_CARE_TYPE_ONLY_FRD) return LocalLang::LIMIT_FRD;
    return LocalLang::NO_LIMIT;
}

/// "5 hours 30 minutes": the wait before a pet may be sent on again.
std::string WaitText(int minutes) {
    // A part that is zero is left out: 90 gives 1 hour and 30 minutes, 120 the hours alone, 45 the
    // minutes alone. The text would be empty for 0, but OnClickSend asks only while at least one
    // minute remains.
    std::string text;
    if (minutes >= 60) text += std::to_string(minutes / 60) + LocalLang::HOUR();
    if (minutes % 60 > 0) text += std::to_string(minutes % 60) + LocalLang::MINITE();
    // The hours' unit may end in a blank that only stands before the minutes.
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

REGISTER_COMPONENT(PetInfoUI);

void PetInfoUI::Open(Ptr<PetData> pet) {
    // A null pet leaves petData and an open window as they were, so the code behind the buttons
    // can go on using petData without a test.
    if (!pet) return DebugTool::Log("PetInfoUI  Open petData == null");
    petData = std::move(pet);
    // Has to be read before AddUI, after which a window exists either way. A new window fills
    // itself through Start; one that was open already has to be filled again here for the new pet.
    const bool wasOpen = static_cast<bool>(i());
    const auto ui = AddUI();
    if (ui && wasOpen) ui->Init();
}

void PetInfoUI::Close() {
    RemoveUI();
}

void PetInfoUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, labLevel, labParnterName, labParnterValue, labParentName, labFather, labMother);
    BIND_FIELDS(bind, objTab1, objTab2, objTab1Norm, objTab1Edit, objParents, objFather, objMother, objParnter);
    BIND_FIELDS(bind, sprIcon, sprCare, sexChange, tabs, objMyBtns, objOtherBtns, age, birthday, chunZhong, gen);
    BIND_FIELDS(bind, xueTong, name, btnRecycle);
    BIND_HANDLERS(bind, OnClickTab, Modify, CancelModify, OnSave, OnClickCare, OnClickSend, OnClickBack);
    BIND_HANDLERS(bind, OnClickDonate, OnClickGetToHome, VisitPartner, VisitFather, VisitMother, GC);
}

void PetInfoUI::FreshLanguage() {
    labParentName->SetText(LocalLang::FIELD_NAME(LocalLang::PARENTS()));
    labParnterName->SetText(LocalLang::FIELD_NAME(LocalLang::PARTNER()));
}

void PetInfoUI::Init() {
    const PetData& pet = *petData;
    FreshLanguage();
    labLevel->SetText(std::to_string(pet.level()));
    name->Init(pet.m_NickName, PetConst::PET_NAME_LIMIT, "");
    ShowRows();
    sexChange->Init(pet.m_Gender());
    sprIcon->SetSprite(GameTool::GetPetIconSpriteName(petData));
    ShowFamily();
    ShowCare();
    objMyBtns->SetActive(pet.IsMy());
    btnRecycle->SetInteractable(PetMgr::CanRecycle(*petData));
    // Another player's pet that is adopted gets neither set of buttons.
    objOtherBtns->SetActive(!pet.IsMy() && !pet.IsAdopted());
    // Stands after the Init calls of name and sexChange, because ShowTab1 calls CancelModify on
    // both.
    ShowTab1();
}

void PetInfoUI::ShowRows() {
    const PetData& pet = *petData;
    // A pet without a recorded birthday is shown with the server's present date. Only the first
    // ten characters are kept, and substr also accepts a shorter text.
    const std::string born = pet.m_Birthday.empty() ? BaseData::nowServerDateTime.ToString() : pet.m_Birthday;
    age->Init(LocalLang::FIELD_NAME(LocalLang::AGE()), pet.Age());
    birthday->Init(LocalLang::FIELD_NAME(LocalLang::BIRTHDAY()), born.substr(0, 10));
    gen->Init(LocalLang::FIELD_NAME(LocalLang::GENERATION()), std::to_string(pet.Generation()));
    xueTong->Init(LocalLang::FIELD_NAME(LocalLang::BLOOD_LINE()), pet.BloodLine);
    // One row serves two measures: with hunXue at 0 it shows chunZhong under the pure-blood title,
    // and from 1 on it shows hunXue under the mixed title.
    if (pet.hunXue < 1)
        chunZhong->Init(LocalLang::FIELD_NAME(LocalLang::PURE_BLOOD()), std::to_string(pet.chunZhong));
    else
        chunZhong->Init(LocalLang::FIELD_NAME(LocalLang::MIXED_DEGREE()), std::to_string(pet.hunXue));
}

void PetInfoUI::ShowFamily() {
    const PetData& pet = *petData;
    objParnter->SetActive(pet.HasPartner());
    if (pet.HasPartner()) labParnterValue->SetText(pet.partner->m_NickName);
    objParents->SetActive(!pet.parents.empty());
    if (pet.parents.empty()) return;
    // The order in `parents` carries the meaning: the mother is at 0 and the father at 1. With a
    // single entry only the mother is shown. VisitMother and VisitFather rely on the same order.
    labMother->SetText(pet.parents[0]->m_NickName);
    objFather->SetActive(pet.parents.size() > 1);
    if (pet.parents.size() > 1) labFather->SetText(pet.parents[1]->m_NickName);
}

void PetInfoUI::ShowCare() {
    sprCare->SetSprite(CareSprite(petData->careType));
}

void PetInfoUI::OnClickTab(const TabParam& tab) {
    // Kept for SaveSuccess, whose reply may come after the player has changed tabs.
    selVal = tab.tabParam;
    selVal == "2" ? ShowTab2() : ShowTab1();
}

void PetInfoUI::ShowTab1() {
    objTab1->SetActive(true);
    objTab2->SetActive(false);
    // Coming back to this tab drops an edit that was not saved, and puts the normal buttons back.
    CancelModify();
    tabs->SetActive(petData->IsMy());  // only the player's own dogs show their relations
}

void PetInfoUI::ShowTab2() {
    objTab1->SetActive(false);
    objTab2->SetActive(true);
    ShowRelations(petData);
}

// Editing

void PetInfoUI::Modify() {
    name->ShowModify();
    sexChange->ShowModify();
    objTab1Norm->SetActive(false);
    objTab1Edit->SetActive(true);
}

void PetInfoUI::CancelModify() {
    name->CancelModify();
    sexChange->CancelModify();
    objTab1Norm->SetActive(petData->IsMy());
    objTab1Edit->SetActive(false);
}

void PetInfoUI::OnSave() {
    const bool sexChanged = sexChange->HasModify(), nameChanged = name->HasModify();
    // Saving without a change is the same as cancelling: no question and no request.
    if (!sexChanged && !nameChanged) return CancelModify();
    if (nameChanged && name->GetInputValue().empty())
        return TipMgr::i().Alert(LocalLang::IS_NULL(LocalLang::NICK_NAME()));
    // A Refusal is empty when the action may go ahead, and otherwise holds the text to show.
    // Asking here spares the player a confirmation that could not succeed; SaveInfo may still
    // refuse later, in CallConfirmSave.
    if (const GameTool::Refusal why = PetMgr::CanSaveInfo(*petData, sexChanged)) {
        TipMgr::i().Alert(*why);
        return CancelModify();
    }
    // The cost picks the question, not sexChanged alone, so a change that costs nothing gets the
    // plain one.
    const bool paid = PetMgr::SaveInfoCost(*petData, sexChanged) > 0;
    TipMgr::i().Confirm(LocalLang::HINT, paid ? LocalLang::MODIFY_PET_SEX_HINT(MODIFY_SEX_BONE) : LocalLang::SAVE_SET(),
                        LocalLang::CONFIRM, Callback(&PetInfoUI::CallConfirmSave), LocalLang::CANCEL,
                        Callback(&PetInfoUI::CancelModify));
}

void PetInfoUI::CallConfirmSave() {
    // Only a field that was changed sends its new value. The edit stays open while the request is
    // out: SaveSuccess closes it, or the lines below do when SaveInfo refuses at once.
    const GameTool::Refusal why = PetMgr::i().SaveInfo(
        petData, name->HasModify() ? CommonUtils::ReplaceWords(name->GetInputValue()) : "",
        sexChange->HasModify() ? sexChange->GetNewSex() : "", ReplyAs<PetDto>(Callback(&PetInfoUI::FreshPetDtoUI)));
    if (!why) return;
    TipMgr::i().Alert(*why);
    CancelModify();
}

void PetInfoUI::FreshPetDtoUI(PetDto& reply) {
    // The care sign changed when the player confirmed; a refused change takes it back.
    if (!reply.IsSuccess()) {
        Refusals::TellUnless(reply, {Refusals::DirtyWord});
        return ShowCare();
    }
    // Both the edit and the care change answer to this handler, and cmd tells which of them has
    // succeeded.
    if (reply.cmd == PetConst::CMD_CHANGE_PET_INFO) return SaveSuccess(reply.petName, reply.sexChange);
    if (reply.cmd == PetConst::CMD_CHANGE_ADOPT_CARE_TYPE) ShowCare();  // the manager has set it
}

/// The reply's handler has changed the record already.
void PetInfoUI::SaveSuccess(const std::string&, const std::string&) {
    name->SaveSucc();
    sexChange->SaveSucc();
    // On the relations tab the buttons are left alone; ShowTab1 sets them when the player comes
    // back.
    if (selVal != "1") return;
    objTab1Norm->SetActive(petData->IsMy());
    objTab1Edit->SetActive(false);
}

// The owner's buttons

void PetInfoUI::OnClickCare() {
    // Only the owner decides who may look after a dog; a visitor is told who may.
    if (!petData->IsMy()) return NoticeUI::INote(CareText(petData->careType));
    // Steps through the three settings and wraps round: 1 leads to 2, and 2 to (2 + 1) % 3 = 0.
    const int next = (petData->careType + 1) % CarePermissions;
    TipMgr::i().Confirm(LocalLang::CHANGE_CARE_STATE_HINT(CareText(petData->careType), CareText(next)),
                        Callback([this, next] { CallBackClickCare(next); }));
}

void PetInfoUI::CallBackClickCare(int next) {
    // Only the sprite changes ahead of the reply, not careType, and so ShowCare can bring the old
    // sign back from the record.
    sprCare->SetSprite(CareSprite(next));
    PetMgr::i().ChangeCareType(petData, next, ReplyAs<PetDto>(Callback(&PetInfoUI::FreshPetDtoUI)));
}

void PetInfoUI::OnClickSend() {
    // Whole minutes, with the fraction cut off. A pet passed on 1410 minutes ago has to wait 1440
    // - 1410 = 30 more; at 1440 it may go.
    const int passed = static_cast<int>((BaseData::nowServerDateTime - petData->m_lastTransferTime).TotalMinutes());
    if (passed < DayMinutes) return TipMgr::i().Alert(LocalLang::CANNOT_SEND_PET(WaitText(DayMinutes - passed)));
    // Agreeing sends no request from here: it shows the player the pet's sendCode.
    TipMgr::i().Confirm(LocalLang::ADOPT_HINT(petData->m_NickName),
                        Callback([this] { TipMgr::i().Alert(LocalLang::ADOPT_NUM_HINT(petData->sendCode)); }));
}

void PetInfoUI::OnClickBack() {
    // Asked again at the click, because the button's state dates from the last Init.
    if (!PetMgr::CanRecycle(*petData)) return;
    // Captures the pet, and for the reply its name, so that neither step needs the window or
    // depends on which pet petData holds by then.
    TipMgr::i().Confirm(LocalLang::RECYCLE_PET_CONFIRM, Callback([pet = petData] {
                            // The dog leaves in the reply's handler, once the server has agreed.
                            PetMgr::i().Recycle(
                                *pet, [name = pet->m_NickName](BaseDto& reply) { RecycleSuccess(reply, name); });
                        }));
}

void PetInfoUI::RecycleSuccess(BaseDto& dto, const std::string& name) {
    Refusals::Tell(dto);
    if (!dto.IsSuccess()) return;
    Close();
    NoticeUI::INote(LocalLang::RECYCLE_PET_DONE(name));
}

void PetInfoUI::OnClickDonate() {
    if (const GameTool::Refusal why = PetMgr::CanDonate(*petData)) return TipMgr::i().Alert(*why);
    TipMgr::i().Confirm(LocalLang::DONATE::DONATE_PET(petData->m_NickName), Callback([pet = petData] {
                            // Close removes the window, so what follows uses only the captured pet
                            // and a static hook.
                            Close();
                            OpenDonation(pet);
                        }));
}

// Another player's dog

void PetInfoUI::OnClickGetToHome() {
    if (const GameTool::Refusal why = PetMgr::CanKeepFriendPet(*petData)) return TipMgr::i().Alert(*why);
    TipMgr::i().Confirm(LocalLang::GET_TO_HOME_HINT(GET_TO_HOME_BONE, petData->m_NickName), Callback([pet = petData] {
                            // A refusal can come at two moments: at once, as the return value
                            // shown here, or later from the server, through TellRefusedStay.
                            if (const GameTool::Refusal why = PetMgr::i().KeepFriendPet(*pet, &TellRefusedStay))
                                TipMgr::i().Alert(*why);
                        }));
}

void PetInfoUI::TellRefusedStay(BaseDto& reply) {
    if (Refusals::RefusedFor(reply, {Refusals::NoBones})) return NoticeUI::INote(LocalLang::POOR_BONE);
    Refusals::Tell(reply);
}

// Null means that there is no such relative; the window closes all the same and no visit starts.
void PetInfoUI::Visit(const Ptr<PetData>& pet) {
    Close();
    if (pet) UserMgr::i().VisitBypetId(pet->m_nPetId);
}

void PetInfoUI::VisitPartner() {
    Visit(petData->HasPartner() ? petData->partner : nullptr);
}

void PetInfoUI::VisitMother() {
    Visit(petData->parents.empty() ? nullptr : petData->parents[0]);
}

void PetInfoUI::VisitFather() {
    Visit(petData->parents.size() > 1 ? petData->parents[1] : nullptr);
}

}  // namespace tamsel
