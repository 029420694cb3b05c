// A cell of the shop: one good with its price and marks, and the purchase that a tap on it leads to.
#pragma once

#include "shop/ShopItem.h"
#include "ui/TsBaseUI.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class GoodsItemAttr final : public TsBaseUI {
public:
    /// The sprite of the coin, bone or ticket that a price is paid in.
    static std::string CurrencySprite(CurrencyType currency);

    void Bind(Binder& bind) override;
    /// Null hides the cell.
    void SetData(const Ptr<ShopItem>& data);
    /// The marks and the price again, after a purchase or once the stock is known.
    void FreshLeftCount();

private:
    void OnClick();
    static void Buy(const Ptr<ShopItem>& item, int count, Ref<GoodsItemAttr> card);
    /// What a reply shows: the bag and the card again after goods, a notice after a dog.
    static void BuyItemCallBack(Ref<GoodsItemAttr> card);
    static void BuyPetCallBack(const BaseDto& reply);
    void ShowMarks();

    Ptr<ShopItem> mData;
    Ref<Picture> icon;
    Ref<Node> overdueFlag, saleOutFlag, timeLimitFlag, countLimitFlag, newAddFlag, downShelfFlag, vipMask, doubleBoneSp;
    Ref<Label> leftLable, lblName;
    Ref<Button> priceButton;
};

}  // namespace tamsel
