/*
 * Reads the tabs from an XML table and fills the shop window with the goods of the chosen type and
 * sub-tab. The static functions find the open window and pass the call to it; a tap on a tab takes
 * the same way through SelectType or SelectSub. DoSelectType picks a sub-tab and hands on to
 * DoSelectSub, which marks the tab, sets up the pay page and ends in ShowGoods. Tabs and cells are
 * reused, cloned when too few and hidden when too many. Start subscribes to money, VIP and stock
 * events, and OnDestroy must take those subscriptions back.
 */
#include "shop/ui/ShopUI.h"

#include <algorithm>

#include "client/resource/EngineTools.h"
#include "common/DebugTool.h"
#include "common/Xml.h"
#include "common/audio/AudioConst.h"
#include "lang/LangMgr.h"
#include "shop/BagIdxMgr.h"
#include "shop/ui/GoodsItemAttr.h"
#include "ui/WindowKit.h"
#include "world/platform/TsPlat.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// The value of continueLoginDays from which ShowMycard counts a player as loyal.
constexpr int MycardLoginDays = 3;

/// A type tab or a sub-tab: a toggle that knows its record.
template <class Info>
class ShopTabAttr : public TsBaseUI {
public:
    void Bind(Binder& bind) override {
        BIND_FIELDS(bind, toggle);
        BIND_HANDLERS(bind, OnClick);
    }
    // Also called with the tab's own record, to change the check mark alone; `info` must not be
    // null.
    void SetData(const Ptr<Info>& info, bool selected) {
        mData = info;
        toggle->SetIcon(info->spriteName);
        toggle->SetText(LangMgr::GetMsgContent(info->des));
        toggle->SetChecked(selected);
    }
    const Ptr<Info>& Data() const { return mData; }

protected:
    // Runs from OnClick after its null check, so an override may use mData directly.
    virtual void Choose() = 0;

    Ptr<Info> mData;
    Ref<Toggle> toggle;

private:
    void OnClick() {
        if (!mData) return;
        Choose();
        AudioFactory::i()->PlaySound(AudioConst::SHOP_BAG_SUB_CHG);
    }
};

class ShopUIWrapTypeAttr final : public ShopTabAttr<ShopUITypeInfo> {
    void Choose() override { ShopUI::SelectType(mData->shopType); }
};

class ShopUIWrapSubAttr final : public ShopTabAttr<ShopUISubInfo> {
    void Choose() override { ShopUI::SelectSub(mData->subIndex); }
};

/// Binds `infos` to the rows of `root` that carry `Row`, cloning the first one as needed.
template <class Row, class Info, class Selected>
void FillTabs(const Ref<Node>& root, const std::vector<Ptr<Info>>& infos, Selected selected) {
    // `root` needs at least one row of this kind if there are infos, since the first one is the
    // pattern for the clones. Surplus rows are hidden and kept for later: with 5 rows and 3 infos,
    // rows 3 and 4 go dark.
    std::vector<Ref<Row>> rows;
    for (const Ref<Node>& node : root->Children())
        if (const auto row = node->GetComponent<Row>()) rows.push_back(row);
    while (rows.size() < infos.size())
        rows.push_back(rows.front()->GetNode().Clone(root)->template GetComponent<Row>());
    for (size_t k = 0; k < rows.size(); ++k) {
        rows[k]->GetNode().SetActive(k < infos.size());
        if (k < infos.size()) rows[k]->SetData(infos[k], selected(*infos[k]));
    }
}

}  // namespace

REGISTER_COMPONENT(ShopUI);
REGISTER_COMPONENT(ShopUIWrapTypeAttr);
REGISTER_COMPONENT(ShopUIWrapSubAttr);

void ShopUI::OpenUI() {
    AddUI();
}

void ShopUI::OpenUI(ShopPlace place, CloseCallBack closed) {
    // The window may not exist yet when this returns, so the selection goes along as a call-back
    // that holds its own copy of `place`.
    UIParent::AddUIToLayer<ShopUI>(
        UILayerDef::MiddleLayer, [place] { OpenTo(place); }, std::move(closed));
}

void ShopUI::OpenPayPage() {
    // Set before the window opens, because OpenTo reads it; it is static and stays set until
    // OnClickClose.
    bOnlyPayPage = true;
    OpenUI(0, PAY_TYPE, 0);
}

