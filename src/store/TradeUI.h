// The market window: browsing trades by kind and page, a trade's details, buying, putting things on sale, the
// player's own trades, and the trade password.
#pragma once

#include <cstdint>

#include "bag/ui/BagUI.h"
#include "lang/LocalLang.h"
#include "store/TradeData.h"
#include "store/TradeMgr.h"
#include "store/TradeProtocol.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class TradeDto;
class TradeUI;

/// The frame around the market; its template holds the TradeUI.
class MarketUI final : public TsWindow<MarketUI> {
public:
    /// Folds the menu away and closes the bag first.
    static void OpenUI();
    static void CloseUI();

    void Bind(Binder& bind) override;

    Ref<TradeUI> tradeUI;
};

/// One of the player's dogs, in the list from which one is put on sale.
class MyTradePetWrapItem final : public TsBaseUI {
public:
    void Bind(Binder& bind) override;
    void SetData(const Ptr<TradeData>& trade);

private:
    void AddTradePet();

    Ptr<TradeData> mData;
    Ref<Picture> texHead;
    Ref<Label> lblName;
};

/// Binds `wanted` rows of `Row` under `root`, cloning the first as needed.
template <class Row>
std::vector<Ref<Row>> RowsOf(const Ref<Node>& root, size_t wanted) {
    std::vector<Ref<Row>> rows;
    for (const Ref<Node>& node : root->Children())
        if (const auto row = node->GetComponent<Row>()) rows.push_back(row);
    while (rows.size() < wanted) rows.push_back(rows.front()->GetNode().Clone(root)->template GetComponent<Row>());
    return rows;
}

class TradeUI final : public TsBaseUI {
public:
    static constexpr char DFT_PRICE[] = "2";
    static constexpr int FROM_SALE = 0, FROM_BUY = 1;

    /// The market's opener.
    static void OpenUI() { MarketUI::OpenUI(); }
    /// Null while there is no market window.
    static Ref<TradeUI> i() { return instance; }
    void CloseUI();

    void Bind(Binder& bind) override;

    // Called by the market's data.
    void SetTradePages(TradeType type, int page, const TradeMgr::Pages& pages);
    void SetMyTradePages(const std::vector<Ptr<MyWrapTradeData>>& rows);
    void ShowTradeDes(const Ptr<TradeData>& trade);
    void BuyItem(const Ptr<TradeData>& trade);
    /// Asks for the newest trades of the kind; on the own trades' tab, for those again.
    void DoRefresh(TradeType type);
    void SetSoldItem(const Ptr<TradeData>& trade);
    void ShowChoicePanel();
    void OpenAddItemPanel(bool igNore);
    /// With a trade password set, asks for it first; FROM_SALE lists the prepared trade, FROM_BUY buys `trade`.
    void ShowInputPwdPanel(bool visible, Ptr<TradeData> trade = {}, int from = FROM_BUY);
    /// A row's buy button.
    void AskToBuy(const Ptr<TradeData>& trade);

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SetShadow(int depth);
    void ShowMoney();

    // Browsing (TradeUI.cpp).
    void OnClickItems() { OnTab(TradeType::ITEMS, true); }
    void OnClickPets() { OnTab(TradeType::PETS, true); }
    void OnClickMyItems() { OnTab(TradeType::MYITEM, true); }
    void OnTab(TradeType type, bool send);
    void SetTabsState(TradeType type);
    void SetPageNumber(int page, int max);
    void SendGetNewDataMsg(TradeType type);
    void SendGetPastDataMsg(TradeType type);
    void SendGetMyDataMsg(bool fresh);
    void SendBuyItemMsg(const Ptr<TradeData>& trade);
    void TradeUICallBack(TradeDto& dto);
    /// Tells a request that did not happen, unless the market has said why.
    void Refused(TradeDto& reply);
    /// Says why the market sent no purchase or listing.
    static void Tell(TradeVerdict verdict);
    /// Says why no trade password request was sent; `none` is what an empty password is called.
    static void Tell(TradePwdVerdict verdict, TextKey none);
    /// Under the list: that the kind has no trades, or that they never came.
    void ShowListNote();
    void OnClickLeftPage();
    void OnClickRightPage();
    void OnClickRefresh();
    /// Shows the page typed into the box, or the last one if it is past the end.
    void JumpPage();
    void OnClickCloseDes();
    void OnPressLeft(bool pressed) { Turn(pressed, -1); }
    void OnPressRight(bool pressed) { Turn(pressed, 1); }
    void Turn(bool pressed, int direction);
    /// The dog of a trade, or the player's dog wearing its clothes; null for other items.
    Ref<Node> ShowModel(const TradeData& trade);
    void Update() override;
    void OnClickClose() { CloseUI(); }
    void OnListEnd();

