// The market window: browsing trades by kind and page, a trade's details, buying, putting things on sale, the
// player's own trades, and the trade password.
#pragma once

#include <cstdint>

#include "store/TradeData.h"
#include "store/TradeMgr.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class TradeLogic;
class TradeUI;
class TsUIWrapContent;

/// The frame around the market; its template holds the TradeUI.
class MarketUI final : public TsWindow<MarketUI> {
public:
    /// Folds the menu away and closes the bag first.
    static void OpenUI();
    static void CloseUI();

    void Bind(Binder& bind) override;

    Ref<TradeUI> tradeUI;
};

class TradeUI final : public TsBaseUI {
public:
    static constexpr char DFT_PRICE[] = "2";
    static constexpr int FROM_SALE = 0, FROM_BUY = 1;

    /// The market's opener.
    static void OpenUI() { MarketUI::OpenUI(); }
    /// Null while there is no market window.
    static Ref<TradeUI> i();
    void CloseUI();

    void Bind(Binder& bind) override;
    void FreshLanguage() override;

    // Called by the market's data.
    void SetTradePages(TradeType type, int page, const TradeMgr::Pages& pages);
    void SetMyTradePages(const std::vector<Ptr<MyWrapTradeData>>& rows);
    void ShowTradeDes(const Ptr<TradeData>& trade);
    void BuyItem(const Ptr<TradeData>& trade);
    void DoRefresh(TradeType type);
    void SetSoldItem(const Ptr<TradeData>& trade);
    void ShowChoicePanel();
    void OpenAddItemPanel(bool igNore);
    /// Asks for the trade password first if one is set; FROM_SALE lists the prepared trade, FROM_BUY buys `trade`.
    void ShowInputPwdPanel(bool visible, Ptr<TradeData> trade = {}, int from = FROM_BUY);

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void InitText();
    void SetShadow(int depth);
    void FreshMoney();

    // Browsing (TradeUI.cpp).
    void OnClickTab(Node& tab);
    void OnTab(TradeType type, bool send);
    void SetTabsState(TradeType type);
    void SetPageNumber(int page, int max);
    void SendGetNewDataMsg(TradeType type);
    void SendGetPastDataMsg(TradeType type);
    void SendGetMyDataMsg(bool needFresh);
    void SendBuyItemMsg(const Ptr<TradeData>& trade);
    void TradeUICallBack(BaseDto& dto);
    void ReadBought(BaseDto& dto);
    void OnClickLeftPage();
    void OnClickRightPage();
    void OnClickJumpPage();
    void OnClickRefresh();
    void OnClickCloseDes();
    void OnPressRot(Node& button);
    void OnReleaseRot();
    void ToEndUpdateCallBack();
    void ShowModel(Ref<Node> model);

    // Selling (TradeUIAdd.cpp).
    void ResetAddItemPanel();
    void OnBagUI(Node& button);
    void ShowBagFor(int category);
    void ShowMyPets();
    void SetBagBtnSprite(int category);
    void ShowFeeRow(int row);
    void OnClickLeftTime();
    void OnClickRightTime();
    void OnClickChooseCoin();
    void OnClickChooseBone();
    void SetPriceType(int type);
    void OnClickConfirmAddItem();
    void SetSoldTradeData();
    void ListSoldItem();
    void SendAddItemMsg(const Ptr<TradeData>& trade);
    void CloseAddPanel();
    void OnClickChooseItem();
    void OnClickChoosePet();
    void OnClickCloseChoice();
    void SendRemoveItemMsg(const Ptr<TradeData>& trade);
    void ReadTakenDown(BaseDto& dto);
    void PutBack(const Ptr<TradeData>& trade);

    // The trade password (TradeUIPwd.cpp).
    void InputCorrectPwd();
    void OnClickInputPwdBtnOK() { InputCorrectPwd(); }
    void OnClickInputPwdBtnChgPwd();
    void OnClickInputPwdBtnFogotPwd();
    void OnClickSetTradePwd();
    void OnClickSetPwdBtnOK();
    void OnClickChgPwdBtnOK();
    void OnClickFogotPwdBtnOK();
    void OnClickCloseInputPwd();
    void OnClickCloseSetPwd();
    void OnClickCloseChgPwd();
    void OnClickCloseFogotPwd();
    void SetPwdCallback(BaseDto& dto);
    void ChgPwdCallback(BaseDto& dto);
    void FindCallback(BaseDto& dto);

    static inline Ref<TradeUI> instance;

    int priceType = 1;
    Ptr<TradeData> mSoldItem;
    int mFeeIdx = 0;
    bool needFresh = true;
    int from = FROM_SALE;
    Ptr<TradeData> tradeData;
    bool isCanRotate = false;
    int rotateFlag = 1;
    bool isFinding = false;
    int category = 0;

    // The main view.
    Ref<Toggle> tabItems, tabPets, tabMyItems;
    Ref<Node> panelDes, petDes, tradeItemList, myTradeItemList, itemObjParent;
    Ref<Node> leftRot, rightRot;
    Ref<Label> lblPetDes, lblItemDes, lblCurrentPage;
    Ref<Node> showedObj;
    Ref<TsUIWrapContent> wrapContent, myWrapContent;
    Ref<Button> btnLeftPage, btnRightPage;
    Ref<TextInput> jumpInput;
    Ref<Label> lblCoin, lblBone, lblBindBone;
    Ref<Node> shadowDepth1, shadowDepth2, shadowDepth3, shadowDepth4;

    // The add panel and the choice panel.
    Ref<Node> panelAddItem, chooseTypePanel, myPetsList, objFlagCoin, objFlagBone;
    Ref<Button> btnAddFood, btnAddDress, btnAddPaint, btnAddYardPaint, btnAddStreetPaint, btnAddPets;
    Ref<Button> btnConfirmAddItem;
    Ref<TextInput> priceInput, itemDesInput;
    Ref<Label> lblItemName, lblPriceType, lblFee, lblTime;
    Ref<Picture> texAddedItem;
    Ref<TsUIWrapContent> myPetsWrapContent;

    // The password panels.
    Ref<Node> inputPwdPanel, setPwdPanel, chgPwdPanel, fogotPwdPanel;
    Ref<TextInput> inputPwdInput, setPwdInput, chgPwdOldInput, chgPwdNewInput, fogotPwdInput;
};

}  // namespace tamsel
