// The bag window: the player's items one tab at a time, using and selling them, and buying room for more.
#pragma once

#include <map>
#include <string>

#include "common/Hook.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"
#include "world/Location.h"
#include "world/items/BagItem.h"

namespace tamsel {

class BagItemAttr;
class TsUIWrapContent;

/// The bag's modes. Items name the tabs that list them as "<mode>_<sub-tab>".
enum class BagUITypeDef { FEED = 0, DRESS = 1, PAINT = 2, PAINT_HOUSE = 3, PAINT_YARD = 4, TOY = 5, NONE = 100 };

/// One sub-tab of a mode, from xml/bagUICfg.
struct BagUISubInfo {
    BagUITypeDef typeIndex = BagUITypeDef::NONE;
    int subIndex = 0;
    std::string des;         ///< Its caption.
    std::string spriteName;  ///< Its icon.

    std::string ToString() const;
};

/// Stays alive once opened: closing slides it out and hides it, so that its place and rows are kept.
class BagUI final : public TsWindow<BagUI, UILayerDef::FullScreenLayer> {
public:
    /// The panel with its margin at the screen's right edge, in design units: what lies left of it stays in view.
    static constexpr float Width = 632;
    /// Opens it, or shows it again, on that mode and sub-tab.
    static void OpenUI(BagUITypeDef type, int idx = 0);
    /// Whether it is there and showing.
    static bool IsOpen();
    /// Runs the closing steps, also on a hidden window.
    static void Unact();
    /// A finger down beside the bag closes it in the street, where it is a case of its own.
    static void CloseOnFingerDown();
    /// A tap beside the bag leaves sale mode, save in the street.
    static void CloseOnTap();
    /// These refresh the open window, for the current location or the one given; without a window they do nothing.
    static void FreshBagUI();
    static void FreshBagUI(Location location);
    static void FreshUI(Location location) { FreshBagUI(location); }

    /// Orders a tab's entries: the oldest fill its `cells` in id order, and those beyond its room follow in the
    /// order in which they came.
    static void CompareAndRepostion(BagItems& list, int cells);

    /// The mode and sub-tab on show, for the whole program; FEED and 0 while the window is hidden.
    static inline BagUITypeDef gNowType = BagUITypeDef::NONE;
    static inline int gNowSub = 0;

    /// While the market's window is open, a tapped item goes on sale there.
    static inline Hook<void(const Ptr<BagItem>&)> SellAtMarket;
    /// A window open above the bag takes a rune, or a mysterious blessing or sign, that the player taps; false when
    /// none does.
    static inline Hook<bool(const Ptr<BagItem>&)> TakeBlessing;

    void Bind(Binder& bind) override;

    void OnClickClose();
    /// Leaves sale mode.
    void OnClickBG();
    void OnClickRecycle();
    void OnClickShop();
    void OnClickBag();
    void HideBtnClose(bool hide);
    void HideBtnRecycle(bool hide);
    void HideBtnShop(bool hide);
    void SelectSub(BagUITypeDef type, int sub);
    /// A cell that holds an item was tapped.
    void OnClickGoodsItem(BagItemAttr& cell);
    /// Asks to use or buy an extension card for the tab on show.
    void ExtendBag();
    void ResetBagUIPosition();
    bool IsAct() const;
    bool IsSaleState() const { return isSaleState; }
    /// Puts the window on the market's layer, beside its panel, or back on its own.
    void SetMarketPlacement(bool beside);

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LoadConfig();
    void SetAwake(bool isShow);
    void ComeToFront();
    void MoveTo(UILayerDef layer);
    void OnTweenFinish();
    Vec3 Offstage() const;
    void FreshSubListView(BagUITypeDef mode);
    void FreshItems(const BagItems& list);
    void OnSaleChanged(bool sale);
    void OfferGlow(BagItemAttr& cell);
    void SltBagItem(BagItemAttr& cell);
    void UseInFeedMode(const Ptr<BagItem>& item);
    void SwitchItemCallback(const Ptr<BagItem>& item, Ref<BagItemAttr> cell);
    void SaleCall(const Ptr<BagItem>& item);
    std::vector<Ref<BagItemAttr>> Cells() const;
    Routine WaitFreshItems();

    std::map<BagUITypeDef, std::map<int, BagUISubInfo>> subInfos;
    BagItems bagList;
    bool isSaleState = false;
    bool playMode = false;
    Ref<BagItemAttr> gItemSelectedObj;
    int gCurPage = 0;
    Vec2 bagUIPanelInitPos{0};
    bool besideMarket = false;

    Ref<Node> itemRoot, subRoot, bagUIPanel, bagUIAnchor, saleHint;
    Ref<TsUIWrapContent> wrapContent;
    Ref<Label> bagCapacity;
    Ref<Button> btnClose, btnRecycle, btnShop;
};

}  // namespace tamsel
