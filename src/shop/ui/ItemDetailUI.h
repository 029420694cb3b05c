// Asks how many of a good to buy, with its picture, description and price, before the purchase.
#pragma once

#include <functional>

#include "shop/ShopItem.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class ItemDetailUI final : public TsWindow<ItemDetailUI, UILayerDef::TopLayer> {
public:
    using OkCall = std::function<void(int)>;

    void Bind(Binder& bind) override;
    void SetItemDetailPanelInfo(const Ptr<BaseItem>& item, OkCall okCallBack);
    void GC() override;

private:
    void AddBuyCount();
    void ReduceBuyCount();
    void OnClickOk();
    void OnClickCancle() { GC(); }
    void GotoShopBone();
    void ShowPrices();
    void ShowButton();
    void ShowCount();
    bool HasCount() const;

    Ptr<ShopItem> itemData;
    // Gets the chosen count when OnClickOk goes ahead with the purchase; when it is empty the
    // window just closes.
    OkCall On_Confirm_Btn;
    // Set by ShowButton when it has a reason to show; OnClickOk then opens the pay page and does
    // not run the call-back.
    bool payInstead = false;
    // Stays at 1 or more; while IsCanBuy is false the label shows 0 but this keeps its value.
    int nCurrentBuyCount = 1;
    bool IsCanBuy = true;
    bool IsBuyPet = false;

    Ref<Picture> icon;
    Ref<Sprite> sprite_money, vipLv;
    Ref<Node> bone_doubleSp, VipTrans, spriteDiscountLine, goLeftArrow, goRightArrow;
    Ref<Label> label_ItemName, label_ItemDes, label_BuyCount, label_PrePrice, label_VipPrice, noticeLabel;
    Ref<Button> btnConfirm;
};

}  // namespace tamsel
