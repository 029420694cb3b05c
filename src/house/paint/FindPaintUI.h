// The search window: the ways in which a piece of furniture can be searched, at what price, for how long and for how
// many coins.
#pragma once

#include <vector>

#include "ui/TsBaseUI.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"
#include "world/items/BagItem.h"

namespace tamsel {

/// One way of searching.
class FindAttr final : public TsBaseUI {
public:
    void Bind(Binder& bind) override;
    void SetData(const Ptr<BagItem>& item, const Ptr<PaintFindProp>& data);
    void OnClick();

    /// The time that a search takes, in hours and minutes.
    static std::string Duration(int minutes);

private:
    Ref<Label> findLevel, findCost, findHarvest;
    Ptr<PaintFindProp> mData;
    Ptr<BagItem> mItem;
    bool bIsClicked = false;
};

class FindPaintUI final : public TsWindow<FindPaintUI> {
public:
    static void OpenUI(Ptr<BagItem> item);
    void Bind(Binder& bind) override;
    void OnClickClose() { GC(); }

private:
    void Start() override;

    Ptr<BagItem> mItem;
    Ref<Label> txtName;
    std::vector<Ref<FindAttr>> rows;
};

}  // namespace tamsel
