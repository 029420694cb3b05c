// The shop of a shop check: the first shop of the journey that is left, its goods at their prices, some at a
// discount, each for sale once. Closing it ends the check's event and the shop for the journey.
#pragma once

#include <vector>

#include "travel/TravelData.h"
#include "ui/TsUIWrapContent.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class BaseDto;

class TravelShopUIWrapItemAttr final : public TsWrapItemAttr {
public:
    void Bind(Binder& bind) override;
    void SetData(const Ptr<TsWrapItemData>& data, int realIdx) override { SetData(data, realIdx, m_shopId); }
    /// `nIndex` is the shop's id.
    void SetData(const Ptr<TsWrapItemData>& data, int realIdx, int nIndex);
    void OnClickItem();
    bool CanBuy() const { return m_data && !m_data->sold; }

    Ref<Picture> m_icon;
    Ref<Sprite> m_spDiscount, m_spMoneyType, m_spRedLine;
    Ref<Label> m_lblPrice, m_lblDiscountPrice, m_lblSoldOut, m_lblDiscount;
    Ref<Node> m_objSoldOut;

private:
    void Buy();
    void BuyCallBack(BaseDto& dto);

    int m_shopId = 0;
    Ptr<TravelShopItem> m_data;
};

class TravelShopUI final : public TsWindow<TravelShopUI> {
public:
    static void OpenUI() { AddUI(); }
    void Bind(Binder& bind) override;
    void OnCloseBtn();
    int ShopId() const { return m_shopId; }

    Ref<Label> m_lblTitle;
    Ref<Picture> m_topLeftTt, m_centerLeftTt, m_centerRightTt, m_bottomBgTt, m_pointTt;
    Ref<Node> grid;
    std::vector<Ref<TravelShopUIWrapItemAttr>> m_arrShopWrapItem;

private:
    void Start() override;
    void Fill();
    void Decorate();

    int m_shopId = 0;
};

}  // namespace tamsel
