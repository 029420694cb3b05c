/*
 * Fills the rows that combine souvenirs or lit colours into a prize, and sends the combination.
 * SetData draws a row from its recipe, a tap puts up a question, and a yes goes through the travel
 * manager, whose reply comes back to the row's CombineCallBack. Whether a row is ready is the
 * travel manager's and its journey's answer, so the drawing and the tap agree. A colour card also
 * starts by itself: GetColor lights its dot and, once the card can be combined, CombineSoon sends
 * the request after a delay, with bIsSending holding back taps meanwhile.
 */
#include "travel/ui/TravelCombineUI.h"

#include "common/CommonUtils.h"
#include "engine/widgets/Sprite.h"
#include "game/tool/Pictures.h"
#include "travel/TravelMgr.h"
#include "travel/ui/TravelNoticeUI.h"
#include "travel/ui/TravelUI.h"
#include "ui/WindowKit.h"
#include "world/items/BagMgr.h"
#include "world/items/ItemMgr.h"

namespace tamsel {
namespace {

// Seconds a card stays lit before it sends its own combination; bIsSending is set for as long.
constexpr float CombineDelay = 1;

// Callers test the result before use: without a prize there is no name to ask with or to announce.
Ptr<StdItem> Prototype(const std::string& itemId) {
    return ItemMgr::i().GetStdItem(itemId);
}

std::string Gained(const StdItem& item, int count) {
    return LocalLang::MiniGames::FANFANLE_TIPS_SUCC + TravelMgr::Times(item.Name(), count);
}

}  // namespace

REGISTER_COMPONENT(TravelCombineUIWrapItemAttr);
REGISTER_COMPONENT(TravelColorCombineUIWrapItemAttr);

// A souvenir set

void TravelCombineUIWrapItemAttr::Bind(Binder& bind) {
    BIND_FIELDS(bind, m_arrItem, m_arrItemTt, m_arrItemNumLbl, m_arrMaskSp, m_arrSouvenirItemBg, m_finalPropTt,
                m_rotateSrpite, m_MaskSp, m_finalBg, grid);
    BIND_HANDLERS(bind, OnClickItem);
}

// Data of another type leaves the recipe held before in place, and the row is drawn again from
// that one with the bag's present counts.
void TravelCombineUIWrapItemAttr::SetData(const Ptr<TsWrapItemData>& data, int index) {
    realIdx = index;
    if (const Ptr<TravelCombineItemData> recipe = data.As<TravelCombineItemData>()) m_Data = recipe;
    if (!m_Data) return;
    const int count = static_cast<int>(m_Data->itemLt.size());
    // The loop runs over the row's slots, not over the ingredients: with five slots and three
    // ingredients the last two slots are hidden. The other slot arrays are read at the same index,
    // so each needs an entry for every slot that a recipe fills.
    for (int slot = 0; slot < static_cast<int>(m_arrItem.size()); ++slot) {
        SetActive(m_arrItem[slot], slot < count);
        if (slot >= count) continue;
        const TravelCombineItemStd& ingredient = m_Data->itemLt[slot];
        const int owned = BagMgr::i().GetItemNumByItemId(ingredient.strItemId);
        const bool enough = owned >= ingredient.nNeedCount;
        // Owning 1 of 3 shows "1/3" with the mask on and the normal background; 3 of 3 takes the
        // mask off and changes the background.
        m_arrItemNumLbl[slot]->SetText(fmt::format("{}/{}", owned, ingredient.nNeedCount));
        GameTool::LoadAndSetIconTexure(ingredient.strItemId, m_arrItemTt[slot]);
        SetActive(m_arrMaskSp[slot], !enough);
        m_arrSouvenirItemBg[slot]->SetSprite(enough ? STR_GET_ICON_BG : STR_NORMAL_ICON_BG);
    }
    GameTool::LoadAndSetIconTexure(m_Data->strFinalPropId, m_finalPropTt);
    // Asked of the travel manager rather than gathered from the slots above, so the glow follows
    // the same test as the tap.
    const bool ready = CanCombine();
    SetActive(m_rotateSrpite, ready);
    SetActive(m_finalBg, !ready);
    SetActive(m_MaskSp, !ready);
    // Laid out last, once it is settled which slots are shown.
    grid->UpdateLayout();
}

bool TravelCombineUIWrapItemAttr::CanCombine() const {
    return m_Data && TravelMgr::i().CanCombineSet(*m_Data);
}

void TravelCombineUIWrapItemAttr::OnClickItem() {
    if (!CanCombine()) return;
    // The question names the prize, so a recipe whose prize has no item stops here, before
    // anything is asked.
    const Ptr<StdItem> result = Prototype(m_Data->strFinalPropId);
    if (!result) return;
    TipMgr::i().ConfirmWithNoTitle(LocalLang::IF_COMBINE(result->Name()),
                                   Callback(&TravelCombineUIWrapItemAttr::Combine));
}

void TravelCombineUIWrapItemAttr::Combine() {
    if (m_Data) TravelMgr::i().CombineSet(*m_Data, Callback(&TravelCombineUIWrapItemAttr::CombineCallBack));
}

void TravelCombineUIWrapItemAttr::CombineCallBack(BaseDto& dto) {
    // The ingredients went with the request, and the result came in its "bag_data".
    if (!dto.IsSuccess() || !m_Data) return;
    if (const Ptr<StdItem> result = Prototype(m_Data->strFinalPropId)) NoticeUI::INote(Gained(*result, m_Data->nNum));
    AudioFactory::i()->PlaySound("Audio/Sound/pay");
    // The entry window may have closed before the reply came. If it is open, FreshUI fills the
    // recipe list again, and the counts drop by what was spent.
    if (const Ref<TravelUI> entry = TravelUI::i()) entry->FreshUI();
}

// A colour card

std::string TravelColorCombineUIWrapItemAttr::GetColorSpName(int color, bool unlit) {
    return std::string(E_MAP_CHECK_COLOR_TYPE::Name(color)) + (unlit ? "_01" : "");
}

bool TravelColorCombineUIWrapItemAttr::bIsGot() const {
    return m_Data && TravelMgr::i().journey.IsCombined(m_Data->nId);
}

bool TravelColorCombineUIWrapItemAttr::CanBeCombine() const {
    return m_Data && TravelMgr::i().journey.CanCombineCard(*m_Data);
}

void TravelColorCombineUIWrapItemAttr::Bind(Binder& bind) {
    BIND_FIELDS(bind, m_arrColorSp, m_rotateSp, m_iconBg, m_maskSp, m_icon, grid);
    BIND_HANDLERS(bind, OnClickItem);
}

void TravelColorCombineUIWrapItemAttr::SetData(const Ptr<TsWrapItemData>& data, int index) {
    realIdx = index;
    if (const Ptr<TravelCombineItemData> recipe = data.As<TravelCombineItemData>()) m_Data = recipe;
    if (!m_Data) return;
    // The row may have held another card before. A dot left over from it would be lit by GetColor
    // for a colour that it no longer stands for.
    colorTransDict.clear();
    const auto& lit = TravelMgr::i().journey.LitColors();
    for (int slot = 0; slot < static_cast<int>(m_arrColorSp.size()); ++slot) {
        const bool used = slot < static_cast<int>(m_Data->itemLt.size());
        SetActive(m_arrColorSp[slot], used);
        if (!used) continue;
        // A card's recipe keeps the colour's number as text in strItemId, so it is parsed here,
        // not looked up in the bag.
        const int color = CommonUtils::ParseInt(m_Data->itemLt[slot].strItemId);
        const auto count = lit.find(color);
        // A colour counts as unlit both when the journey has no entry for it and when its count is
        // below 1.
        m_arrColorSp[slot]->SetSprite(GetColorSpName(color, count == lit.end() || count->second < 1));
        colorTransDict[color] = m_arrColorSp[slot];
    }
    if (const Ptr<StdItem> result = Prototype(m_Data->strFinalPropId))
        GameTool::LoadAndSetIconTexure(result->sId, m_icon);
    grid->UpdateLayout();
    FreshCombinable();
}

void TravelColorCombineUIWrapItemAttr::FreshCombinable() {
    // A card glows only while a tap would combine it: once combined on this board it shows its colours lit, still.
    const bool full = m_Data && TravelMgr::i().journey.AllLit(*m_Data);
    // With a colour missing, the background and the mask show; with all lit and the card not yet
    // combined, only the glow; with all lit and the card combined, none of the three.
    SetActive(m_iconBg, !full);
    SetActive(m_maskSp, !full);
    SetActive(m_rotateSp, full && !bIsGot());
}

// The argument only picks the dot. Whether the card is full is read from the journey, which must
// have counted the colour before this call. A colour that the card lacks changes no dot, but the
// test for combining still runs.
void TravelColorCombineUIWrapItemAttr::GetColor(int color) {
    if (const auto dot = colorTransDict.find(color); dot != colorTransDict.end()) {
        dot->second->SetSprite(GetColorSpName(color, false));
        FreshCombinable();
    }
    // One combination at a time: each further colour lit while it waits or is on its way adds none.
    if (CanBeCombine() && !bIsSending) {
        bIsSending = true;
        StartRoutine(CombineSoon());
    }
}

Routine TravelColorCombineUIWrapItemAttr::CombineSoon() {
    co_await Seconds(CombineDelay);
    // Cleared before Combine, which returns at once while the flag is set; the other way round the
    // card would never send.
    bIsSending = false;
    Combine();
}

void TravelColorCombineUIWrapItemAttr::SetShowColor(bool shown) {
    SetActive(grid, shown);
}

void TravelColorCombineUIWrapItemAttr::OnClickItem() {
    // While the delay runs a tap is dropped, since the card is about to combine without being
    // asked.
    if (!CanBeCombine() || bIsSending || !m_Data) return;
    const Ptr<StdItem> result = Prototype(m_Data->strFinalPropId);
    if (!result) return;
    TipMgr::i().ConfirmWithNoTitle(LocalLang::IF_COMBINE(result->Name()),
                                   Callback(&TravelColorCombineUIWrapItemAttr::Combine));
}

void TravelColorCombineUIWrapItemAttr::Combine() {
    // Both ways in, the delay and the player's yes, leave time for things to change, so the state
    // is tested again. A yes given during the delay is dropped here, and the delayed call sends
    // instead.
    if (bIsSending || !CanBeCombine()) return;
    TravelMgr::i().CombineCard(*m_Data, Callback(&TravelColorCombineUIWrapItemAttr::CombineCallBack));
}

void TravelColorCombineUIWrapItemAttr::CombineCallBack(BaseDto& dto) {
    // The journey counts the card combined from the reply, and the board's panel fills its cards again as it hears it.
    if (!dto.IsSuccess() || !m_Data) return;
    // Unlike a souvenir set's message, this one joins the board's notice queue, with the prize's
    // icon, and waits behind earlier entries.
    if (const Ptr<StdItem> result = Prototype(m_Data->strFinalPropId))
        TravelNoticeUI::Note(Gained(*result, m_Data->nNum), "icon/" + m_Data->strFinalPropId);
    AudioFactory::i()->PlaySound("Audio/Sound/pay");
}

}  // namespace tamsel