void ShopUI::OpenTo(ShopPlace place) {
    const auto window = i();
    if (!window) return DebugTool::LogWarning("ShopUI is not loaded!");
    MoveToIndex(place.index, place.shopType);
    // The type goes first, since DoSelectType chooses a sub-tab itself and would undo an earlier
    // DoSelectSub. It also makes the type's sub-tabs active again, so the hiding below has to come
    // after it.
    window->DoSelectType(place.shopType);
    window->DoSelectSub(place.sub);
    if (!bOnlyPayPage) return;
    // The pay page alone: no other type, and of its sub-tabs the bones only.
    SetActive(window->typeRoot, false);
    for (const Ref<Node>& node : window->subRoot->Children())
        if (const auto row = node->GetComponent<ShopUIWrapSubAttr>(); row && row->Data() && row->Data()->subIndex != 0)
            row->GetNode().SetActive(false);
}

void ShopUI::SelectType(int type) {
    if (const auto window = i()) return window->DoSelectType(type);
    DebugTool::LogWarning("ShopUI is not loaded!");
}

void ShopUI::SelectSub(int sub) {
    if (const auto window = i()) return window->DoSelectSub(sub);
    DebugTool::LogWarning("ShopUI is not loaded!");
}

// Moves the check mark among the type tabs and nothing else; the goods and the current type stay
// as they are until DoSelectType runs.
void ShopUI::MoveToIndex([[maybe_unused]] int idx, int type) {
    const auto window = i();
    if (!window) return DebugTool::LogWarning("ShopUI is not loaded!");
    for (const Ref<Node>& node : window->typeRoot->Children())
        if (const auto row = node->GetComponent<ShopUIWrapTypeAttr>(); row && row->Data())
            row->SetData(row->Data(), row->Data()->shopType == type);
}

// Null for an unknown type, and for all types until a window has read the table, as the dictionary
// is static and OnXmlLoaded fills it.
Ptr<ShopUITypeInfo> ShopUI::GetShopTypeInfo(int type) {
    const auto found = shopUICfgTypeDict.find(type);
    return found == shopUICfgTypeDict.end() ? nullptr : found->second;
}

int ShopUI::CurSelectTypeIndex() {
    return i() ? i()->gCurSelectTypeIndex : 1;
}
int ShopUI::CurSelectSubIndex() {
    return i() ? i()->gCurSelectSubIndex : 1;
}

void ShopUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, typeRoot, subRoot, itemRoot, itemScroll, emptyNote, gold, bone, bindBone, vipLevel, goBindBone,
                m_objBanner, btnLeft, btnRight);
    BIND_OPTIONAL_FIELDS(bind, spMycard, goFreeBone);
    BIND_HANDLERS(bind, OnClickClose, OnClickLeftArrow, OnClickRightArrow, OnClickCloseBanner, OpenMyCard,
                  OnClickOpenVip);
}

void ShopUI::Awake() {
    // The tabs must be read before Start, which shows them and selects type 0.
    OnXmlLoaded(EngineTools::GetResources<std::string>("xml/shopUICfg"));
    ShowBanner(false);
    SetActive(spMycard, false);
    SetActive(goFreeBone, false);  // no channel gives bones away
}

void ShopUI::OnXmlLoaded(const std::string& xml) {
    for (const XmlRow& group : XmlRows(xml)) {
        if (group.Name() == "TYPES") {
            for (const XmlRow& row : group.Children()) {
                auto info = New<ShopUITypeInfo>();
                info->typeIndex = row.Int("typeIndex");
                info->shopType = row.Int("shopType");
                info->des = row.Text("des");
                info->spriteName = row.Text("spriteName");
                shopUITypeInfos.push_back(info);
                // If two rows share a shopType, the later one wins here, while the list above
                // keeps both as tabs.
                shopUICfgTypeDict[info->shopType] = info;
            }
            // Stable, so that tabs with equal typeIndex keep the order of the XML.
            std::ranges::stable_sort(shopUITypeInfos, {}, &ShopUITypeInfo::typeIndex);
        }
        if (group.Name() != "SUBS") continue;
        for (const XmlRow& subs : group.Children()) {
            // The number after the underscore is the shop type: a node named tab_4 fills the list
            // of type 4. Names that do not split into two parts are skipped, and the second part
            // has to begin with a number, or std::stoi throws.
            const std::vector<std::string> name = text::Split(subs.Name(), '_');
            if (name.size() != 2) continue;
            auto& list = shopUICfgInfos[std::stoi(name[1])];
            // A second node for the same shop type is ignored; the first one that had rows stands.
            if (!list.empty()) continue;
            for (const XmlRow& row : subs.Children()) {
                auto info = New<ShopUISubInfo>();
                info->subIndex = row.Int("subIndex");
                info->des = row.Text("des");
                info->spriteName = row.Text("spriteName");
                list.push_back(info);
            }
            std::ranges::stable_sort(list, {}, &ShopUISubInfo::subIndex);
        }
    }
}

