/*
 * Shows one country's goods at a time and marks the one tapped. Start and the country tabs go
 * through SelectType, which refills the goods in rows of two, drops the old selection and marks
 * the tab. A tapped cell calls back into the open window, which shows the good's description and
 * moves the mark from the earlier cell to the new one. Tabs and cells find the window through
 * TravelHandBookUI::i() and test it first.
 */
#include "travel/ui/TravelHandBookUI.h"

#include "game/tool/Pictures.h"
#include "travel/TravelMgr.h"
#include "ui/WindowKit.h"
#include "world/items/BagMgr.h"
#include "world/items/ItemMgr.h"
#include "world/items/StdItem.h"

namespace tamsel {
namespace {

// Channels are written on the 0 to 255 scale and brought to 0 to 1. The divisor has to be a float:
// 109 / 255 in integers would be 0.
constexpr Color TabColor{109 / 255.0f, 54 / 255.0f, 15 / 255.0f, 1},
    SelectedTabColor{218 / 255.0f, 122 / 255.0f, 55 / 255.0f, 1};
constexpr float SelectedTabScale = 1.2f;

}  // namespace

REGISTER_COMPONENT(TravelHandBookUI);
REGISTER_COMPONENT(TravelHandBookTypeUIWrapAttr);
REGISTER_COMPONENT(TravelHandBookitemAttr);
REGISTER_COMPONENT(TravelHandBookUIWrapItemAttr);

void TravelHandBookUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, m_lblTitle, m_lblDes, m_CountryContent, m_SouvenirContent);
    BIND_HANDLERS(bind, OnClickClose);
}

void TravelHandBookUI::OpenUI() {
    AddUI();
}

// Five goods make three rows: goods 0 and 1, goods 2 and 3, then good 4 alone. An empty list makes
// no rows.
std::vector<Ptr<TsWrapItemData>> TravelHandBookUI::RowsOf(const std::vector<Ptr<TravelGoodsItem>>& goods) {
    std::vector<Ptr<TsWrapItemData>> rows;
    for (std::size_t first = 0; first < goods.size(); first += MAX_SHOP_ITEM_PER_ROW) {
        // The bound matters for an odd count: with five goods the last row starts at 4 and must
        // end at 5, not at 6.
        const auto end =
            goods.begin() + static_cast<std::ptrdiff_t>(std::min(first + MAX_SHOP_ITEM_PER_ROW, goods.size()));
        rows.push_back(
            New<TravelHandBookWrapItemData>(std::vector(goods.begin() + static_cast<std::ptrdiff_t>(first), end)));
    }
    return rows;
}

void TravelHandBookUI::Start() {
    SetActive(m_lblDes, false);
    m_lblTitle->SetText(LocalLang::HAND_BOOK);
    // The tabs are filled before SelectType, which walks their rows to mark the chosen one.
    m_CountryContent->SetItemList(TravelMgr::i().GetCountryWrapDataLt());
    SelectType(1);
}

void TravelHandBookUI::SelectType(int mapId) {
    nCurrentType = mapId;
    // Forgotten without UnSelect, because each cell takes off its own mark when SetData fills it
    // with the new country's goods.
    currentSelAttr = nullptr;
    m_SouvenirContent->SetItemList(RowsOf(TravelMgr::i().GetTravelHandBookItemDataLtByType(mapId)));
    SetActive(m_lblDes, false);
    for (const Ref<TsWrapItemAttr>& row : m_CountryContent->Rows()) {
        const auto tab = row.As<TravelHandBookTypeUIWrapAttr>();
        // The walk ends at the first row without a country, so it relies on filled rows standing
        // ahead of unfilled ones.
        if (!tab || !tab->Data()) break;
        tab->Select(tab->Data()->nMapId == mapId);
    }
}

// Only the item counts here: none hides the description, otherwise it reads as the name, a colon
// and the item's text.
void TravelHandBookUI::FreshCombineAttr(const Ptr<TravelCombineItemData>& /*recipe*/, const Ptr<StdItem>& item) {
    SetActive(m_lblDes, item != nullptr);
    if (item) m_lblDes->SetText(item->Name() + ":" + item->Des());
}

void TravelHandBookUI::Selected(TravelHandBookitemAttr& cell) {
    // The old mark goes before the new one is set. A second tap on the same cell would otherwise
    // leave it unmarked.
    if (currentSelAttr) currentSelAttr->UnSelect();
    currentSelAttr = &cell;
    cell.Select();
}

