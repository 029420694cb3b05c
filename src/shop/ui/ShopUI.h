// The shop window: tabs of goods by shop type and sub-tab, two goods to a row, and the player's money.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "client/BaseData.h"
#include "common/Hook.h"
#include "shop/ShopMgr.h"
#include "ui/TsUIWrapContent.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

/// A tab of shop types, from xml/shopUICfg.
struct ShopUITypeInfo final : TsWrapItemData {
    int typeIndex = 0;  ///< Its place among the tabs.
    int shopType = 0;
    std::string des;
    std::string spriteName;
};

/// A sub-tab of one shop type. Sub-tab 0 lists the type's hot goods, except on the pay page.
struct ShopUISubInfo final : TsWrapItemData {
    int subIndex = 0;
    std::string des;
    std::string spriteName;
};

class ShopUI final : public TsWindow<ShopUI> {
public:
    static constexpr int MAX_SHOP_ITEM_PER_ROW = 2;
    static constexpr int PAY_TYPE = 4;
    static constexpr char MYCARD_PAY_FLAG[] = "mycard_pay_flag";

    /// The pay page's advert was tapped: the promotion is shown even to a player who asked to see it no more.
    static inline Hook<void()> ShowPromotion;
    /// The crown was tapped: the VIP window opens on its super-VIP page and runs `back` when it closes.
    static inline Hook<void(std::function<void()> back)> OpenVip;

    /// Opens it on shop type 0 and its hot goods.
    static void OpenUI();
    /// `closed` runs when the window that this call opens is closed.
    static void OpenUI(ShopPlace place, CloseCallBack closed = {});
    static void OpenUI(int index, int shopType, int sub) { OpenUI(ShopPlace{index, shopType, sub}); }
    /// The pay page alone, until the window closes.
    static void OpenPayPage();
    static void OpenTo(ShopPlace place);
    static void SelectType(int type);
    static void SelectSub(int sub);
    static void MoveToIndex(int idx, int type);
    static Ptr<ShopUITypeInfo> GetShopTypeInfo(int type);
    /// The shop type and sub-tab on show; 1 without a window.
    static int CurSelectTypeIndex();
    /// Shows again what is left of each limited good on the page, once the server has said how much was sold.
    static void FreshLeftCounts();
    static int CurSelectSubIndex();

    void Bind(Binder& bind) override;
    void FreshLanguage() override;
    void OnClickClose();
    void ShowBanner(bool bIsVisible);

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnXmlLoaded(const std::string& xml);
    void ShowTabs();
    void DoSelectType(int type);
    void DoSelectSub(int sub);
    void ShowGoods(int type, int sub);
    void ShowPayPage(bool payPage);
    void FreshMoney();
    void OnClickLeftArrow();
    void OnClickRightArrow();
    float PageHeight() const;
    void OnClickCloseBanner() { ShowBanner(false); }
    void OpenMyCard() { ShowPromotion(); }
    void OnClickOpenVip();
    bool ShowMycard() const;

    static inline bool bOnlyPayPage = false;
    static inline std::map<int, Ptr<ShopUITypeInfo>> shopUICfgTypeDict;

    std::vector<Ptr<ShopUITypeInfo>> shopUITypeInfos;
    std::map<int, std::vector<Ptr<ShopUISubInfo>>> shopUICfgInfos;
    int gCurSelectTypeIndex = 0;
    int gCurSelectSubIndex = 0;

    Ref<Node> typeRoot, subRoot, itemRoot;
    Ref<ScrollView> itemScroll;
    Ref<Button> btnLeft, btnRight;
    Ref<Node> emptyNote;
    Ref<Label> gold, bone, bindBone;
    Ref<Sprite> vipLevel;
    Ref<Node> spMycard, goBindBone, m_objBanner, goFreeBone;
};

}  // namespace tamsel