    // Selling (TradeUIAdd.cpp).
    void ResetAddItemPanel();
    void OnClickAddItem() { OpenAddItemPanel(false); }
    void OnClickAddFood() { ShowBagFor(BagUITypeDef::FEED); }
    void OnClickAddDress() { ShowBagFor(BagUITypeDef::DRESS); }
    void OnClickAddPaint() { ShowBagFor(BagUITypeDef::PAINT); }
    void OnClickAddYardPaint() { ShowBagFor(BagUITypeDef::PAINT_YARD); }
    void ShowBagFor(BagUITypeDef mode);
    /// Marks the kind of thing being picked; null marks none.
    void SetBagBtnSprite(const Ref<Toggle>& chosen);
    void CloseBag();
    void OnClickAddPets();
    void ShowFeeRow();
    void OnClickLeftTime();
    void OnClickRightTime();
    void OnClickChooseCoin() { SetPriceType(TradeConst::PRICE_TYPE_COIN); }
    void OnClickChooseBone() { SetPriceType(TradeConst::PRICE_TYPE_BONE); }
    void SetPriceType(int type);
    void OnClickConfirmAddItem();
    void SetSoldTradeData();
    void ListSoldItem(const Ptr<TradeData>& trade);
    /// Whether the listing went.
    bool SendAddItemMsg(const Ptr<TradeData>& trade);
    void CloseAddPanel();
    void OnClickChooseItem();
    void OnClickChoosePet();
    void OnClickCloseChoice();

    // The trade password (TradeUIPwd.cpp).
    void InputCorrectPwd();
    void OnClickSetTradePwd();
    void OnClickSetPwdBtnOK();
    void OnClickCloseInputPwd();
    void OnClickCloseSetPwd();
    void SetPwdCallback(BaseDto& dto);
    void OnClickInputPwdBtnChgPwd();
    void OnClickInputPwdBtnFogotPwd();
    void OnClickChgPwdBtnOK();
    void OnClickFogotPwdBtnOK();
    void OnClickCloseChgPwd() { ShowPwdPanel(chgPwdPanel, false); }
    void OnClickCloseFogotPwd() { ShowPwdPanel(fogotPwdPanel, false); }
    void ShowPwdPanel(const Ref<Node>& panel, bool on);
    void ChgPwdCallback(BaseDto& dto);
    void FindCallback(BaseDto& dto);

    static inline Ref<TradeUI> instance;

    int priceType = 1;
    Ptr<TradeData> mSoldItem;
    int mFeeIdx = 0;
    bool needFresh = true;
    int from = FROM_SALE;
    Ptr<TradeData> tradeData;

    Ref<Toggle> tabItems, tabPets, tabMyItems;
    Ref<Node> panelDes, tradeItemList, myTradeItemList, listRoot, myListRoot, emptyNote;
    Ref<Label> lblItemDes, lblDesName, lblCurrentPage, lblEmptyNote;
    bool listEmpty = true;
    Ref<Picture> texDes;
    Ref<Node> iconDes, modelView, itemObjParent, showedObj;
    bool isCanRotate = false;
    int rotateFlag = 1;
    Ref<Button> btnLeftPage, btnRightPage;
    Ref<TextInput> jumpInput;
    Ref<Label> lblCoin, lblBone, lblBindBone;
    Ref<Node> shadowDepth1;

    Ref<Node> panelAddItem, chooseTypePanel, objFlagCoin, objFlagBone, myPetsList, noPetsNote;
    Ref<Toggle> btnAddFood, btnAddDress, btnAddPaint, btnAddYardPaint, btnAddPets;
    Ref<Button> btnConfirmAddItem;
    Ref<TextInput> priceInput, itemDesInput;
    Ref<Label> lblItemName, lblPriceType, lblFee, lblTime;
    Ref<Picture> texAddedItem;

    Ref<Node> inputPwdPanel, setPwdPanel, chgPwdPanel, fogotPwdPanel;
    Ref<TextInput> inputPwdInput, setPwdInput, chgPwdOldInput, chgPwdNewInput, fogotPwdInput;
};

}  // namespace tamsel
