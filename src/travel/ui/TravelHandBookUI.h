// The travel handbook: by country, every souvenir and good the journeys can bring, and how many of each the player
// owns; a tap on one tells what it is.
#pragma once

#include <array>
#include <vector>

#include "common/Engine.h"
#include "ui/TsUIWrapContent.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class StdItem;
class TravelCombineItemData;
class TravelCountryData;
class TravelGoodsItem;
class TravelHandBookitemAttr;

/// A row of the handbook: two goods, one above the other.
class TravelHandBookWrapItemData final : public TsWrapItemData {
public:
    explicit TravelHandBookWrapItemData(std::vector<Ptr<TravelGoodsItem>> goods) : mBagItems(std::move(goods)) {}

    std::vector<Ptr<TravelGoodsItem>> mBagItems;
};

class TravelHandBookUI final : public TsWindow<TravelHandBookUI> {
public:
    static constexpr int MAX_SHOP_ITEM_PER_ROW = 2;
    static void OpenUI();
    /// The goods cut into rows of two.
    static std::vector<Ptr<TsWrapItemData>> RowsOf(const std::vector<Ptr<TravelGoodsItem>>& goods);

    void Bind(Binder& bind) override;
    void SelectType(int mapId);
    void FreshCombineAttr(const Ptr<TravelCombineItemData>& recipe, const Ptr<StdItem>& item);
    /// A cell was tapped: it is the one selected now.
    void Selected(TravelHandBookitemAttr& cell);
    void OnClickClose();
    /// The country shown; Egypt whenever it opens.
    int CurrentType() const { return nCurrentType; }

private:
    void Start() override;

    int nCurrentType = 1;

    Ref<Label> m_lblTitle, m_lblDes;
    Ref<TsUIWrapContent> m_CountryContent, m_SouvenirContent;
    Ref<TravelHandBookitemAttr> currentSelAttr;
};

/// A country's tab.
class TravelHandBookTypeUIWrapAttr final : public TsWrapItemAttr {
public:
    void Bind(Binder& bind) override;
    void SetData(const Ptr<TsWrapItemData>& data, int realIdx) override;
    void Select(bool selected);
    void OnClickBtn();

    const Ptr<TravelCountryData>& Data() const { return m_data; }

private:
    Ref<Label> lbl_name;
    Ref<Node> m_Bg;
    Ptr<TravelCountryData> m_data;
};

/// One good: its icon and how many the player owns, or a mask while it owns none.
class TravelHandBookitemAttr final : public TsBaseUI {
public:
    void Bind(Binder& bind) override;
    void SetData(const Ptr<TravelGoodsItem>& goods);
    void OnClickItem();
    void Select();
    void UnSelect();

private:
    Ref<Label> m_lblNum;
    Ref<Node> m_spMask, m_Bg, m_normBg, m_selSp;
    Ref<Picture> m_Icon;
    Ptr<TravelGoodsItem> m_data;
};

/// A row of two cells.
class TravelHandBookUIWrapItemAttr final : public TsWrapItemAttr {
public:
    void Bind(Binder& bind) override;
    void SetData(const Ptr<TsWrapItemData>& data, int realIdx) override;

private:
    Ptr<TravelHandBookWrapItemData> m_data;
    std::vector<Ref<TravelHandBookitemAttr>> handBookItems;
};

}  // namespace tamsel
