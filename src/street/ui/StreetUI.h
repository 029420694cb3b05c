// The street's panel: the main window with its menu and search, the card of the house in front of the dog, the panel
// for a plate without a house, and the place of the friend list.
#pragma once

#include "common/Engine.h"
#include "engine/scene/Node.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class HomeInfoAttr;
class HomeInfoData;
class StreetMainUI;

class StreetUI final : public TsWindow<StreetUI, UILayerDef::FullScreenLayer> {
public:
    /// Where hidden parts wait, far off the screen.
    static constexpr Vec3 hidePos{4000, 4000, 4000};
    /// The width of the columns of buttons down either side of the screen, in interface units.
    static constexpr float SideColumns = 130;

    /// Opens the panel in the street or a race, and gives it; elsewhere it opens nothing and gives null. Unlike this,
    /// `i()` never opens it.
    static Ref<StreetUI> OpenUI();

    /// The dog stands at a house, or a walker was tapped: `offsetX` is a screen x in pixels, `offsetY` interface
    /// units above the middle band.
    void ShowHomeInfo(int plate, const Ptr<HomeInfoData>& data, float offsetX, float offsetY);
    void ShowEmptyHome(float offsetX);
    void HideEmptyHome();
    /// The dog has moved on.
    void HideHomeInfo();
    /// Shows the current plate's card again from what the street holds, after a reply or a new start.
    void UpdateHomeInfo();
    /// The card's buttons follow the friend lists.
    void ShowCardButtons();

    /// Puts the card at a point of the interface's world, and then `posY` above the middle, a little to the left.
    void SetShowHomeInfoPos(Vec3 worldPosition, float posY);
    /// A walker was tapped: its owner's card hangs below the dog, whose feet stand at that point of the interface's
    /// world, on the road, where it stands over no house.
    void ShowWalkerCard(int plate, const Ptr<HomeInfoData>& data, Vec3 feet);
    /// The menu opens over the road: a walker's card there folds.
    void FoldWalkerCard();
    static void SetScreenPos(Node& transform, float offsetX, float offsetY);
    /// A screen x in pixels as an x of the panel, whose middle is the screen's.
    static float GetScreenPosX(float offsetX);

    void OnBackHome();
    /// The race's challenge picks friends here.
    void OpenFrdUI();
    void CloseFrdUI();
    /// Folds the search and the menu, as the dog sets off.
    void CloseFindAndMenu();
    /// The bag stands over the places' corner, or has gone.
    void CoverCorner(bool covered);
    /// The search box reaches this far across the screen, in pixels, or 0 once it is folded: the card and the
    /// empty-home panel stand to the right of it meanwhile.
    void KeepClearOfSearch(float rightEdge);

    void Bind(Binder& bind) override;
    void GC() override;
    void FreshLanguage() override;

    Ref<StreetMainUI> mStreetMainUI;
    Ref<Node> m_gHomeInfo;
    Ref<HomeInfoAttr> mHomeInfoAttr;
    Ref<Node> m_gEmptyHome;
    Ref<Label> labEmpty;
    /// Where the friend list stands.
    Ref<Node> frdListRoot;
    Vec3 initHomeUIPos{0};

private:
    void Awake() override;
    void Start() override;
    void OnClickEmptyHome() { HideEmptyHome(); }
    /// An x of the panel at which a part of that half width stays whole on the screen, clear of the buttons at the
    /// sides and of the search box.
    float InView(float x, float halfWidth) const;
    void PlaceCard(Vec3 at);
    void PlaceEmptyHome(Vec3 at);

    /// Where the card and the empty-home panel were last put, before keeping them in view.
    Vec3 cardAt{0}, emptyAt{0};
    float searchEdge = 0;
    /// The card shown is a walker's, on the road.
    bool walkerCard = false;
};

}  // namespace tamsel
