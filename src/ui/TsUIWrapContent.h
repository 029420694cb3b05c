// A scrolling list of any length, shown with a few rows that move from one end to the other. See docs/windows.md.
#pragma once

#include <optional>
#include <vector>

#include "client/WrapItemData.h"
#include "ui/TsBaseUI.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

/// The base of a row.
class TsWrapItemAttr : public TsBaseUI {
public:
    /// The row has shown another element before, so it sets everything anew.
    virtual void SetData(const Ptr<TsWrapItemData>& /*data*/, int /*realIdx*/) {}

    /// The index of the element that it shows, or -1.
    int realIdx = -1;
};

/// Its parent is the scroll view and its children are the rows. Element r is shown by row r mod the number of rows.
class TsUIWrapContent final : public TsBaseUI {
public:
    using List = std::vector<Ptr<TsWrapItemData>>;
    using EndFreshDelegate = std::function<void()>;

    void Bind(Binder& bind) override;

    const List& ItemList() const { return dataList; }
    /// Shows a copy of the list from its start. It holds `Ptr`s to any class derived from TsWrapItemData.
    template <class Elements = List>
    void SetItemList(const Elements& list) {
        dataList = List(list.begin(), list.end());
        LogCount();
        ResetPostion();
    }
    /// The same, but the view stays where it is, as after loading more.
    template <class Elements = List>
    void SetItemListLast(const Elements& list) {
        dataList = List(list.begin(), list.end());
        LogCount();
        Rebind(Offset());
    }

    /// Binds all rows again and goes to the start.
    void ResetPostion() { Rebind(0); }
    /// Binds all rows again and puts an element first, as far as the list's end allows.
    void MoveRelative(int count) { Rebind(static_cast<float>(count) * itemSize); }
    /// Jumps one element back or on, and round at both ends.
    void MovePage(bool bIsLeft);
    /// Glides by as many elements as the view holds.
    void MoveOnePageRelative(bool bIsLeft);
    /// The same, except that it is ignored while the last such move is still going on.
    void MoveOnePage(bool bIsLeft);
    void ResetALLChildrenStatus();

    /// The first element that is bound to a row.
    int NowIdx() const { return nowIdx; }
    /// How many rows it takes to fill the view.
    int ViewCnt() const;
    const std::vector<Ref<TsWrapItemAttr>>& Rows() const { return mChildren; }
    Ref<ScrollView> GetScrollView() const;

    int CallBackOffset() const { return callBackOffset; }
    void SetCallBackOffset(int offset) { callBackOffset = offset < 1 ? DefaultPull : offset; }

    /// Run when a drag that has gone past the head, or the end, is let go.
    EndFreshDelegate gotoHeadFreshDelegate, gotoEndFreshDelegate;
    /// The least time between two such calls.
    int updFirstSeconds = 30, updLastSeconds = 5;
    /// From one row to the next.
    int itemSize = 100;

private:
    static constexpr int DefaultPull = 100;

    /// One end of the list, where a pull asks for more.
    struct End {
        bool isDue = false;
        std::optional<double> lastCall;

        void Release(EndFreshDelegate call, int interval);
    };

    void Awake() override { SetUp(); }
    void LogCount() const;
    bool SetUp();
    void AddMissingRows();
    void Rebind(float offset);
    void OnMove();
    void FreshMoveItemPos();
    void OnDragFinished();
    float Offset() const;
    int Count() const { return static_cast<int>(dataList.size()); }

    List dataList;
    std::vector<Ref<TsWrapItemAttr>> mChildren;
    Ref<ScrollView> mScroll;
    int nowIdx = 0;
    int callBackOffset = DefaultPull;
    End head, end;
    std::optional<float> pageTarget;
};

}  // namespace tamsel
