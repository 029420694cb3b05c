/*
 * Fills the shop's slots with the family's offers and sells them one item at a time. FreshItems
 * hands each slot an item id, from which the slot looks up price, name and picture. A tap goes
 * through FamilyMgr's verdict and a confirmation before the purchase is sent. The sold mark is
 * read from the player's record, while the two balances follow MoneyData's events between Start
 * and OnDestroy.
 */
#include "family/ui/FamilyShopUI.h"

#include "common/CommonUtils.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "family/FamilyMgr.h"
#include "game/GameTool.h"
#include "shop/Shop.h"
#include "ui/WindowKit.h"
#include "world/items/ItemMgr.h"
#include "world/user/MoneyData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

UserData& Me() {
    return *UserMgr::i().MyUserData();
}

int MyFamilyLevel() {
    const Ptr<FamilyInfoData>& mine = FamilyMgr::i().GetMyFamilyInfoData();
    return mine ? mine->familyLv : 0;
}

}  // namespace

REGISTER_COMPONENT(FamilyShopItem);
REGISTER_COMPONENT(FamilyShopUI);

void FamilyShopItem::Bind(Binder& bind) {
    BIND_FIELDS(bind, lblMoney, lblName, ttIcon, spSaleOut);
    BIND_HANDLERS(bind, OnClickItem);
}

void FamilyShopItem::SetItemId(const std::string& id) {
    itemId = id;
    const Ptr<ShopItem> offer = ShopMgr::i().GetData(id);
    const Ptr<StdItem> item = ItemMgr::i().GetStdItem(id);
    lblMoney->SetText(CommonUtils::MoneyText(offer ? static_cast<int>(offer->price) : 0));
    lblName->SetText(item ? item->Name() : "");
    GameTool::LoadAndSetIconTexure(id, ttIcon);
    spSaleOut->SetActive(Me().IsFamilyBuyed(id));
}

// Of the refusals only a low family level is explained; the others end the tap silently. The price
// looked up here serves the question alone, since Buy is given just the id.
void FamilyShopItem::OnClickItem() {
    const Ptr<StdItem> item = ItemMgr::i().GetStdItem(itemId);
    const FamilyBuyVerdict verdict = FamilyMgr::i().CanBuy(itemId);
    if (verdict == FamilyBuyVerdict::LowLevel)
        return TipMgr::i().Alert(LocalLang::FAMILY_LEVEL_NOT_REACH(item->level, MyFamilyLevel()));
    if (verdict != FamilyBuyVerdict::Go) return;
    const Ptr<ShopItem> offer = ShopMgr::i().GetData(itemId);
    const int price = offer ? static_cast<int>(offer->price) : 0;
    TipMgr::i().ConfirmWithCancel(
        LocalLang::BUY_MONEY_CONFIRM(CommonUtils::MoneyText(price), LocalLang::BONE, item->Name()),
        Callback(&FamilyShopItem::OnClickOK), {});
}

void FamilyShopItem::OnClickOK() {
    // The id is copied because the slot may hold another item by the time the answer comes.
    const std::string id = itemId;
    FamilyMgr::i().Buy(id, Callback([this, id](BaseDto&) { ShowSold(id); }));
    ShowSold(id);
}

// The mark follows the player's record, which a refusal has taken back.
void FamilyShopItem::ShowSold(const std::string& id) {
    // An answer for an item that this slot no longer shows must not change the mark of the present
    // one.
    if (itemId == id) spSaleOut->SetActive(Me().IsFamilyBuyed(id));
}

void FamilyShopUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, lblBone, lblBindBone, items);
}

// The header follows the purse, so that a purchase shows in it as soon as it is counted.
void FamilyShopUI::Start() {
    // The events report changes only, so the first values are set by hand.
    lblBone->SetText(CommonUtils::MoneyText(Me().moneyData->Bone()));
    lblBindBone->SetText(CommonUtils::MoneyText(Me().moneyData->BindBone()));
    MoneyData::BoneChanged.Add(this, [this](int value) { lblBone->SetText(CommonUtils::MoneyText(value)); });
    MoneyData::BindBoneChanged.Add(this, [this](int value) { lblBindBone->SetText(CommonUtils::MoneyText(value)); });
}

void FamilyShopUI::OnDestroy() {
    // The listeners capture this object and must not outlive it.
    MoneyData::BoneChanged.Remove(this);
    MoneyData::BindBoneChanged.Remove(this);
}

void FamilyShopUI::Show(const Ptr<FamilyInfoData>& info) {
    infoData = info;
    GetNode().SetActive(true);
    FreshItems();
}

// Offers without an item or a shop row take no slot; the slots left over show the last offer again, and offers
// beyond the slots are not shown.
void FamilyShopUI::FreshItems() {
    const Ptr<FamilyInfoData>& mine = FamilyMgr::i().GetMyFamilyInfoData();
    if (!mine) return;
    size_t placed = 0;
    std::string last;
    for (const auto& [id, same] : mine->shopDataDict) {
        if (placed == items.size()) break;
        if (!ItemMgr::i().HasItem(id) || !ShopMgr::i().GetData(id)) continue;
        // Only a filled slot advances the count, so skipped offers leave no gap. With six slots
        // and four usable offers, slots five and six repeat the fourth.
        items[placed++]->SetItemId(id);
        last = id;
    }
    if (last.empty()) return;
    for (; placed < items.size(); ++placed) items[placed]->SetItemId(last);
}

}  // namespace tamsel
