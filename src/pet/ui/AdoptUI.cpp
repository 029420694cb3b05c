/*
 * Sends the adoption code that the player typed and shows the answer as a notice. Start fills in
 * the texts, OnClickConfirm refuses an empty code and otherwise asks PetMgr, and FreshUI receives
 * the reply.
 */
#include "pet/ui/AdoptUI.h"

#include "account/ui/SelfInfoUI.h"
#include "engine/widgets/Label.h"
#include "pet/PetMgr.h"
#include "ui/WindowKit.h"
#include "world/pet/PetConst.h"
#include "world/user/UserMgr.h"

namespace tamsel {

REGISTER_COMPONENT(AdoptUI);

void AdoptUI::OpenUI(bool bIsOpenSelfUI) {
    // Static, so it can be set before the window exists; Start and GC read it later.
    m_bIsOpenSelfUI = bIsOpenSelfUI;
    AddUI();
}

void AdoptUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, lbTitle, lbDesc, lbHint, lbConfirm, iptCode);
    BIND_HANDLERS(bind, OnClickConfirm, OnClickClose);
}

void AdoptUI::Start() {
    lbTitle->SetText(LocalLang::ADOPT_TITLE());
    lbDesc->SetText(LocalLang::SEND_HINT());
    lbHint->SetText(LocalLang::INPUT_ADOPT_CODE());
    lbConfirm->SetText(LocalLang::CONFIRM());
    if (m_bIsOpenSelfUI) NoticeUI::INote(LocalLang::INPUT_ADOPT_CODE);
}

void AdoptUI::OnClickConfirm() {
    if (iptCode->Text().empty()) return TipMgr::i().Alert(LocalLang::INPUT_ADOPT_CODE);
    PetMgr::i().AskAdopt(iptCode->Text(), Callback(&AdoptUI::FreshUI));
}

void AdoptUI::FreshUI(BaseDto& dto) {
    if (dto.IsSuccess()) return NoticeUI::INote(LocalLang::ADOPT_SUC);
    const bool mainPet = dto.IsFail() && dto.retType == PetConst::RET_TYPE_CANT_SEND_MAIN;
    NoticeUI::INote(mainPet ? LocalLang::ADOPT_NOT_MAIN_PET : LocalLang::ADOPT_FAIL);
}

void AdoptUI::GC() {
    TsWindow::GC();
    // The profile opens only after the base class has closed this window.
    if (m_bIsOpenSelfUI) SelfInfoUI::Open(UserMgr::i().MyUserData());
}

}  // namespace tamsel
