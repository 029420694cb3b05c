/*
 * Draws the bag's cells and sub-tab rows and passes taps on to BagUI. Cells are reused: given a
 * new wrapper and index, a cell stops listening to its old entry, listens to the new one and
 * repaints itself. After that, changes in wear and in the remaining share arrive through the
 * entry's two events, without a rebuild of the list. A cell's index, compared with the tab's room
 * from BagMgr, tells whether a tap picks the entry or asks for more slots.
 */
#include "bag/ui/BagItemAttr.h"

#include "bag/BagFacts.h"
#include "common/audio/AudioConst.h"
#include "game/GlobalParameters.h"
#include "game/tool/Pictures.h"
#include "house/House.h"
#include "house/paint/PaintMgr.h"
#include "lang/LangMgr.h"
#include "ui/WindowKit.h"
#include "world/Facts.h"
#include "world/items/BagMgr.h"
#include "world/items/ItemMgr.h"
#include "world/pet/PetData.h"

namespace tamsel {
namespace {

Ptr<StdItem> PrototypeOf(const BagItem& entry) {
    // An entry without a prototype of its own falls back on the item table. The result can still
    // be null, and Fill allows for that.
    if (auto prototype = entry.Std()) return prototype;
    return ItemMgr::i().GetStdItem(entry.sId);
}

}  // namespace

REGISTER_COMPONENT(BagItemAttr);
REGISTER_COMPONENT(SubItemAttr);

void BagItemAttr::Bind(Binder& bind) {
    BIND_FIELDS(bind, selectedbg, tfUsed, sign, overSprite, addSprite, bagBg, progress, goodsTexture, itemNum);
    BIND_HANDLERS(bind, OnClickItem, OnPressFunc);
}

void BagItemAttr::SetData(const Ptr<TsWrapItemData>& data, int index) {
    // The wrapper and the index are set first, because the call below reads them to recognise the
    // extension cell and the cells past the room.
    wrapData = data.As<BagWrapItemData>();
    realIdx = index;
    SetData(wrapData ? wrapData->item : nullptr);
    const auto window = BagUI::i();
    // Comes last, since filling a cell takes its sale mark off; this puts it back when the list is
    // rebuilt during a sale.
    SetIsSale(window && window->IsSaleState());
}

void BagItemAttr::SetData(const Ptr<BagItem>& entry) {
    // Must precede the change of mData, or the old entry would go on repainting a cell that now
    // shows another.
    Unlisten();
    mData = entry && !entry->sId.empty() ? entry : nullptr;
    SetSelected(false);
    if (!mData) return ShowEmpty();
    for (const Ref<Node>& part : {bagBg, tfUsed, sign}) part->SetActive(true);
    SetActive(goodsTexture, true);
    GetNode().SetName(mData->sId + std::to_string(mData->idx));
    mData->UsedPropertyChanged.Add(this, [this](bool used) { SetUsed(used); });
    mData->PercentChanged.Add(this, [this](float share) { progress->SetValue(share); });
    Fill(*mData);
}

void BagItemAttr::ShowEmpty() {
    for (const Ref<Node>& part : {tfUsed, sign, overSprite}) part->SetActive(false);
    SetActive(goodsTexture, false);
    SetActive(progress, false);
    SetActive(itemNum, false);
    bagBg->SetActive(true);
    addSprite->SetActive(IsExtension());
    isSale = false;
}

void BagItemAttr::Fill(const BagItem& entry) {
    const Ptr<StdItem> prototype = PrototypeOf(entry);
    SetActive(progress, prototype && prototype->IsBar());
    progress->SetValue(entry.Per());
    SetUsed(entry.IsUsed());
    sign->SetActive(false);
    isSale = false;
    const bool stacks = prototype && prototype->maxAddNum > 1;
    itemNum->SetText(std::to_string(entry.Num()));
    // A single unit shows no number, even if its kind can be stacked.
    SetActive(itemNum, stacks && entry.Num() > 1);
    addSprite->SetActive(IsExtension());
    GameTool::LoadAndSetIconTexure(entry.sId, goodsTexture);
    const float scale = prototype ? prototype->scaleAlbumIcon : 1;
    goodsTexture->GetNode().SetLocalScale(Vec3(scale, scale, 1));
    nCurrentTypeGridCount = BagMgr::i().GetBagGrid(static_cast<int>(BagUI::gNowType), BagUI::gNowSub);
    overSprite->SetActive(IsBeyondCapacity());
}

bool BagItemAttr::IsBeyondCapacity() const {
    // Indices start at 0: with room for 20, index 19 is the last one inside, while index 20 gives
    // 21 > 20. A room of 0 sets no limit here, which is why OnClickItem tests for the extension
    // cell as well.
    return nCurrentTypeGridCount != 0 && realIdx + 1 > nCurrentTypeGridCount;
}

void BagItemAttr::SetIsSale(bool sale) {
    // Only the start of a sale can be refused; its end passes for every cell, so that no mark
    // stays behind.
    if (sale && (!mData || mData->Sub() == UNSALEABLE_SUB)) return;
    isSale = sale;
    sign->SetActive(sale);
}

void BagItemAttr::SetSelected(bool selected) {
    selectedbg->SetActive(selected);
}

void BagItemAttr::SetUsed(bool used) {
    tfUsed->SetActive(used);
    // The mark of a garment that another of the player's dogs wears is greyed, so that it does not read as worn by
    // the dog being dressed.
    Widget::Of(*tfUsed).SetGrey(used && mData && IsWornByAnother(*mData));
}

bool BagItemAttr::IsWornByAnother(const BagItem& entry) {
    if (entry.Type() != ItemTypes::Cloth || BagUI::gNowType != BagUITypeDef::DRESS) return false;
    const Ptr<PetData> selected = GlobalParameters::CurSelectedMyPetData();
    return selected && selected->m_nPetId != entry.PetsId();
}

void BagItemAttr::Unlisten() {
    if (!mData) return;
    mData->UsedPropertyChanged.Remove(this);
    mData->PercentChanged.Remove(this);
}

void BagItemAttr::OnClickItem() {
    const auto window = BagUI::i();
    if (!window) return;
    // Read again at the tap, because ShowEmpty does not fetch the room and it may have grown since
    // the cell was filled.
    nCurrentTypeGridCount = BagMgr::i().GetBagGrid(static_cast<int>(BagUI::gNowType), BagUI::gNowSub);
    if (IsBeyondCapacity() || IsExtension()) return window->ExtendBag();
    if (mData) window->OnClickGoodsItem(*this);
}

void BagItemAttr::OnPressFunc(bool pressed) {
    // Only the press counts, not the release, and only for furniture and the like of type Paint;
    // during a trade the camera stays where it is.
    if (!pressed || !mData || mData->Type() != ItemTypes::Paint) return;
    if (!House::IsTrading()) PaintMgr::i().CameraToTarget(mData);
}

void SubItemAttr::Bind(Binder& bind) {
    BIND_FIELDS(bind, toggle);
    BIND_HANDLERS(bind, OnClick);
}

void SubItemAttr::SetData(const BagUISubInfo* info) {
    GetNode().SetActive(info != nullptr);
    if (!info) return;
    mData = *info;
    toggle->SetIcon(mData.spriteName);
    toggle->SetText(LangMgr::GetMsgContent(mData.des));
    Select(BagUISubInfo{.subIndex = BagUI::gNowSub});
}

void SubItemAttr::Select(const BagUISubInfo& info) {
    // The mode is not compared, since the rows shown together belong to one mode.
    toggle->SetChecked(info.subIndex == mData.subIndex);
}

void SubItemAttr::OnClick() {
    if (const auto window = BagUI::i()) window->SelectSub(mData.typeIndex, mData.subIndex);
    // SelectSub refills the cells but not the sub-tabs, so each row here compares itself with the
    // tapped one and sets or clears its own check.
    for (const Ref<Node>& row : GetNode().Parent()->Children())
        if (const auto sibling = row->GetComponent<SubItemAttr>()) sibling->Select(mData);
    AudioFactory::i()->PlaySound(AudioConst::SHOP_BAG_SUB_CHG);
    Facts::Tell(BagShelfChosen{});
}

}  // namespace tamsel
