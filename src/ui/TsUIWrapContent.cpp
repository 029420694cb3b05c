/*
 * A long list is shown by a few rows, which are reused for the elements that come into view. New
 * data goes through Rebind, which adds the rows needed, marks them as unbound, sets the content
 * length and offset, and binds them; after that a scroll binds just the rows whose element has
 * changed. During a drag a pull past an end is noted, and letting go runs that end's delegate,
 * unless the last call was too recent. All this waits for SetUp, which needs a scroll view on the
 * parent.
 */
#include "ui/TsUIWrapContent.h"

#include "common/DebugTool.h"
#include "common/audio/AudioConst.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/ScrollView.h"
#include "ui/UISound.h"

namespace tamsel {
namespace {

/// One before the view, and one for when the first and the last are both partly in it.
constexpr int SpareRows = 2;
/// A page move counts as over this near to its target.
constexpr float PageTolerance = 5;

}  // namespace

REGISTER_COMPONENT(TsUIWrapContent);
REGISTER_COMPONENT(TsWrapItemAttr);

void TsUIWrapContent::Bind(Binder& bind) {
    BIND_PROPERTIES(bind, itemSize, callBackOffset, updFirstSeconds, updLastSeconds);
}

Ref<ScrollView> TsUIWrapContent::GetScrollView() const {
    const Ref<Node> parent = GetNode().Parent();
    return parent ? parent->GetComponent<ScrollView>() : nullptr;
}

// A list on a hidden page is given its data before it has had its Awake, so both lead here.
bool TsUIWrapContent::SetUp() {
    // mScroll doubles as the mark that this has run. Without an itemSize or a scroll view it stays
    // null, so a later call tries again.
    if (mScroll) return true;
    if (itemSize <= 0 || !(mScroll = GetScrollView())) return false;

    for (const auto& child : GetNode().ChildSpan())
        if (const Ref<TsWrapItemAttr> row = child->GetComponent<TsWrapItemAttr>()) mChildren.push_back(row);
    ResetALLChildrenStatus();

    // This node is the first cell. The rows take its size, and stand at multiples of it.
    Widget& cell = Widget::Of(GetNode());
    cell.SetWidth(mScroll->IsHorizontal() ? Length(itemSize) : Length::Fill());
    cell.SetHeight(mScroll->IsHorizontal() ? Length::Fill() : Length(itemSize));

    mScroll->onScroll.Add(this, &TsUIWrapContent::OnMove);
    mScroll->onDragFinished.Add(this, &TsUIWrapContent::OnDragFinished);
    return true;
}

void TsUIWrapContent::LogCount() const {
    DebugTool::Log("[TsUIWrapContent.ItemList] : dataList.Count  {}", Count());
}

int TsUIWrapContent::ViewCnt() const {
    const Ref<ScrollView> view = GetScrollView();
    return view && itemSize > 0 ? CeilToInt(view->ViewLength() / itemSize) : 0;
}

float TsUIWrapContent::Offset() const {
    return mScroll ? mScroll->Offset() : 0;
}

void TsUIWrapContent::AddMissingRows() {
    // 50 elements and a view of 5 rows need 7; with 3 elements, 3 are enough. There must be a row
    // in the layout to clone.
    const int needed = std::min(Count(), ViewCnt() + SpareRows);
    while (!mChildren.empty() && std::ssize(mChildren) < needed)
        mChildren.push_back(mChildren.front()->GetNode().Clone(GetNode())->GetComponent<TsWrapItemAttr>());
}

void TsUIWrapContent::ResetALLChildrenStatus() {
    for (const Ref<TsWrapItemAttr>& row : mChildren) {
        row->realIdx = -1;
        SetActive(row, false);
    }
}

void TsUIWrapContent::Rebind(float offset) {
    if (!SetUp()) return;
    AddMissingRows();
    for (int i = 0; i < std::ssize(mChildren); ++i) {
        // Forgetting the element makes FreshMoveItemPos call SetData even where the index is the
        // same but the data is new.
        mChildren[i]->realIdx = -1;
        SetActive(mChildren[i], i < Count());
    }
    mScroll->SetContentLength(static_cast<float>(Count()) * itemSize);
    mScroll->dragWhenFits = Count() >= ViewCnt();
    mScroll->SetOffset(Clamp(offset, 0, mScroll->Range()));
    FreshMoveItemPos();
}

void TsUIWrapContent::OnMove() {
    FreshMoveItemPos();
    if (!mScroll->IsDragging()) return;
    // With 20 elements of size 100, 5 in view and a callBackOffset of 100, the end is due from
    // 1600 and the head below -100. The mark stays if the finger slides back before letting go.
    const int endPull = callBackOffset + std::max(0, Count() - ViewCnt()) * itemSize;
    if (Offset() < -callBackOffset || Offset() >= endPull) {
        head.isDue = Offset() < 0;
        end.isDue = !head.isDue;
    }
}

void TsUIWrapContent::FreshMoveItemPos() {
    const int rows = std::ssize(mChildren);
    // At offset 730 with 20 elements of size 100 and 7 rows this gives 6, so elements 6 to 12 are
    // bound. At 830 it is 7, and element 13 takes row 13 % 7 = 6, the one that element 6 has left;
    // the other six rows are skipped below.
    nowIdx = Clamp(FloorToInt(Offset() / itemSize) - 1, 0, std::max(0, Count() - rows));
    const Vec3 pitch = mScroll->IsHorizontal() ? Vec3(itemSize, 0, 0) : Vec3(0, -itemSize, 0);

    for (int index = nowIdx; index < std::min(Count(), nowIdx + rows); ++index) {
        TsWrapItemAttr& row = *mChildren[index % rows];
        if (std::exchange(row.realIdx, index) == index) continue;
        row.GetNode().SetActive(true);
        row.GetNode().SetLocalPosition(pitch * static_cast<float>(index));
        // A copy, because a reference into dataList would dangle if SetData gave this list new
        // data.
        const Ptr<TsWrapItemData> data = dataList[index];
        row.Guard([&] { row.SetData(data, index); });
    }
}

void TsUIWrapContent::OnDragFinished() {
    head.Release(gotoHeadFreshDelegate, updFirstSeconds);
    end.Release(gotoEndFreshDelegate, updLastSeconds);
}

void TsUIWrapContent::End::Release(EndFreshDelegate call, int interval) {
    // The mark is cleared even if the interval has not passed, so an early pull is dropped, not
    // put off.
    if (!std::exchange(isDue, false) || (lastCall && Time::Real() - *lastCall < interval)) return;
    lastCall = Time::Real();
    if (call) call();
    UISound::Play(AudioConst::FRESH_PAGE);
}

void TsUIWrapContent::MovePage(bool bIsLeft) {
    if (!SetUp() || dataList.empty()) return;
    const int current = Clamp(RoundToInt(Offset() / itemSize), 0, Count() - 1);
    // Going on by Count() - 1 is one step back: from 0 of 10 elements, (0 + 9) % 10 = 9, with no
    // negative remainder.
    MoveRelative((current + (bIsLeft ? Count() - 1 : 1)) % Count());
}

void TsUIWrapContent::MoveOnePageRelative(bool bIsLeft) {
    if (SetUp()) mScroll->ScrollBy((bIsLeft ? -1.f : 1.f) * ViewCnt() * itemSize);
}

void TsUIWrapContent::MoveOnePage(bool bIsLeft) {
    // pageTarget keeps its value after the glide, so IsMoving has to be asked too.
    if (!SetUp() || (pageTarget && mScroll->IsMoving() && std::abs(*pageTarget - Offset()) > PageTolerance)) return;
    const int first = RoundToInt(Offset() / itemSize) + (bIsLeft ? -ViewCnt() : ViewCnt());
    pageTarget = Clamp(static_cast<float>(first) * itemSize, 0, mScroll->Range());
    mScroll->ScrollTo(*pageTarget);
}

}  // namespace tamsel
