/*
 * Lets the player pick a newborn from a litter, then name it, and passes the name to BabyMgr to
 * adopt. The two windows hand the same litter back and forth: OnSend opens the naming window with
 * the chosen newborn, and closing that one unconfirmed opens the choice again. Both static OpenUI
 * methods turn away a null litter, which is why the later methods use babyData unchecked.
 */
#include "relations/baby/ui/SelectPetUI.h"

#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "common/Text.h"
#include "common/WordFilterMgr.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/tool/Flow.h"
#include "game/tool/Pictures.h"
#include "relations/baby/BabyMgr.h"
#include "ui/WindowKit.h"
#include "world/pet/PetData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr Color COLOR_NAN = Color::Hex(0x02a0e8), COLOR_NV = Color::Hex(0xe5168a);

bool IsMale(const PetData& pet) {
    return pet.m_Gender() == "1";
}

void ShowPet(const Ptr<PetData>& pet, Ref<Sprite> icon, Ref<Sprite> sex, Ref<Label> title, Ref<Label> blood) {
    icon->SetSprite(GameTool::GetPetIconSpriteName(pet));
    sex->SetSprite(IsMale(*pet) ? SelectPetUI::SPR_NAME_SEX_NAN : SelectPetUI::SPR_NAME_SEX_NV);
    GameTool::SetPetBlood(pet, std::move(title), std::move(blood));
}

}  // namespace

REGISTER_COMPONENT(SelectPetUI);
REGISTER_COMPONENT(InputPetNameUI);

// The choice

void SelectPetUI::OpenUI(Ptr<BabyData> litter) {
    if (!litter) return DebugTool::LogError("[SelectPetUI.OpenUI] no litter");
    if (const auto ui = AddUI()) ui->babyData = std::move(litter);
}

void SelectPetUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, entries, toggles, icons, sexes, bgs, bloods, bloodTitles, labDesc);
    BIND_HANDLERS(bind, OnValueChange1, OnValueChange2, OnSend, OnClose);
}

void SelectPetUI::Start() {
    for (const Ref<Node>& entry : entries) entry->SetActive(false);
    // The wording goes by the size of petsDict, while the entries go by what GetValidPetDatas
    // returns.
    const bool two = babyData->petsDict.size() > 1;
    const bool first = babyData->IsMyFirst();
    labDesc->SetText(first ? (two ? LocalLang::SLT_BABY_TWO() : LocalLang::SLT_BABY_ONE())
                           : (two ? LocalLang::SLT_BABY_TWO_TA() : LocalLang::SLT_BABY_ONE_TA()));
    showDatas = babyData->GetValidPetDatas();
    // Stops at the shorter of the two lists. ShowEntry indexes the other widget lists by the same
    // n, so they must be at least as long as entries.
    for (size_t n = 0; n < showDatas.size() && n < entries.size(); ++n) ShowEntry(n);
}

void SelectPetUI::ShowEntry(size_t n) {
    const Ptr<PetData>& pet = showDatas[n];
    entries[n]->SetActive(true);
    bloods[n]->SetColor(IsMale(*pet) ? COLOR_NAN : COLOR_NV);
    bgs[n]->SetSprite(IsMale(*pet) ? SPR_NAME_SEX_BG_NAN : SPR_NAME_SEX_BG_NV);
    ShowPet(pet, icons[n], sexes[n], bloodTitles[n], bloods[n]);
    // Without the right to choose, the newborns are shown but have no toggle; OnSend checks the
    // right again.
    toggles[n]->GetNode().SetActive(babyData->CanChoose());
}

void SelectPetUI::OnValueChange1(bool on) {
    // Only switching on counts, so the order in which the toggles report does not matter: one
    // going off cannot wipe the other's choice.
    if (on && !showDatas.empty()) curPetData = showDatas[0];
}

void SelectPetUI::OnValueChange2(bool on) {
    if (on && showDatas.size() > 1) curPetData = showDatas[1];
}

void SelectPetUI::OnSend() {
    if (!babyData->CanChoose()) return TipMgr::i().Alert(LocalLang::OTHER_PRIORITY);
    if (!curPetData) return TipMgr::i().Alert(LocalLang::LACK_SLT_DOG);
    InputPetNameUI::OpenUI(babyData, curPetData);
    OnClose();
}

void SelectPetUI::OnClose() {
    RemoveUI();
    // Check runs on this close as well when OnSend has just opened the naming window.
    BabyMgr::i().Check();
}

// The name

void InputPetNameUI::OpenUI(Ptr<BabyData> litter, Ptr<PetData> newborn) {
    if (!litter || !newborn) return;
    if (const auto ui = AddUI()) {
        ui->babyData = std::move(litter);
        ui->petData = std::move(newborn);
    }
}

void InputPetNameUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, labMixedDegree, labBlood, icon, sex, input);
    BIND_HANDLERS(bind, OnClickConfirm, OnClose);
}

void InputPetNameUI::Start() {
    // labBlood takes the title's place here and labMixedDegree the blood's.
    ShowPet(petData, icon, sex, labBlood, labMixedDegree);
    input->SetHint(LocalLang::INPUT_NAME());
}

void InputPetNameUI::OnClickConfirm() {
    // Trimmed first, so a name of blanks alone counts as empty.
    const std::string typed = text::Trim(input->Text());
    if (typed.empty()) return TipMgr::i().Alert(LocalLang::INPUT_NAME);
    if (const std::string word = WordFilterMgr::FilterWord(typed); !word.empty())
        return TipMgr::i().Alert(LocalLang::EXIST_INVALID_WORD(word));
    // The window closes at once; the reply goes to the litters' keeper.
    BabyMgr::i().Adopt(*babyData, *petData, CommonUtils::ReplaceWords(typed));
    // RemoveUI and not OnClose, which would open the choice again.
    RemoveUI();
}

void InputPetNameUI::OnClose() {
    SelectPetUI::OpenUI(babyData);
    RemoveUI();
}

}  // namespace tamsel
