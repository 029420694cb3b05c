/*
 * Runs the bag window: its mode and sub-tab, its cells, its slide in and out and its sale state.
 * The choice is held in the static gNowType and gNowSub, so OpenUI can set it before a window
 * exists and Start can read it. A change of entries, location or room leads to FreshBagUI, which
 * fits the mode to the location, fills the sub-tabs and has SelectSub fetch, sort and lay out the
 * entries. Closing submits what was worn, sold and placed before it resets the mode, so other code
 * closes the bag through Unact.
 */
#include "bag/ui/BagUI.h"

#include <algorithm>
#include <climits>

#include "bag/BagLogic.h"
#include "bag/ui/BagItemAttr.h"
#include "client/resource/EngineTools.h"
#include "common/DebugTool.h"
#include "common/Xml.h"
#include "common/audio/AudioConst.h"
#include "engine/tween/Tweens.h"
#include "game/GlobalParameters.h"
#include "game/Hud.h"
#include "game/Modes.h"
#include "game/tool/Money.h"
#include "house/House.h"
#include "house/paint/PaintMgr.h"
#include "petai/scene/PetAICtrl.h"
#include "shop/Shop.h"
#include "ui/WindowKit.h"
#include "world/items/BagMgr.h"
#include "world/items/ItemMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using enum BagUITypeDef;

constexpr float SlideSeconds = 0.25f;
constexpr float SlideDistance = 720;

/// The bag stands over the right of the head-up display: what it covers there would peek out at its edges.
void CoverHud(bool covered) {
    Hud::CoverCorners(covered);
}

bool IsPaintMode(BagUITypeDef mode) {
    return mode == PAINT || mode == PAINT_HOUSE || mode == PAINT_YARD;
}

// The three paint modes follow the location: PAINT in the lobby becomes PAINT_YARD once the player
// is in the yard. Other modes, and locations without a case, leave the mode as it is.
BagUITypeDef ModeAt(BagUITypeDef mode, Location location) {
    if (!IsPaintMode(mode)) return mode;
    switch (location) {
        case Location::Lobby:
        case Location::BedRoom:
        case Location::BathRoom:
        case Location::Lobby2: return PAINT;
        case Location::Yard: return PAINT_YARD;
        case Location::Street: return PAINT_HOUSE;
        default: return mode;
    }
}

// Gives the camera back to the player's finger as well as ending the dress mode. The scene and the
// house are tested separately, as either may be absent.
void EndDressing() {
    if (const Ref<PetAICtrl> scene = PetAICtrl::i()) scene->ExitDressMode();
    if (const auto house = House::i()) house->EnableCameraDrag(true);
}

int ShopTypeOf(BagUITypeDef mode) {
    switch (mode) {
        case FEED: return 0;
        case DRESS: return 1;
        case PAINT: return 2;
        case PAINT_HOUSE: return 3;
        case PAINT_YARD: return 5;
        // No shop shelf matches the mode; OnClickShop then opens the shop without choosing one.
        default: return -1;
    }
}

}  // namespace

REGISTER_COMPONENT(BagUI);

std::string BagUISubInfo::ToString() const {
    return fmt::format("{}_{}_{}_{}", static_cast<int>(typeIndex), subIndex, des, spriteName);
}

// Decides which entries lie past the room: the newest ones. If all fit, they are sorted by id
// alone. Otherwise the oldest fill the cells, sorted by id among themselves, and the rest follow
// by age. With 2 cells and c, b, a created in that order, the result is b, c, then a.
void BagUI::CompareAndRepostion(BagItems& list, int cells) {
    const auto byId = [](const Ptr<BagItem>& a, const Ptr<BagItem>& b) {
        // Null sorts before any entry and equals another null, which keeps this a valid ordering
        // for the sort.
        return !a ? b != nullptr : b && a->sId < b->sId;
    };
    const auto byAge = [](const Ptr<BagItem>& a, const Ptr<BagItem>& b) {
        return !a ? b != nullptr : b && a->createDateTime < b->createDateTime;
    };
    if (std::cmp_greater_equal(cells, list.size())) {
        std::ranges::stable_sort(list, byId);
        return;
    }
    std::ranges::stable_sort(list, byAge);
    // A negative room counts as 0. The test above has shown that the list is longer than the room,
    // so the iterator stays inside it.
    const auto firstOver = list.begin() + std::max(cells, 0);
    std::stable_sort(list.begin(), firstOver, byId);
}

