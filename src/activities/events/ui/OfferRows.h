// The rows of the offers that no page of the festival window lists yet: online packages, a day's sign-in gift,
// purchases, gifts bought once enough has been bought, and items handed in. Any list that sets their rows' button
// state can show them.
#pragma once

#include "activities/events/ui/ActivityRows.h"

namespace tamsel {

/// Claims the package for minutes played.
class CommonActivityOnlineItem final : public TsWrapItemAttr {
public:
    void Bind(Binder& bind) override;
    void SetData(const Ptr<TsWrapItemData>& data, int realIdx) override;
    void SetReceiveBtnState(ReceiveBtnState state);
    void SetOnlineTime(int minutes);
    void OnClickBtn();

private:
    Ptr<CommonActivityData> mData;
    Ref<Label> textCondition, textBoneNum, textSpecialNum, textReceived, textOnlineTime;
    Ref<Button> btnReceive;
};

/// Claims a day's sign-in gift.
class CommonActivityRegisterItem final : public TsWrapItemAttr {
public:
    void Bind(Binder& bind) override;
    void SetData(const Ptr<TsWrapItemData>& data, int realIdx) override;
    void SetReceiveBtnState(ReceiveBtnState state);
    void OnClickBtn();

private:
    Ptr<CommonActivityData> mData;
    Ref<Label> textCondition, textReceived;
    Ref<Button> btnReceive;
    AwardSlots slots;
};

/// A gift for bones (type 6, after `payPoint` bones bought) or a purchase without a money check (type 4).
class CommonActivityBuyItem : public TsWrapItemAttr {
public:
    void Bind(Binder& bind) override;
    void SetData(const Ptr<TsWrapItemData>& data, int realIdx) override;
    void SetReceiveBtnState(ReceiveBtnState state);
    void OnClickBtn();

private:
    void Confirm(const std::string& text);

    Ptr<CommonActivityData> mData;
    Ref<Picture> itemIcon;
    Ref<Label> needBone, textReceived, textItemNum;
    Ref<Button> btn;
    Ref<Node> btnGray, priceObj;  ///< The purchase row has no grey button.
};

/// The purchase row: the same without its grey button.
class CommonActivityVipItem final : public CommonActivityBuyItem {};

/// Hands in bag items for points.
class CommonActivityExItem final : public TsWrapItemAttr {
public:
    void Bind(Binder& bind) override;
    void SetData(const Ptr<TsWrapItemData>& data, int realIdx) override;
    void OnClickBtn();
    static void OnOkCallBack(const CommonActivityData& row);

private:
    Ptr<CommonActivityData> mData;
    Ref<Picture> itemIcon;
    Ref<Label> lblItemNum, lblNum;
};

}  // namespace tamsel
