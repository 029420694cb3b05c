/*
 * Shows the next shop of the journey and sells its goods. The window asks TravelMgr for the shop,
 * keeps its id and hands each row one item together with that id, so that a row can carry out its
 * purchase alone: tap, question, order, reply. The same id tells TravelMgr on closing which shop
 * is done. The decoration comes from the folder of the current country.
 */
#include "travel/board/ui/TravelShopUI.h"

#include <cmath>

#include "client/resource/EngineTools.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/GameTool.h"
#include "shop/Shop.h"
#include "travel/Travel.h"
#include "travel/board/TravelMapScene.h"
#include "travel/ui/TravelNoticeUI.h"
#include "ui/WindowKit.h"
#include "world/items/ItemMgr.h"
#include "world/items/StdItem.h"

namespace tamsel {
namespace {

/// A power drink of the catalogue: its notice shows the travel's power icon.
constexpr int PowerSub = 5;

// Both ends are excluded: 1 is the full price, and 0 counts as no discount rather than as free.
// 0.8 is a discount.
bool Discounted(float discount) {
    return discount > 0 && discount < 1;
}

}  // namespace

REGISTER_COMPONENT(TravelShopUI);
REGISTER_COMPONENT(TravelShopUIWrapItemAttr);

// The window

void TravelShopUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, m_lblTitle, m_topLeftTt, m_centerLeftTt, m_centerRightTt, m_bottomBgTt, m_pointTt, grid,
                m_arrShopWrapItem);
    BIND_HANDLERS(bind, OnCloseBtn);
}

void TravelShopUI::Start() {
    m_lblTitle->SetText(LocalLang::TRAVEL_SHOP);
    Fill();
    Decorate();
}

void TravelShopUI::Fill() {
    const Ptr<TravelShopData> shop = TravelMgr::i().NextShop();
    // With no shop left the former id stays, and the count of 0 hides all rows.
    m_shopId = shop ? shop->shopIdx : m_shopId;
    const int count = shop ? static_cast<int>(shop->itemLt.size()) : 0;
    for (int i = 0; i < static_cast<int>(m_arrShopWrapItem.size()); ++i) {
        const Ref<TravelShopUIWrapItemAttr>& row = m_arrShopWrapItem[i];
        // The row is switched on before SetData, because SetData may switch it off again when the
        // catalogue lacks the item.
        row->GetNode().SetActive(i < count);
        if (i < count && shop->itemLt[i]) row->SetData(shop->itemLt[i], i, m_shopId);
    }
}

void TravelShopUI::Decorate() {
    const Ptr<TravelCountryData> country = TravelMgr::i().GetCountryDataByMapId(TravelMgr::i().m_nCurrentMapId);
    // Without a country there is no folder to load from, and the pictures stay as they are.
    if (!country) return;
    const std::string prefix = TravelConst::SCENE_FILE_PATH + country->strSpriteName + "/";
    const auto put = [&](const Ref<Picture>& picture, const char* name) {
        picture->SetTexture(EngineTools::GetResources<Texture>(prefix + name));
    };
    put(m_topLeftTt, TravelConst::STR_ICON_TRAVEL_SHOP);
    put(m_bottomBgTt, TravelConst::STR_ICON_TRAVEL_SHOP_BG);
    put(m_centerLeftTt, TravelConst::STR_ICON_TRAVEL_SHOP_DECORATE);
    put(m_centerRightTt, TravelConst::STR_ICON_TRAVEL_SHOP_DECORATE);
    put(m_pointTt, TravelConst::STR_ICON_TRAVEL_SHOP_POINT);
}

void TravelShopUI::OnCloseBtn() {
    TravelMgr::i().ShopClosed(m_shopId);
    GC();
}

// A row

void TravelShopUIWrapItemAttr::Bind(Binder& bind) {
    BIND_FIELDS(bind, m_icon, m_spDiscount, m_spMoneyType, m_spRedLine, m_lblPrice, m_lblDiscountPrice, m_lblSoldOut,
                m_lblDiscount, m_objSoldOut);
    BIND_HANDLERS(bind, OnClickItem);
}

