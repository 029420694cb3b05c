// The pay-point exchange window: the offers, the player's points, a help page and the way to the shop.
#pragma once

#include "activities/exchange/ZExchangeMgr.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

// Switches between the offers and a help page by turning three nodes on and off. Start and each
// reply draw by the same path, through InitText, which sets the points, the title and the rows.
class ZExchangeUI final : public TsWindow<ZExchangeUI> {
public:
    static void OpenUI() { AddUI(); }
    static void CloseUI() { RemoveUI(); }

    void Bind(Binder& bind) override;
    // Reads nothing from the reply passed in; the redraw takes its values from the manager.
    void FreshUI(BaseDto&) override { RefreshCurrentPanel(); }
    void RefreshCurrentPanel();
    int GetCurrentPageIdx() const { return currentPageIdx; }
    bool isFree() const { return false; }

private:
    void Awake() override;
    void Start() override;
    void SendRefreshMsg();
    void InitText();
    void initTopic();
    void InitFirstPage() { initTopic(); }
    void InitFourthPage();
    void OnClickHelp();
    void CloseHelpUI();
    void OpenPay();

    int currentPageIdx = 0;
    Ref<Node> tfTop, tfHelp, tfExchage;
    Ref<Label> textScore, textTopic;
    Ref<TsUIWrapContent> exchangeContent;
};

// One offer's row. Its methods look the offer up through mData at each use, and do without it when
// there is none.
class ZExchangeItem final : public TsWrapItemAttr {
public:
    void Bind(Binder& bind) override;
    void SetData(const Ptr<TsWrapItemData>& data, int realIdx) override;
    Ptr<ZExchangeWrapData> GetData() const { return mData; }
    // Null until the row has been given data, so callers test the result.
    Ptr<CfgExchangeItem> GetCfgItemData() const { return mData ? mData->cfgItem : nullptr; }
    void SetReceiveBtnState(ReceiveBtnState state);
    bool CanReceive() const;
    void OnClickBtn();

private:
    void Init();
    static void SendItemExchangeItemMsg(int id);

    Ptr<ZExchangeWrapData> mData;
    Ref<Label> textNum, textNeed, textNeedBone, textName;
    Ref<Picture> ttIcon;
    Ref<Button> button;
    Ref<Node> spNew;
};

}  // namespace tamsel
