/*
 * Lets the player sort pets between the carried list and the family's storage as a draft, and
 * sends that draft in one save. Show sets the family that the other methods rely on and builds one
 * row per pet; taps then change only the rows, never the pets. Places turns both lists into the
 * pairs that are checked and sent. Answers come back to FreshUI, which tells them apart by their
 * command.
 */
#include "family/ui/FamilyStorageUI.h"

#include "client/BaseData.h"
#include "common/CommonUtils.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "family/FamilyMgr.h"
#include "family/FamilyProtocol.h"
#include "family/ui/FamilyProfileUI.h"
#include "game/GameTool.h"
#include "house/House.h"
#include "petai/scene/PetAICtrl.h"
#include "ui/InputDialogUI.h"
#include "ui/WindowKit.h"
#include "world/pet/PetConst.h"
#include "world/pet/PetData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using C = FamilyConst;
using PetConst::STORE_FAMILY_STORE, PetConst::STORE_FLOOR_1, PetConst::STORE_STORE;

FamilyMgr& Mgr() {
    return FamilyMgr::i();
}

void Drop(std::vector<Ptr<FamilyPetData>>& pets, const Ptr<FamilyPetData>& pet) {
    std::erase(pets, pet);
}

}  // namespace

REGISTER_COMPONENT(FamilyPetItem);
REGISTER_COMPONENT(FamilyStorageUI);

void FamilyPetItem::Bind(Binder& bind) {
    BIND_FIELDS(bind, sprIcon, lbName);
    BIND_HANDLERS(bind, OnClickItem);
}

void FamilyPetItem::SetData(const Ptr<TsWrapItemData>& data, int index) {
    pet = data.As<FamilyPetData>();
    // Data of another type leaves the row without a pet, and a tap on it then does nothing.
    if (!pet) return;
    realIdx = index;
    sprIcon->SetSprite(GameTool::GetPetIconSpriteName(pet->petData));
    lbName->SetText(pet->petData->m_NickName);
}

void FamilyPetItem::OnClickItem() {
    if (!pet) return;
    if (const Ref<FamilyStorageUI> page = GetNode().GetComponentInParent<FamilyStorageUI>()) page->OnClickItem(pet);
}

bool FamilyStorageUI::Overdue() {
    return Mgr().IsStorageOverdue();
}

void FamilyStorageUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, lbStorageNum, lbCarryNum, lbStorageUseLimit, lbCostMoney, lbLeaveTime, storageWrapContent,
                carryWrapContent, storageEmpty, carryEmpty);
    BIND_HANDLERS(bind, OnClickSave, OnClickSetting, OnClickQuest);
}

void FamilyStorageUI::Show(const Ptr<FamilyInfoData>& info) {
    infoData = info;
    GetNode().SetActive(true);
    // Showing the page again drops every move that was not saved.
    storageDatas.clear();
    carryDatas.clear();
    for (const Ptr<PetData>& pet : UserMgr::i().MyUserData()->GetAllMyVisiblePetDatasForStorage(STORE_FAMILY_STORE)) {
        auto row = New<FamilyPetData>();
        row->petData = pet;
        // The draft starts from the pet's real place, so a save without taps sends the places
        // unchanged.
        row->tempStore = pet->store;
        (pet->IsInStorage() ? storageDatas : carryDatas).push_back(row);
    }
    lbCostMoney->SetText(std::to_string(C::OPEN_STORAGE_BONE));
    FreshLeaveTime();
    FreshLimit();
    FreshItems();
    // The period is counted as run out until the members come.
    if (!Mgr().GetMyFamilyMem()) {
        // The answer reaches FreshUI as CMD_GET_MEM and rewrites the remaining time only, so moves
        // made meanwhile are kept.
        Mgr().AskMembers(info->id, Callback(&FamilyStorageUI::FreshUI));
    }
}

void FamilyStorageUI::FreshLeaveTime() {
    const Ptr<FamilyMemData> me = Mgr().GetMyFamilyMem();
    // Without the player's own member record the time left reads as zero days, hours and minutes.
    const TimeSpan left = me ? me->StorageDueTime() - BaseData::nowServerDateTime : TimeSpan{};
    lbLeaveTime->SetText(LocalLang::REMAIN_TIME(left.Days(), left.Hours(), left.Minutes()));
}

void FamilyStorageUI::FreshLimit() {
    lbStorageUseLimit->SetText(CommonUtils::MoneyText(infoData->storageMoneyContributionLimit));
}

int FamilyStorageUI::CellNum() const {
    const FamilyStorageLevel* level = infoData->familyStorageCfg();
    // A level without a configuration counts as having no cells.
    return level ? level->cellNum : 0;
}

void FamilyStorageUI::FreshItems() {
    FamilyParts::ShowRows(*storageWrapContent, storageDatas, *storageEmpty);
    FamilyParts::ShowRows(*carryWrapContent, carryDatas, *carryEmpty);
    // The numbers count the draft, not the saved state, so they change with each tap. Three rows
    // over two cells read "3/2", as a tap does not look at the cells.
    lbStorageNum->SetText(fmt::format("{}/{}", storageDatas.size(), CellNum()));
    lbCarryNum->SetText(fmt::format("{}/{}", carryDatas.size(), UserMgr::i().MyUserData()->maxAdoptNumber()));
}