void BagUI::OpenUI(BagUITypeDef type, int idx) {
    // Tested against the old mode, so it has to run before gNowType is overwritten.
    if (gNowType == DRESS && type != DRESS) EndDressing();
    gNowType = type;
    gNowSub = idx;
    if (IsPaintMode(type)) PaintMgr::i().PrePlacePaintItem();
    // A window that exists is shown again at once; a new one is shown by its Start, from the mode
    // and sub-tab set above.
    if (const auto window = i()) return window->SetAwake(true);
    AddUI();
}

bool BagUI::IsOpen() {
    return i() && i()->IsAct();
}

// Takes the same way as the close button, so that pending changes are submitted too.
void BagUI::Unact() {
    if (const auto window = i()) window->OnClickClose();
}

void BagUI::CloseOnFingerDown() {
    if (GlobalParameters::CurLocation() != Location::Street || !i()) return;
    Unact();
    RemoveUI();
}

// Outside the street a tap only ends the sale state and the bag stays open; in the street
// CloseOnFingerDown removes the window.
void BagUI::CloseOnTap() {
    if (GlobalParameters::CurLocation() != Location::Street && i()) i()->OnClickBG();
}

void BagUI::FreshBagUI() {
    FreshBagUI(GlobalParameters::CurLocation());
}

void BagUI::FreshBagUI(Location location) {
    const auto window = i();
    if (!window) return;
    // The mode is settled first, because both the sub-tabs and the entries depend on it.
    gNowType = ModeAt(gNowType, location);
    window->FreshSubListView(gNowType);
    window->SelectSub(gNowType, gNowSub);
}

void BagUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, itemRoot, subRoot, bagUIPanel, bagUIAnchor, saleHint, bagCapacity, btnClose, btnRecycle, btnShop);
    BIND_OPTIONAL_FIELDS(bind, wrapContent);
    BIND_HANDLERS(bind, OnClickClose, OnClickRecycle, OnClickShop);
    BIND_MESSAGES(bind, OnClickBG, OnClickBag);
}

void BagUI::Awake() {
    BagMgr::i().FreshItem.Add(this, [this] { FreshBagUI(); });
    GlobalParameters::ChangeLocationEvent.Add(this, [](Location location) { FreshBagUI(location); });
    BagMgr::BagGridNumberChanged.Add(this, [](int) { FreshBagUI(); });
    // The sub-tabs must be known before Start shows the window, and the resting position must be
    // read before the first slide moves the panel.
    LoadConfig();
    bagUIPanelInitPos = Vec2(bagUIPanel->LocalPosition());
}

void BagUI::Start() {
    const bool shown = gNowType == FEED || gNowType == DRESS || IsPaintMode(gNowType);
    // A mode outside these is not shown: SetAwake slides the window out and falls back to FEED.
    SetAwake(shown);
}

void BagUI::OnDisable() {
    // Frees the corners of the display also when the node is switched off by something other than
    // SetAwake.
    CoverHud(false);
}

void BagUI::OnDestroy() {
    // The manager may be gone before the window is, so it is asked for only if it exists. The
    // other two events are static and would keep a listener of a destroyed window.
    if (BagMgr::Exists()) BagMgr::i().FreshItem.Remove(this);
    GlobalParameters::ChangeLocationEvent.Remove(this);
    BagMgr::BagGridNumberChanged.Remove(this);
}

void BagUI::LoadConfig() {
    const std::string xml = EngineTools::GetResources<std::string>("xml/bagUICfg");
    for (const XmlRow& mode : XmlRows(xml))
        for (const XmlRow& group : mode.Children())
            for (const XmlRow& sub : group.Children()) {
                BagUISubInfo info{.typeIndex = mode.Enum<BagUITypeDef>("typeIndex", NONE),
                                  .subIndex = sub.Int("subIndex"),
                                  .des = sub.Text("des"),
                                  .spriteName = sub.Text("spriteName")};
                // Rows are keyed by mode and sub-index, so a repeated pair replaces the earlier
                // one. The level between mode and sub-tab only groups and leaves no trace here.
                subInfos[info.typeIndex][info.subIndex] = std::move(info);
            }
}