void ShopUI::Start() {
    ShowTabs();
    DoSelectType(0);
    IsStarted = true;
    // A shop opened before the stock was known showed limited goods as sold out.
    BagIdxMgr::AllCountsCame.Add(this, [] { FreshLeftCounts(); });
    // Without a player or money data the labels stay unfilled and the four subscriptions below are
    // not made; the stock event above is wanted either way.
    const Ptr<UserData> player = UserMgr::Exists() ? UserMgr::i().MyUserData() : nullptr;
    if (!player || !player->moneyData) return;
    FreshMoney();
    MoneyData::GoldChanged.Add(this, [this](int value) { gold->SetText(CommonUtils::MoneyText(value)); });
    MoneyData::BoneChanged.Add(this, [this](int value) { bone->SetText(CommonUtils::MoneyText(value)); });
    MoneyData::BindBoneChanged.Add(this, [this](int value) { bindBone->SetText(CommonUtils::MoneyText(value)); });
    // The first bones bought end the offer of doubling them.
    UserData::VipLevelChanged.Add(this, [this](int) {
        FreshMoney();
        // The banner depends on VIPBoneNum, so the pay page is worked out again; the condition is
        // the one DoSelectSub uses.
        ShowPayPage(gCurSelectTypeIndex == PAY_TYPE && gCurSelectSubIndex == 0);
    });
}

// The handlers hold a bare `this`, so one left behind would be called on a window that is gone.
void ShopUI::OnDestroy() {
    BagIdxMgr::AllCountsCame.Remove(this);
    MoneyData::GoldChanged.Remove(this);
    MoneyData::BoneChanged.Remove(this);
    MoneyData::BindBoneChanged.Remove(this);
    UserData::VipLevelChanged.Remove(this);
}

// Needs a player with moneyData, which Start has checked before it calls or subscribes this.
void ShopUI::FreshMoney() {
    const UserData& player = *UserMgr::i().MyUserData();
    gold->SetText(CommonUtils::MoneyText(player.moneyData->Gold()));
    bone->SetText(CommonUtils::MoneyText(player.moneyData->Bone()));
    bindBone->SetText(CommonUtils::MoneyText(player.moneyData->BindBone()));
    vipLevel->GetNode().SetActive(player.VipLevel() > 0);
}

void ShopUI::FreshLanguage() {}

void ShopUI::ShowTabs() {
    FillTabs<ShopUIWrapTypeAttr>(typeRoot, shopUITypeInfos,
                                 [this](const ShopUITypeInfo& info) { return info.shopType == gCurSelectTypeIndex; });
}

void ShopUI::DoSelectType(int type) {
    gCurSelectTypeIndex = type;
    // DoSelectSub refuses sub-tab 0 of the pay page while paying is closed, so that page then
    // starts on 1.
    gCurSelectSubIndex = type == PAY_TYPE && !BaseData::IsOpenPay() ? 1 : 0;
    ShowTabs();
    const auto subs = shopUICfgInfos.find(type);
    const std::vector<Ptr<ShopUISubInfo>> none;
    FillTabs<ShopUIWrapSubAttr>(subRoot, subs == shopUICfgInfos.end() ? none : subs->second,
                                [this](const ShopUISubInfo& info) { return info.subIndex == gCurSelectSubIndex; });
    // A type without sub-tabs has nothing to select; -1 makes ShowGoods empty the page.
    if (subs == shopUICfgInfos.end() || subs->second.empty()) return ShowGoods(type, -1);
    DoSelectSub(gCurSelectSubIndex);
}

void ShopUI::DoSelectSub(int sub) {
    // A refusal comes before any change, so the former sub-tab and its goods stay. With paying
    // closed, OpenTo for type 4 and sub 0 alerts here and remains on sub-tab 1, which DoSelectType
    // chose.
    if (!BaseData::IsOpenPay() && sub == 0 && gCurSelectTypeIndex == PAY_TYPE)
        return TipMgr::i().Alert(LocalLang::SHOP_OPEN_NO);
    gCurSelectSubIndex = sub;
    for (const Ref<Node>& node : subRoot->Children())
        if (const auto row = node->GetComponent<ShopUIWrapSubAttr>(); row && row->Data())
            row->SetData(row->Data(), row->Data()->subIndex == sub);
    ShowPayPage(gCurSelectTypeIndex == PAY_TYPE && sub == 0);
    ShowGoods(gCurSelectTypeIndex, sub);
}