// The two-argument form in the header passes the row's own m_shopId back in, so a refill through
// the base class keeps the shop.
void TravelShopUIWrapItemAttr::SetData(const Ptr<TsWrapItemData>& data, int index, int nIndex) {
    realIdx = index;
    if (const auto item = std::dynamic_pointer_cast<TravelShopItem>(data)) m_data = item;
    m_shopId = nIndex;
    if (!m_data) return;
    const bool off = Discounted(m_data->fDiscount);
    for (Node* part : {&m_spDiscount->GetNode(), &m_spRedLine->GetNode(), &m_lblDiscountPrice->GetNode()})
        part->SetActive(off);
    // A factor of 0.7 gives "-30%". It is rounded because the float product can fall just short of
    // a whole number, and a bare cast would then show one per cent too little. The reduced price
    // comes from TravelMgr::PayPrice, not from this percentage.
    if (off) {
        // One badge for every discount, with what is taken off written on it.
        m_lblDiscount->SetText("-" + std::to_string(static_cast<int>(std::round((1 - m_data->fDiscount) * 100))) + "%");
        m_lblDiscountPrice->SetText(std::to_string(TravelMgr::PayPrice(*m_data)));
    }
    const Ptr<StdItem> item = ItemMgr::i().GetStdItem(m_data->strItemId);
    // An item that the catalogue does not know hides its row, and the remaining fields are left
    // untouched.
    GetNode().SetActive(item != nullptr);
    if (!item) return;
    m_icon->SetTexture(EngineTools::GetResources<Texture>(GameTool::GetIcon(item->sId)));
    // Any currency other than gold gets the "gutou" picture.
    m_spMoneyType->SetSprite(m_data->currencyType != TravelConst::CURRENCY_TYPE_GOLD ? "gutou" : "coin");
    m_lblPrice->SetText(std::to_string(m_data->nPrice));
    m_lblSoldOut->SetText(LocalLang::SALED_OUT);
    m_objSoldOut->SetActive(!CanBuy());
}

void TravelShopUIWrapItemAttr::OnClickItem() {
    if (!CanBuy()) return;
    const Ptr<StdItem> item = ItemMgr::i().GetStdItem(m_data->strItemId);
    if (!item) return;
    TipMgr::i().Confirm(LocalLang::SURE_TO_BUY_ITEM(item->Name()), Callback(&TravelShopUIWrapItemAttr::Buy));
}

// Runs once the player has confirmed. The verdict covers what TravelMgr can tell at once: too few
// bones leads to an offer to open the pay page, too little gold to a plain notice, and other
// verdicts show nothing here. The purchase itself is reported through BuyCallBack.
void TravelShopUIWrapItemAttr::Buy() {
    if (!m_data) return;
    const TravelVerdict verdict =
        TravelMgr::i().BuyShopItem(m_shopId, *m_data, Callback(&TravelShopUIWrapItemAttr::BuyCallBack));
    if (verdict == TravelVerdict::PoorBones)
        return TipMgr::i().Confirm(LocalLang::POOR_BONE_TO_BUY, LocalLang::SHOP, [] { ShopUI::OpenPayPage(); });
    if (verdict == TravelVerdict::PoorGold) TravelNoticeUI::Note(LocalLang::POOR_GOLD);
}

void TravelShopUIWrapItemAttr::BuyCallBack(BaseDto& dto) {
    // A failed reply leaves the row unchanged, with no notice from here.
    if (!dto.IsSuccess()) return;
    // The item is looked up by the id in the reply, not taken from the row. If it is unknown, only
    // the notice is dropped; the mark and the sound still follow.
    if (const Ptr<StdItem> item = ItemMgr::i().GetStdItem(dto.GetRecd<std::string>(TravelConst::ITEM_ID))) {
        const bool power = item->Type() == ItemTypes::Consumables && item->Sub() == PowerSub;
        const std::string icon =
            power ? std::string(TravelConst::ICON_FILE_PATH) + "nengliang" : GameTool::GetIcon(item->sId);
        TravelNoticeUI::Note(LocalLang::MiniGames::FANFANLE_TIPS_SUCC + item->Name(), icon);
    }
    // Shows the mark directly, without another SetData. CanBuy does not look at this mark but at
    // the item's sold flag.
    m_objSoldOut->SetActive(true);
    AudioFactory::i()->PlaySound(AudioConst::PAY);
    Widget::Of(GetNode()).UpdateLayout();
}

}  // namespace tamsel