void TravelHandBookUI::OnClickClose() {
    // The close button sounds itself.
    RemoveUI();
}

// A country's tab

void TravelHandBookTypeUIWrapAttr::Bind(Binder& bind) {
    BIND_FIELDS(bind, lbl_name, m_Bg);
    BIND_HANDLERS(bind, OnClickBtn);
}

void TravelHandBookTypeUIWrapAttr::SetData(const Ptr<TsWrapItemData>& data, int index) {
    realIdx = index;
    const Ptr<TravelCountryData> country = data.As<TravelCountryData>();
    if (!country) return;
    m_data = country;
    lbl_name->SetText(country->strName);
    const Ref<TravelHandBookUI> book = TravelHandBookUI::i();
    // A tab filled after the choice was made has to mark itself. Without a window it falls back to
    // 1, the value that nCurrentType starts with.
    Select(country->nMapId == (book ? book->CurrentType() : 1));
}

void TravelHandBookTypeUIWrapAttr::Select(bool selected) {
    lbl_name->SetColor(selected ? SelectedTabColor : TabColor);
    const float scale = selected ? SelectedTabScale : 1;
    GetNode().SetLocalScale(Vec3(scale, scale, 1));
    SetActive(m_Bg, selected);
}

void TravelHandBookTypeUIWrapAttr::OnClickBtn() {
    if (const Ref<TravelHandBookUI> book = TravelHandBookUI::i(); book && m_data) book->SelectType(m_data->nMapId);
}

// A good

void TravelHandBookitemAttr::Bind(Binder& bind) {
    BIND_FIELDS(bind, m_lblNum, m_spMask, m_Bg, m_normBg, m_selSp, m_Icon);
    BIND_HANDLERS(bind, OnClickItem);
}

void TravelHandBookitemAttr::SetData(const Ptr<TravelGoodsItem>& goods) {
    m_data = goods;
    // A refilled cell may still carry the mark of the good it showed before, so the mark goes
    // first, even when the cell is about to be hidden.
    UnSelect();
    GetNode().SetActive(goods != nullptr);
    if (!goods) return;
    const int owned = BagMgr::i().GetItemNumByItemId(goods->strId());
    // Owning none shows the mask and the plain background; owning 3 shows the number "3" and the
    // other background instead.
    SetActive(m_spMask, owned < 1);
    SetActive(m_normBg, owned < 1);
    SetActive(m_lblNum, owned >= 1);
    SetActive(m_Bg, owned >= 1);
    m_lblNum->SetText(std::to_string(owned));
    // The item found is kept in the goods entry, so a later fill or a tap need not look it up
    // again.
    if (goods->item || (goods->item = ItemMgr::i().GetStdItem(goods->strId())))
        GameTool::LoadAndSetIconTexure(goods->strId(), m_Icon);
}

void TravelHandBookitemAttr::OnClickItem() {
    const Ref<TravelHandBookUI> book = TravelHandBookUI::i();
    if (!book || !m_data) return;
    // The lookup covers a good whose item was not found when the cell was filled. If there is
    // still none, the description is hidden, yet the cell is marked as selected.
    book->FreshCombineAttr(nullptr, m_data->item ? m_data->item : ItemMgr::i().GetStdItem(m_data->strId()));
    book->Selected(*this);
}

void TravelHandBookitemAttr::Select() {
    SetActive(m_selSp, true);
}

void TravelHandBookitemAttr::UnSelect() {
    SetActive(m_selSp, false);
}

// A row of two

void TravelHandBookUIWrapItemAttr::Bind(Binder& bind) {
    BIND_FIELDS(bind, handBookItems);
}

void TravelHandBookUIWrapItemAttr::SetData(const Ptr<TsWrapItemData>& data, int index) {
    realIdx = index;
    if (const Ptr<TravelHandBookWrapItemData> row = data.As<TravelHandBookWrapItemData>()) m_data = row;
    if (!m_data) return;
    // Every cell is filled, also those past the row's goods: these get null and hide themselves,
    // as the second cell does in the last row of five goods.
    for (std::size_t cell = 0; cell < handBookItems.size(); ++cell)
        handBookItems[cell]->SetData(cell < m_data->mBagItems.size() ? m_data->mBagItems[cell] : nullptr);
}

}  // namespace tamsel
