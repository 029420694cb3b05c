// The rows of the summer activity's panels: an award of the sign-in, recharge or VIP panel, and a day of the
// sign-in calendar, whose gift for tomorrow stays a secret.
#pragma once

#include <array>

#include "activities/events/SummerActivityMgr.h"
#include "ui/TsUIWrapContent.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class SummerActivityWrapItem final : public TsWrapItemAttr {
public:
    void Bind(Binder& bind) override;
    void SetData(const Ptr<TsWrapItemData>& data, int realIdx) override;
    void SetItemState(int state);
    /// Moves the first `count` slots to their places for that many.
    void SetItemPosition(int count);
    void OnReceiveAward();

    std::array<float, 3> positionXForNum3{-240, -120, 0};
    std::array<float, 2> positionXForNum2{-170, -20};
    float positionXForNum1 = -50;

private:
    Ptr<SummerActivityData> mData;
    std::vector<Ref<Picture>> icons;
    std::vector<Ref<Label>> lblNums;
    std::vector<Ref<Node>> items;
    Ref<Label> des, lblVip, lblVipGet;
    Ref<Button> btnReceive;
    Ref<Node> flagReceived;
};

class SummerRegistrationWrapItem final : public TsWrapItemAttr {
public:
    void Bind(Binder& bind) override;
    void SetData(const Ptr<TsWrapItemData>& data, int realIdx) override;
    void SetItemState(int state);
    void SetItemSecret();
    void OnReceiveAward();

private:
    Ptr<SummerActivityData> mData;
    Ref<Picture> icon;
    Ref<Label> lblDay;
    Ref<Button> btnReceive;
    Ref<Node> flagReceived, objSecret;
    Ref<Sprite> sprItemBg;
};

}  // namespace tamsel
