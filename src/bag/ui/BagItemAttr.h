// The cells of the bag window and the rows of its sub-tabs.
#pragma once

#include "bag/ui/BagUI.h"
#include "ui/TsUIWrapContent.h"
#include "world/items/BagItem.h"

namespace tamsel {

/// One cell: an entry, an empty slot, or the cell that buys more slots.
class BagWrapItemData final : public TsWrapItemData {
public:
    BagWrapItemData() = default;
    explicit BagWrapItemData(Ptr<BagItem> entry) : item(std::move(entry)) {}

    Ptr<BagItem> item;
    bool isLast = false;  ///< The extension cell.
};

class BagItemAttr final : public TsWrapItemAttr {
public:
    /// The sub-type whose items are never sold from the bag.
    static constexpr int UNSALEABLE_SUB = 33;

    void Bind(Binder& bind) override;
    void SetData(const Ptr<TsWrapItemData>& data, int realIdx) override;
    void SetData(const Ptr<BagItem>& entry);

    const Ptr<BagItem>& Item() const { return mData; }
    bool IsExtension() const { return wrapData && wrapData->isLast; }
    /// Whether it lies past the tab's room, so that a tap asks for more.
    bool IsBeyondCapacity() const;
    bool IsSale() const { return isSale; }
    void SetIsSale(bool sale);
    void SetSelected(bool selected);
    void SetUsed(bool used);
    /// A garment that a dog other than the one being dressed wears.
    static bool IsWornByAnother(const BagItem& entry);
    int RealIdx() const { return realIdx; }

private:
    void OnDestroy() override { Unlisten(); }
    void Unlisten();
    void Fill(const BagItem& entry);
    void ShowEmpty();
    void OnClickItem();
    void OnPressFunc(bool pressed);

    Ptr<BagItem> mData;
    Ptr<BagWrapItemData> wrapData;
    int nCurrentTypeGridCount = 0;
    bool isSale = false;

    Ref<Node> selectedbg, tfUsed, sign, overSprite, addSprite, bagBg;
    Ref<ProgressBar> progress;
    Ref<Picture> goodsTexture;
    Ref<Label> itemNum;
};

/// A sub-tab of the bag.
class SubItemAttr final : public TsBaseUI {
public:
    void Bind(Binder& bind) override;
    /// Null hides the row.
    void SetData(const BagUISubInfo* info);
    /// Draws it as chosen if `info` is its own.
    void Select(const BagUISubInfo& info);
    const BagUISubInfo& Data() const { return mData; }

private:
    void OnClick();

    BagUISubInfo mData;
    Ref<Toggle> toggle;
};

}  // namespace tamsel