void BagUI::SetAwake(bool isShow) {
    gCurPage = 0;
    Node& panel = *bagUIPanel;
    if (isShow) {
        // A bag opened for the yard is told that it is in the yard, or ModeAt would turn
        // PAINT_YARD into the mode of the present location, such as PAINT in the lobby.
        FreshBagUI(gNowType == PAINT_YARD ? Location::Yard : GlobalParameters::CurLocation());
        ComeToFront();
        GetNode().SetActive(true);
        CoverHud(true);
        // Tells OnTweenFinish which way the slide goes. If the bag is reopened while it slides
        // out, a finish then finds true and leaves the window on.
        playMode = true;
        TweenPosition::Begin(panel, SlideSeconds, Vec3(bagUIPanelInitPos, 0) + Offstage(), Vec3(bagUIPanelInitPos, 0),
                             Ease::Out)
            ->SetOnFinished(Callback(&BagUI::OnTweenFinish));
        StartRoutine(WaitFreshItems());
    } else {
        if (IsAct()) {
            CoverHud(false);
            playMode = false;
            // Starts from where the panel is now, so that closing during the slide in does not
            // make it jump.
            TweenPosition::Begin(panel, SlideSeconds, panel.LocalPosition(), Vec3(bagUIPanelInitPos, 0) + Offstage(),
                                 Ease::In)
                ->SetOnFinished(Callback(&BagUI::OnTweenFinish));
        }
        // Reset even if the window was already off, so that the next opening does not inherit a
        // mode, a sub-tab or a sale.
        gNowType = FEED;
        gNowSub = 0;
        OnSaleChanged(false);
    }
}

Vec3 BagUI::Offstage() const {
    // The bag leaves by the edge it is anchored to: the left beside the market, otherwise the
    // right.
    return Vec3(besideMarket ? -SlideDistance : SlideDistance, 0, 0);
}

/// The bag opens over the panel that the scene shows: after the street's, which may have been made since the bag was,
/// and on the travel board over the board's, which stands on the middle layer.
void BagUI::ComeToFront() {
    if (besideMarket) return;
    MoveTo(GlobalParameters::CurLocation() == Location::Travel ? UILayerDef::MiddleLayer : UILayerDef::FullScreenLayer);
    GetNode().SetSiblingIndex(INT_MAX);
}

void BagUI::MoveTo(UILayerDef layer) {
    // If the layer has no root, the window stays under its present parent.
    if (const Ref<Node> root = UIParent::LayerRoot(layer)) GetNode().SetParent(root, Keep::LocalPose);
}

void BagUI::OnTweenFinish() {
    if (playMode) return;
    GetNode().SetActive(false);
    // Undoes the move that ComeToFront makes on the travel board; beside the market the layer
    // belongs to SetMarketPlacement.
    if (!besideMarket) MoveTo(UILayerDef::FullScreenLayer);
}

bool BagUI::IsAct() const {
    return GetNode().IsActive();
}

void BagUI::FreshSubListView(BagUITypeDef mode) {
    const auto found = subInfos.find(mode);
    if (found == subInfos.end() || found->second.empty())
        return DebugTool::LogWarning("[BagUI.FreshSubListView] a mode without tabs: {}", static_cast<int>(mode));
    const auto rows = subRoot->Children();
    for (size_t k = 0; k < rows.size(); ++k) {
        const auto row = rows[k]->GetComponent<SubItemAttr>();
        if (!row) continue;
        // A row's position among the children is its sub-index, so their order in the layout
        // matters. A position without a configured sub-tab is hidden.
        const auto info = found->second.find(static_cast<int>(k));
        row->SetData(info == found->second.end() ? nullptr : &info->second);
    }
}

void BagUI::SelectSub(BagUITypeDef type, int sub) {
    gNowType = type;
    gNowSub = sub;
    bagList = BagMgr::i().GetItemsByBagTypeSub(UserMgr::i().strMyUserId(), static_cast<int>(type), sub);
    const int cells = BagMgr::i().GetBagGrid(static_cast<int>(type), sub);
    // The count may exceed the room, as in 22/20, since entries past the room are kept and shown.
    bagCapacity->SetText(fmt::format("{}/{}", bagList.size(), cells));
    CompareAndRepostion(bagList, cells);
    FreshItems(bagList);
}

void BagUI::FreshItems(const BagItems& list) {
    // The cells are about to receive other entries, so a remembered selection would point at the
    // wrong one.
    if (gItemSelectedObj) gItemSelectedObj->SetSelected(false);
    gItemSelectedObj = nullptr;
    const int room = BagMgr::i().GetBagGrid(static_cast<int>(gNowType), gNowSub);
    // Slots within the room come first, empty ones included, then the extension cell, then the
    // entries past the room. With room for 20 and 22 entries, rows 0 to 19 are slots, row 20
    // extends and rows 21 and 22 are over, 23 rows in all.
    std::vector<Ptr<BagWrapItemData>> rows;
    for (int k = 0; k < room; ++k)
        rows.push_back(New<BagWrapItemData>(std::cmp_less(k, list.size()) ? list[k] : nullptr));
    auto extension = New<BagWrapItemData>();
    extension->isLast = true;
    rows.push_back(extension);
    for (size_t k = std::max(room, 0); k < list.size(); ++k) rows.push_back(New<BagWrapItemData>(list[k]));

    std::vector<Ref<BagItemAttr>> cells = Cells();
    // Cells are only added, never destroyed; the surplus is hidden below. Cloning needs at least
    // one cell under itemRoot to copy from.
    while (cells.size() < rows.size())
        cells.push_back(cells.front()->GetNode().Clone(itemRoot)->GetComponent<BagItemAttr>());
    for (size_t k = 0; k < cells.size(); ++k) {
        cells[k]->GetNode().SetActive(k < rows.size());
        if (k < rows.size()) cells[k]->SetData(rows[k], static_cast<int>(k));
    }
    StartRoutine(WaitFreshItems());
}

