// The rows of the activity lists: recharge awards, which are claimed with a tap, and the activity-point exchange,
// which is confirmed first.
#pragma once

#include <vector>

#include "activities/events/CommonActivityMgr.h"
#include "ui/TsUIWrapContent.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

/// The award slots of a row: a picture and a count each.
struct AwardSlots {
    std::vector<Ref<Node>> goItemArr;
    std::vector<Ref<Picture>> ttItemArr;
    std::vector<Ref<Label>> lblItemArr;

    void Bind(Binder& bind);
    /// The row's items, and with `points` the activity points in the first slot after them.
    void Show(const CommonActivityData& row, bool points);
    /// The slot whose picture, or the disc under it, is `icon`; -1 for none.
    int IndexOf(const Node& icon) const;
};

class CommonActivityRechargeItem final : public TsWrapItemAttr {
public:
    /// No recharge claim is on its way.
    static inline bool isCanReceive = true;

    void Bind(Binder& bind) override;
    void SetData(const Ptr<TsWrapItemData>& data, int realIdx) override;
    Ptr<CommonActivityData> GetData() const { return mData; }
    void SetReceiveBtnState(ReceiveBtnState state);

private:
    void OnClickBtn();
    void OnClickIcon(Node& icon);

    Ptr<CommonActivityData> mData;
    Ref<Label> textCondition, textReceived;
    Ref<Button> btnReceive;
    AwardSlots slots;
};

class CommonActivityExchangeItem final : public TsWrapItemAttr {
public:
    /// No exchange is under way.
    static inline bool isCanReceive = true;

    void Bind(Binder& bind) override;
    void SetData(const Ptr<TsWrapItemData>& data, int realIdx) override;
    Ptr<CommonActivityData> GetData() const { return mData; }
    void SetReceiveBtnState(ReceiveBtnState state);
    void OnClickBtn();
    static void OnOkCallBack(const CommonActivityData& row);
    static void OnCancelCallBack() { isCanReceive = true; }

private:
    Ptr<CommonActivityData> mData;
    Ref<Label> lblNeedNum;
    Ref<Button> button;
    AwardSlots slots;
};

/// The claim button and the claimed mark of a row that claims with one tap. A button that can claim takes taps again.
void ShowClaim(ReceiveBtnState state, Button& button, const Ref<Label>& received);

/// The catalogue's name of an item; empty for one that it does not know.
std::string NameOf(const std::string& itemId);

/// The names of a row's rewards that the catalogue words, joined by ",".
std::string AwardNames(const CommonActivityData& row);

}  // namespace tamsel
