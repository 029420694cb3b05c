// The street object: two units of four house places that take turns ahead of the walk, the four layers of the
// background that scroll behind them, the drifting cloud, and what day and night change.
#pragma once

#include <array>
#include <vector>

#include "common/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "street/StreetWalkModel.h"

namespace engine {
class Texture;
}

namespace tamsel {

class ZoneItem;

class ZoneUnit final : public Component {
public:
    static constexpr int UNIT_ZONE_CNT = StreetWalkModel::UNIT_ZONE_CNT;
    // Each background layer moves by the street's step over its divisor, and its two tiles are so wide.
    static constexpr float PARAM_SKY = 40, mBgSky = 2500;
    static constexpr float PARAM_CLOUD = 20, mBgCloud = 2500;
    static constexpr float PARAM3 = 10, m_bg3 = 2500;
    static constexpr float PARAM4 = 2, m_bg4 = 2500;
    /// The drifting cloud moves at half the step and wraps between these.
    static constexpr float PARAM2 = 2, m_bg2a = 1000, m_bg2b = -1000;

    void Bind(Binder& bind) override;

    /// Has the walk place the units so that the plate is in the middle, and fills all eight places.
    void SetStart(int plate);

    /// One step of the walk by `step`: the units as the walk moves them, the background, then day or night.
    void DoMoveScene(float step);
    void DoMoveOnlyBg(float step);
    void SetInfoHouse1(bool move);
    void SetInfoHouse2(bool move);
    /// The plate of house 1 to 8: unit 1's four, then unit 2's.
    int GetPostCode(int house) const;
    /// Shows the card of the first place in the middle band, or hides it when there is none.
    void CheckShowHomeInfo();
    /// Day or night by the clock; only a change is applied, unless `first`.
    void ChkDay(bool first);

    static void MoveBg(float step, Node& t1, Node& t2, float width);
    static void MoveCloud(float step, Node& tf, float a, float b);

    /// The places of each unit, lowest plate first; the template gives four to each.
    std::vector<Ref<ZoneItem>> house1, house2;
    Ref<Node> Unit1, Unit2;
    /// The parent of the player's dog and of the walkers; it never moves.
    Ref<Node> tfMove;
    /// The tiles of the four layers. A sky or tree tile is its picture's quad; a hill tile holds its picture as its
    /// first renderer, and a windmill; a cloud tile, a few clouds.
    Ref<Node> tfSky1, tfSky2, tfCloud1, tfCloud2, mount1, mount2, tree1, tree2;
    Ref<Node> cloud, tfRainbow, sun;
    /// The windmills, whose sails turn; the meteors, with their `Meteor`; the scenery that the night tints.
    std::vector<Ref<Node>> windMills, meteors, allSceneObjects;
    Ptr<Texture> dayBG, nightBG, dayShanpo, nightShanpo, sunDay, sunNight, sunNight2;
    /// The place last filled with the player's own plate.
    Ref<ZoneItem> myZoneItem;
    bool bIsDay = true;

private:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    void MoveUnit(float step);
    /// Puts the units where the walk has them.
    void PlaceUnits();
    static void SetInfoHouse(const std::vector<Ref<ZoneItem>>& places, const StreetWalkModel::Plates& plates,
                             bool move);
    static Ref<ZoneItem> Place(const std::vector<Ref<ZoneItem>>& places, int index);
};

}  // namespace tamsel
