// The older activity panel: an introduction, the recharge awards and the activity-point exchange, over the same rows
// and state as the festival window. Only its own OpenUI opens it.
#pragma once

#include <vector>

#include "activities/events/CommonActivityMgr.h"
#include "ui/TsUIWrapContent.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class ActivityUI final : public TsWindow<ActivityUI> {
public:
    enum Tab { Introduction, RechargeTab, ExchangeTab };

    // Adds the panel at once, without the check of the start date that the festival window's
    // OpenUI makes first.
    static void OpenUI() { AddUI(); }
    static void CloseUI() { RemoveUI(); }
    // Being static, it has no panel of its own to work on and must look up the open one before it
    // touches a widget.
    static void ActivityUICallBack(BaseDto& dto);

    void Bind(Binder& bind) override;
    void FreshLanguage() override;
    void OnTab(Tab tab);
    void UpdateCurrentPanel();
    void UpdateMyActPoint(int actPoint);
    void SendGetRechargeMsg();

private:
    void Start() override;
    void OnBtnClick(Node& clicked);

    Tab currentTab = Introduction;
    Ref<Node> btnActivity, btnRecharge, btnExchange, recharge, tfActivity, tfRecharge, tfExchange;
    Ref<Sprite> sprActivity, sprRecharge, sprExchange;
    Ref<Label> lblActivity, lblMyPayPoint, lblMyActPoint;
    Ref<TsUIWrapContent> rechargeContent;
    // The word class inside the template argument declares ActivityExchangeItem, which is defined
    // further down; without it the name would be unknown here.
    std::vector<Ref<class ActivityExchangeItem>> exchangeItems;
};

// The list fills this row through the SetData override, while an exchange item is no list row and
// gets its data by a separate call of SetExchangeData.
class ActivityRechargeItem final : public TsWrapItemAttr {
public:
    void Bind(Binder& bind) override;
    void SetData(const Ptr<TsWrapItemData>& data, int realIdx) override;
    void SetItemState(ReceiveBtnState state);
    void OnReceiveAward();

private:
    Ptr<CommonActivityData> mData;
    Ref<Button> btnReceive;
    Ref<Node> objReceivedFlag, lblBtnReceive, lblCannotReceived;
    Ref<Label> lblTopic;
    std::vector<Ref<Picture>> iconArray;
    std::vector<Ref<Label>> awardNumArray;
};

class ActivityExchangeItem final : public TsBaseUI {
public:
    void Bind(Binder& bind) override;
    void SetExchangeData(const Ptr<CommonActivityData>& data);
    void OnExchange();
    // Takes the row as an argument, since a static method cannot read the mData of an item.
    static void OnExchangeOKCallBack(const CommonActivityData& row);

private:
    Ptr<CommonActivityData> mData;
    Ref<Picture> icon;
    Ref<Label> lblRequiredBone;
};

}  // namespace tamsel