void FamilyStorageUI::OnClickItem(const Ptr<FamilyPetData>& pet) {
    if (pet->tempStore == STORE_FAMILY_STORE) {
        // A pet that was carried goes back to its own place, so tapping it in and out again
        // changes nothing. One that the server still keeps in the family's storage has no earlier
        // place to return to and is given the first floor.
        pet->tempStore = pet->petData->store == STORE_FAMILY_STORE ? STORE_FLOOR_1 : pet->petData->store;
        Drop(storageDatas, pet);
        carryDatas.push_back(pet);
    } else {
        // A period that has run out bars only the way in. Taking a pet out still works in the
        // draft, but OnClickSave then offers the opening instead of saving.
        if (Overdue()) return TipMgr::i().Alert(LocalLang::FAMILY_STORAGE_OVERDUA);
        pet->tempStore = STORE_FAMILY_STORE;
        Drop(carryDatas, pet);
        storageDatas.push_back(pet);
    }
    // This comes last because `pet` refers to the tapped row's own field, which SetData may
    // overwrite when the rows are filled again.
    FreshItems();
}

std::vector<std::pair<Ptr<PetData>, int>> FamilyStorageUI::Places() const {
    std::vector<std::pair<Ptr<PetData>, int>> places;
    for (const auto* list : {&storageDatas, &carryDatas})
        for (const Ptr<FamilyPetData>& pet : *list) places.emplace_back(pet->petData, pet->tempStore);
    return places;
}

void FamilyStorageUI::OnClickSave() {
    // A draft that cannot be saved is refused first, before the player is asked to pay for a new
    // period. The opening leaves the draft as it is, so Save has to be pressed again afterwards.
    if (const GameTool::Refusal why = Mgr().CanSaveStoragePets(*infoData, Places())) return TipMgr::i().Alert(*why);
    if (Overdue()) return OfferOpening();
    TipMgr::i().Confirm(LocalLang::SAVE_INFO_CONFIRM, Callback(&FamilyStorageUI::Save));
}

void FamilyStorageUI::OfferOpening() {
    if (const GameTool::Refusal why = Mgr().CanOpenStorage()) return TipMgr::i().Alert(*why);
    TipMgr::i().Confirm(LocalLang::CONFIRM_OPEN_FAMILY_STORAGE(C::OPEN_STORAGE_BONE), Callback([this] {
                            // OpenStorage can still refuse, although CanOpenStorage has agreed,
                            // because time passes while the question is open.
                            if (const GameTool::Refusal why = Mgr().OpenStorage(infoData->id, {}))
                                TipMgr::i().Alert(*why);
                        }));
}

void FamilyStorageUI::Save() {
    const Ptr<FamilyInfoData>& mine = Mgr().GetMyFamilyInfoData();
    // The places are gathered when the player confirms, not when the question is asked. The id
    // comes from the player's present family, and from the one shown only if there is none.
    if (const GameTool::Refusal why = Mgr().SaveStoragePets(mine ? mine->id : infoData->id, *infoData, Places(),
                                                            Callback(&FamilyStorageUI::FreshUI)))
        TipMgr::i().Alert(*why);
}

void FamilyStorageUI::OnClickSetting() {
    if (!Mgr().MeetMyPower(FamilyPowerEnum::SET_STORAGE_LIMIT)) return TipMgr::i().Alert(LocalLang::POWER_LACK);
    InputDialogUI::OpenUI(Callback(&FamilyStorageUI::CallBackSetting), LocalLang::INPUT_USE_FAMILY_STORAGE_LIMIT,
                          std::to_string(infoData->storageMoneyContributionLimit), Validation::Integer);
}

void FamilyStorageUI::CallBackSetting(const std::string& text) {
    // A negative number becomes 0 before the question is put, so the player confirms the very
    // limit that is sent: "-5" asks about 0.
    const int limit = std::max(0, CommonUtils::ParseInt(text));
    TipMgr::i().Confirm(LocalLang::CONFIRM_SET_FAMILY_STORAGE_LIMIT(limit),
                        Callback([this, limit] { CallBackConfirmSet(limit); }));
}

void FamilyStorageUI::CallBackConfirmSet(int limit) {
    // The power is tested again here, as it may have been lost since the dialog opened.
    if (!Mgr().SetStorageLimit(infoData, limit, Callback(&FamilyStorageUI::FreshUI)))
        TipMgr::i().Alert(LocalLang::POWER_LACK);
}

void FamilyStorageUI::OnClickQuest() {
    TipMgr::i().Alert(
        LocalLang::FAMILY_STORAGE_INTRODUCE(infoData->storageMoneyContributionLimit, C::OPEN_STORAGE_BONE));
}

void FamilyStorageUI::FreshUI(BaseDto& dto) {
    // A failed answer changes nothing on the page, and the draft stays as the player left it.
    if (!dto.IsSuccess()) return;
    if (dto.cmd == C::CMD_GET_MEM) return FreshLeaveTime();
    if (dto.cmd == C::CMD_SET_USE_STORAGE_LIMIT) {
        TipMgr::i().Alert(LocalLang::SET_SUCCESS);
        FreshLimit();
        // The family's window shows the same family and is refreshed too, if it is open.
        if (const Ref<FamilyProfileUI> profile = FamilyProfileUI::i()) profile->FreshFamilyInfo(infoData);
    }
    if (dto.cmd == C::CMD_SAVE_STORAGE_PETS) {
        TipMgr::i().Alert(LocalLang::SAVE_SUCC);
        ShowSavedPets();
        FreshItems();
    }
}

void FamilyStorageUI::ShowSavedPets() {
    // The house shows only the dogs that still live in it.
    const Ref<PetAICtrl> pets = PetAICtrl::i();
    if (!House::i() || !UserMgr::i().IsMyRoom() || !pets) return;
    // The old dogs go first, or those that stay in the house would stand there twice.
    pets->DestroyAllMyPets();
    pets->GenPetAtMySittingRoom(UserMgr::i().MyUserData());
}

}  // namespace tamsel