void ShopUI::ShowPayPage(bool payPage) {
    const Ptr<UserData> player = UserMgr::i().MyUserData();
    // The banner offers doubled first bones, hence it needs a player who has bought none yet and
    // the offer to be on.
    ShowBanner(payPage && player && player->VIPBoneNum() < 1 && BaseData::isFirstPayDouble);
    // ShowMycard may write a preference, so the order matters: off the pay page it is not called
    // at all. The advert and goBindBone take turns, one shown while the other is hidden.
    const bool advert = payPage && ShowMycard();
    SetActive(spMycard, advert);
    SetActive(goBindBone, !advert);
}

// Once continueLoginDays has reached 3, the stored flag keeps the player entitled: a later visit
// with a value of 1 still passes through `seen`. The flag is stored even where the platform or
// IsShowAD keeps the advert away.
bool ShopUI::ShowMycard() const {
    const bool seen = EngineTools::HasPrefs(MYCARD_PAY_FLAG) && EngineTools::GetPrefsInt(MYCARD_PAY_FLAG) == 1;
    const bool loyal = UserMgr::i().continueLoginDays >= MycardLoginDays;
    if (loyal) EngineTools::SetPrefsInt(MYCARD_PAY_FLAG, 1);
    const std::string plat = TsPlat::GetPlat();
    return BaseData::IsShowAD() && (seen || loyal) && (plat == "502" || plat == "202");
}

void ShopUI::ShowGoods(int type, int sub) {
    // Sub-tab 0 means hot goods, except on the pay page: type 2 with sub 0 asks GetHotItemList(2),
    // type 4 with sub 0 asks GetShopList(4, 0).
    const ShopItems goods = sub < 0                        ? ShopItems()
                            : sub != 0 || type == PAY_TYPE ? ShopMgr::i().GetShopList(type, sub)
                                                           : ShopMgr::i().GetHotItemList(type);
    std::vector<Ref<GoodsItemAttr>> cells;
    for (const Ref<Node>& node : itemRoot->Children())
        if (const auto cell = node->GetComponent<GoodsItemAttr>()) cells.push_back(cell);
    // At least one cell must be under itemRoot, as the pattern for the clones.
    while (cells.size() < goods.size())
        cells.push_back(cells.front()->GetNode().Clone(itemRoot)->GetComponent<GoodsItemAttr>());
    // Surplus cells get null, which hides them and drops their good, so FreshLeftCounts passes
    // over them.
    for (size_t k = 0; k < cells.size(); ++k) cells[k]->SetData(k < goods.size() ? goods[k] : nullptr);
    emptyNote->SetActive(goods.empty());
    itemScroll->ScrollTo(0);
}

void ShopUI::Update() {
    // The arrows turn pages; while all the goods are in view there is none to turn to. The view knows that only once
    // it has been laid out, and the screen may change its size.
    const bool pages = itemScroll->Range() > 0;
    btnLeft->SetInteractable(pages);
    btnRight->SetInteractable(pages);
}

void ShopUI::FreshLeftCounts() {
    const Ref<ShopUI> shop = i();
    if (!shop) return;
    for (const Ref<Node>& node : shop->itemRoot->Children())
        if (const auto cell = node->GetComponent<GoodsItemAttr>()) cell->FreshLeftCount();
}

void ShopUI::ShowBanner(bool bIsVisible) {
    SetActive(m_objBanner, bIsVisible);
}

void ShopUI::OnClickOpenVip() {
    // The shop waits behind the VIP window and comes back when it closes, unless something closed the shop meanwhile.
    UIParent::HideUI<ShopUI>();
    OpenVip([] { UIParent::RevealUI<ShopUI>(); });
}

void ShopUI::OnClickClose() {
    // Without this the next ordinary opening would show the pay page alone, since the flag
    // outlives the window.
    bOnlyPayPage = false;
    ShopMgr::i().ShopClosed();
    TsWindow::GC();
}

float ShopUI::PageHeight() const {
    // As many whole rows as the view shows, so that an arrow never leaves a row cut at the view's edge.
    const LayoutStyle& grid = itemScroll->Layout();
    const float pitch = grid.cell.y + grid.gap.y;
    // N rows have only N - 1 gaps, so one gap is added before dividing. With cells of 100, gaps of
    // 10, padding of 20 and a view of 340, this is 330 and the pitch 110: three rows. Without the
    // added gap, 320 / 110 would give two.
    const float shown = itemScroll->Size().y - grid.padding.Sum().y + grid.gap.y;
    // A view lower than one row still moves by a whole row, so the arrows never stand still for
    // want of height.
    return std::max(1.f, std::floor(shown / pitch)) * pitch;
}

void ShopUI::OnClickLeftArrow() {
    itemScroll->ScrollBy(-PageHeight());
}
void ShopUI::OnClickRightArrow() {
    itemScroll->ScrollBy(PageHeight());
}

}  // namespace tamsel
