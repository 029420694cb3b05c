/*
 * Fills the search window and sends the chosen search. OpenUI hands the piece to the window, Start
 * deals its search options out to the rows, and a click on a row asks PaintMgr to start that
 * search. A row locks itself while its request is under way.
 */
#include "house/paint/FindPaintUI.h"

#include "common/DebugTool.h"
#include "house/paint/FindMarkers.h"
#include "house/paint/PaintMgr.h"
#include "ui/WindowKit.h"
#include "world/user/UserMgr.h"

namespace tamsel {

REGISTER_COMPONENT(FindAttr);
REGISTER_COMPONENT(FindPaintUI);

// A row.

void FindAttr::Bind(Binder& bind) {
    BIND_FIELDS(bind, findLevel, findCost, findHarvest);
    BIND_HANDLERS(bind, OnClick);
}

std::string FindAttr::Duration(int minutes) {
    // 45 gives minutes alone, 120 gives 2 hours with no minutes part, and 90 gives 1 hour and 30
    // minutes.
    if (minutes <= 59) return fmt::format("{}{}", minutes, LocalLang::MINITE());
    std::string text = fmt::format("{}{}", minutes / 60, LocalLang::HOUR());
    if (minutes % 60 > 0) text += fmt::format("{}{}", minutes % 60, LocalLang::MINITE());
    return text;
}

void FindAttr::SetData(const Ptr<BagItem>& item, const Ptr<PaintFindProp>& data) {
    mItem = item;
    mData = data;
    // A row without an option is hidden, and its empty mData also makes OnClick do nothing.
    GetNode().SetActive(data != nullptr);
    if (!data) return;
    findLevel->SetText(LocalLang::FIND_LEVEL(data->level));
    findCost->SetText(
        fmt::format("{} {}, {}", CommonUtils::MoneyText(data->cost), LocalLang::GOLD(), Duration(data->minutes)));
    findHarvest->SetText(fmt::format("{} {}", CommonUtils::MoneyText(data->harvest), LocalLang::GOLD()));
    bIsClicked = false;
}

void FindAttr::OnClick() {
    if (bIsClicked || !mData || !mItem) return;
    using Verdict = PaintMgr::FindVerdict;
    // Locked before the call, so a second click cannot send the search twice. It stays locked
    // after Sent until a refusal comes in; the other verdicts unlock it below.
    bIsClicked = true;
    // A refusal lets the row be chosen again.
    const Verdict verdict = PaintMgr::i().Find(mItem, *mData, [row = Ref<FindAttr>(this)] {
        if (row) row->bIsClicked = false;
    });
    if (verdict == Verdict::Sent) return;
    bIsClicked = false;
    if (verdict == Verdict::NoPower) AlertPowerShortage();
    if (verdict == Verdict::PoorGold) TipMgr::i().Alert(LocalLang::POOR_GOLD);
}

// The window.

void PaintMgr::CloseFindWindow() {
    FindPaintUI::RemoveUI();
}

void FindPaintUI::OpenUI(Ptr<BagItem> item) {
    // The piece is set after AddUI returns, and Start relies on finding it there.
    if (const auto ui = AddUI()) ui->mItem = std::move(item);
}

void FindPaintUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, txtName, rows);
    BIND_HANDLERS(bind, OnClickClose);
}

void FindPaintUI::Start() {
    if (!mItem) return DebugTool::LogError("[FindPaintUI.Start] no furniture to search");
    txtName->SetText(mItem->Std()->Name());
    const auto& options = mItem->Std()->paintFindLevel;
    // Rows beyond the last option get null and hide; options beyond the last row are not shown,
    // merely logged.
    for (size_t i = 0; i < rows.size(); ++i) rows[i]->SetData(mItem, i < options.size() ? options[i] : nullptr);
    if (options.size() > rows.size())
        DebugTool::LogError("[FindPaintUI.Start] {} ways, {} rows", options.size(), rows.size());
}

}  // namespace tamsel