std::vector<Ref<BagItemAttr>> BagUI::Cells() const {
    std::vector<Ref<BagItemAttr>> cells;
    for (const Ref<Node>& node : itemRoot->Children())
        if (const auto cell = node->GetComponent<BagItemAttr>()) cells.push_back(cell);
    return cells;
}

Routine BagUI::WaitFreshItems() {
    // The scroll view is measured at the end of the frame, after the cells have been switched on
    // or off and filled.
    co_await EndOfFrame();
    if (const auto scroll = itemRoot->GetComponent<ScrollView>()) scroll->UpdateLayout();
}

void BagUI::OnClickClose() {
    // At the charm show and in mirror mode the dressing goes on without the bag, so it is not
    // ended here.
    if (gNowType == DRESS && GlobalParameters::CurLocation() != Location::CharmShowTime && !Modes::In(Mode::Mirror))
        EndDressing();
    BagMgr::i().SubmitChangeCloth();
    BagMgr::i().CommitSale();
    // Furniture in the street is committed by a call of its own; every other mode, FEED and DRESS
    // included, submits the placing data.
    if (gNowType == PAINT_HOUSE)
        PaintMgr::i().CommitStreetItem();
    else
        PaintMgr::i().SubmitPlaceData();
    // Must follow the tests above, since it sets gNowType back to FEED.
    SetAwake(false);
    // The ring opened this bag; left open it would stand over the room with nothing behind it.
    Hud::FoldRing();
    UISound::PlayClose();
}

void BagUI::Update() {
    // A shop opened over the bag is the smaller window: the bag steps aside until it closes, so that neither its title
    // nor its close button shows above the shop.
    SetActive(bagUIAnchor, !ShopUI::i());
}

void BagUI::OnClickBG() {
    OnSaleChanged(false);
}

void BagUI::OnClickRecycle() {
    OnSaleChanged(!isSaleState);
}

void BagUI::OnClickBag() {
    gCurPage = 0;
    // Fetches the present tab again, with its order and its count.
    SelectSub(gNowType, gNowSub);
}

void BagUI::OnClickShop() {
    const int shopType = ShopTypeOf(gNowType);
    if (shopType < 0) return ShopUI::OpenUI();
    ShopUI::OpenUI(0, shopType, 1);
}

void BagUI::HideBtnClose(bool hide) {
    btnClose->GetNode().SetActive(!hide);
}
void BagUI::HideBtnRecycle(bool hide) {
    btnRecycle->GetNode().SetActive(!hide);
}
void BagUI::HideBtnShop(bool hide) {
    btnShop->GetNode().SetActive(!hide);
}

void BagUI::OnSaleChanged(bool sale) {
    if (sale == isSaleState) return;
    isSaleState = sale;
    btnRecycle->SetSprite(sale ? "button_coral_small" : "button_sand_small");
    SetActive(saleHint, sale);
    // Hidden cells are passed over; when one is used again, its SetData asks the window for the
    // sale state.
    for (const Ref<BagItemAttr>& cell : Cells())
        if (cell->GetNode().IsActive()) cell->SetIsSale(sale);
}

void BagUI::ResetBagUIPosition() {
    // Puts the panel at its resting place at once, without a slide.
    bagUIPanel->SetLocalPosition(Vec3(bagUIPanelInitPos, 0));
}

// Switches between the usual place on the right and one on the left beside the market. The flag
// also turns the slide around and keeps ComeToFront from changing the layer chosen here. Beside
// the market the sale and shop buttons are hidden.
void BagUI::SetMarketPlacement(bool beside) {
    besideMarket = beside;
    MoveTo(beside ? UILayerDef::MiddleLayer : UILayerDef::FullScreenLayer);
    Widget::Of(*bagUIAnchor).EditLayout().anchor = beside ? Align::Left : Align::Right;
    HideBtnRecycle(beside);
    HideBtnShop(beside);
}

}  // namespace tamsel
