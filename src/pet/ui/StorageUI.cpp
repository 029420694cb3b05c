/*
 * Lets the player rearrange pets on a working copy and sends the result only on saving. Start
 * wraps each pet in a StorageData, and the rows of both lists share those entries. A click on a
 * row's button changes the entry's `curStoreType` and calls Refresh, which sorts the entries into
 * the depot list and the list of the selected floor. The pet's own `store` is left alone here, so
 * HasChange can compare the two when the window closes. Saving passes every place to PetMgr and
 * waits for the answer in FreshUI.
 */
#include "pet/ui/StorageUI.h"

#include <ranges>

#include "account/ui/SelfInfoUI.h"
#include "common/CommonUtils.h"
#include "common/audio/AudioConst.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/GameTool.h"
#include "game/GlobalParameters.h"
#include "pet/PetMgr.h"
#include "petai/scene/PetAICtrl.h"
#include "ui/Refusals.h"
#include "ui/WindowKit.h"
#include "world/pet/PetConst.h"
#include "world/pet/PetData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using PetConst::STORE_FLOOR_1, PetConst::STORE_FLOOR_2, PetConst::STORE_STORE;

const Vec3 FloorPanelHome{0, -30, 0};

}  // namespace

REGISTER_COMPONENT(StorageItem);
REGISTER_COMPONENT(StorageUI);

void StorageItem::Bind(Binder& bind) {
    BIND_FIELDS(bind, sprIcon, sprSex, labName, labLv, btns, goShowBaby, btnGetOut, btnPutIn, btnUpStair, btnDownStair);
    BIND_HANDLERS(bind, OnClickItem, OnClickUpStair, OnClickDownStair, OnClickPutIn, OnClickGetOut);
}

void StorageItem::SetData(const Ptr<TsWrapItemData>& data, int) {
    storageData = data.As<StorageData>();
    const Ptr<PetData>& pet = storageData->petData;
    sprIcon->SetSprite(GameTool::GetPetIconSpriteName(pet));
    sprSex->SetSprite(GameTool::GetPetSexIconSpriteName(pet));
    labName->SetText(pet->m_NickName);
    labLv->SetText("LV." + std::to_string(pet->level()));
    // A row can be given another pet, so buttons left open for the one before are put away here.
    btns->SetActive(false);
    goShowBaby->SetActive(pet->IsConceive());
}

void StorageItem::HideBtns() {
    btns->SetActive(false);
}

void StorageItem::OnClickItem() {
    if (btns->IsActive()) return HideBtns();
    // This hides the buttons of every row, this one included, so it has to come before they are
    // switched on below.
    if (const Ref<StorageUI> ui = StorageUI::i()) ui->HideBtns();
    btns->SetActive(true);
    const int place = storageData->curStoreType;
    btnGetOut->GetNode().SetActive(place == STORE_STORE);
    btnDownStair->GetNode().SetActive(place == STORE_FLOOR_2);
    btnPutIn->GetNode().SetActive(place != STORE_STORE);
    // A pet in the depot can only be taken out. One on floor 2 can go down or into the depot, and
    // one on floor 1 into the depot or, if the second floor is open, up.
    btnUpStair->GetNode().SetActive(place == STORE_FLOOR_1 && GlobalParameters::OPEN_SECOND_FLOOR());
}

void StorageItem::OnClickGetOut() {
    // The pet lands on the floor whose tab is selected, so it shows up at once in the list on the
    // right.
    if (const Ref<StorageUI> ui = StorageUI::i()) MoveTo(ui->GetCurSelStoreType(), false);
}

void StorageItem::MoveTo(int place, bool fromTop) {
    // Only the working copy changes. Without the refresh the pet would stay in its old list and
    // the counts would be out of date.
    storageData->curStoreType = place;
    if (const Ref<StorageUI> ui = StorageUI::i()) ui->Refresh(fromTop);
}

void StorageUI::OpenUI(bool bIsOpenSelfUI) {
    // Static because it is set before AddUI is called, when there may be no window to hold it.
    m_bIsOpenSelfUI = bIsOpenSelfUI;
    AddUI();
}

void StorageUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, labStoreCapacity, labCarryNum, lbTitle, leftWrapContent, rightWrapContent, rightPanel, tab2,
                emptyNote);
    BIND_HANDLERS(bind, OnClickTab, OnClickSave, OnClickClose);
}

void StorageUI::Start() {
    lbTitle->SetText(LocalLang::STORAGE());
    for (const Ptr<PetData>& pet : UserMgr::i().MyUserData()->GetAllMyVisiblePetDatasForStorage(STORE_STORE)) {
        dataList.push_back(New<StorageData>());
        dataList.back()->petData = pet;
        dataList.back()->curStoreType = pet->store;
    }
    tab2->SetActive(GlobalParameters::OPEN_SECOND_FLOOR());
    Refresh(true);
}

// Hands out the shared entries, not copies, in the order of `dataList`: a row that moves its pet
// thereby changes what the next call finds.
std::vector<Ptr<StorageData>> StorageUI::GetPetDatas(int store) const {
    std::vector<Ptr<StorageData>> found;
    for (const auto& entry : dataList)
        if (entry->curStoreType == store) found.push_back(entry);
    return found;
}

// How many pets the selected floor may hold, those already on it included. With a limit of 10, 2
// adopted dogs and 3 pets on the other floor it is 5, so a floor with 4 pets reads "4/5". Pets in
// the depot take up no room.
int StorageUI::RoomLeft() const {
    const UserData& me = *UserMgr::i().MyUserData();
    const int otherFloor = curSelStoreType == STORE_FLOOR_1 ? STORE_FLOOR_2 : STORE_FLOOR_1;
    return me.maxAdoptNumber() - me.GetAdoptedDogNum() - static_cast<int>(GetPetDatas(otherFloor).size());
}

void StorageUI::Refresh(bool reset) {
    const auto show = [reset](TsUIWrapContent& list, const std::vector<Ptr<StorageData>>& rows) {
        reset ? list.SetItemList(rows) : list.SetItemListLast(rows);
    };
    const auto depot = GetPetDatas(STORE_STORE);
    labStoreCapacity->SetText(LocalLang::FIELD_VALUE(
        LocalLang::STORAGE_CAPACITY(), fmt::format("{}/{}", depot.size(), UserMgr::i().MyUserData()->maxDepotNumber)));
    show(*leftWrapContent, depot);
    emptyNote->SetActive(depot.empty());
    const auto floor = GetPetDatas(curSelStoreType);
    labCarryNum->SetText(
        LocalLang::FIELD_VALUE(LocalLang::CARRY_NUM(), fmt::format("{}/{}", floor.size(), RoomLeft())));
    show(*rightWrapContent, floor);
}

void StorageUI::HideBtns() {
    for (const Ref<TsUIWrapContent>& list : {leftWrapContent, rightWrapContent})
        for (const auto& row : list->Rows())
            if (const auto item = row.As<StorageItem>()) item->HideBtns();
}

void StorageUI::OnClickTab(const TabParam& tab) {
    // A tab without a parameter stands for the first floor.
    curSelStoreType = tab.tabParam.empty() ? STORE_FLOOR_1 : CommonUtils::ParseInt(tab.tabParam);
    rightPanel->GetNode().SetLocalPosition(FloorPanelHome);
    rightPanel->ScrollTo(0);
    Refresh(true);
}

// Compares places, not clicks: a pet moved to the depot and back again counts as unchanged. An
// empty list has no changes either.
bool StorageUI::HasChange() const {
    return std::ranges::any_of(dataList,
                               [](const auto& entry) { return entry->curStoreType != entry->petData->store; });
}

std::vector<std::pair<Ptr<PetData>, int>> StorageUI::Places() const {
    std::vector<std::pair<Ptr<PetData>, int>> places;
    for (const auto& entry : dataList) places.emplace_back(entry->petData, entry->curStoreType);
    return places;
}

void StorageUI::OnClickSave() {
    // Refuses before the player is asked to confirm. OnSave collects the places afresh and can
    // still be refused by SaveStorage.
    if (const GameTool::Refusal why = PetMgr::CanSaveStorage(Places())) return TipMgr::i().Alert(*why);
    TipMgr::i().Confirm(LocalLang::SAVE_SET, Callback(&StorageUI::OnSave));
}

void StorageUI::OnSave() {
    if (const GameTool::Refusal why = PetMgr::i().SaveStorage(Places(), Callback(&StorageUI::FreshUI)))
        TipMgr::i().Alert(*why);
}

void StorageUI::FreshUI(BaseDto& dto) {
    // After a failure `dataList` still holds the player's choices, so they can be changed or saved
    // again without starting over.
    if (!dto.IsSuccess()) return Refusals::Tell(dto);
    TipMgr::i().Alert(LocalLang::SAVE_SUCC);
    Refresh(true);
}

void StorageUI::OnClickClose() {
    UISound::PlayClose();
    if (!HasChange()) return GC();
    TipMgr::i().Confirm(LocalLang::GIVE_UP, Callback(&StorageUI::GC));
}

void StorageUI::GC() {
    TsWindow::GC();
    // The flag is static, so reading it after the base class has closed the window does not touch
    // the window's own fields. Closing with or without a question leads through here.
    if (m_bIsOpenSelfUI) SelfInfoUI::Open(UserMgr::i().MyUserData());
}

}  // namespace tamsel
