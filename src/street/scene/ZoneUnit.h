// The street object: two units of four house places that take turns ahead of the walk, the four layers of the
// background that scroll behind them, the drifting cloud, and what day and night change.
#pragma once

#include <array>
#include <vector>

#include "common/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "street/StreetConst.h"

namespace engine {
class Texture;
}

namespace tamsel {

class ZoneItem;

class ZoneUnit final : public Component {
public:
    static constexpr int UNIT_ZONE_CNT = 4;
    /// The width of a unit; the two stay this far apart.
    static constexpr float m_unitX = 2500;
    // Each background layer moves by the street's step over its divisor, and its two tiles are so wide.
    static constexpr float PARAM_SKY = 40, mBgSky = 2500;
    static constexpr float PARAM_CLOUD = 20, mBgCloud = 2500;
    static constexpr float PARAM3 = 10, m_bg3 = 2500;
    static constexpr float PARAM4 = 2, m_bg4 = 2500;
    /// The drifting cloud moves at half the step and wraps between these.
    static constexpr float PARAM2 = 2, m_bg2a = 1000, m_bg2b = -1000;
    /// Where unit 1 stands for each start place: that place is then in the middle of the screen.
    static constexpr std::array<float, UNIT_ZONE_CNT> m_posX{-750, -250, 250, 750};
    /// The street moves by the walking velocity times this in a step.
    static constexpr float StepPerVelocity = -10;
    /// Past the last plate, or before the first, by this much, a refill stops the walk that way.
    static constexpr int EndMargin = 10;

    void Bind(Binder& bind) override;

    /// Places the units so that the plate is in the middle, and fills all eight places.
    void SetStart(int plate);
    /// The place of unit 1 that shows the plate: -1 for some plates below the first, which the street never starts at.
    static int StartPlace(int plate) {
        return ((plate - StreetConst::RECORD_START) % UNIT_ZONE_CNT + 2) % UNIT_ZONE_CNT;
    }
    void SetStartPostion(int pos);
    void SetStartData(int plate, int pos);

    /// One step of the walk: the units, the background, then day or night.
    void DoMoveScene(float step);
    void DoMoveOnlyBg(float step);
    void SetInfoHouse1(bool move);
    void SetInfoHouse2(bool move);
    void SetInfoHouse1Move(bool inc);
    void SetInfoHouse2Move(bool inc);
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
    std::array<int, UNIT_ZONE_CNT> arrZone1{}, arrZone2{};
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
    /// The new plates of a refilled unit may reach past either end of the street.
    void CheckEnds(const std::array<int, UNIT_ZONE_CNT>& plates);
    static void SetInfoHouse(const std::vector<Ref<ZoneItem>>& places, const std::array<int, UNIT_ZONE_CNT>& plates,
                             bool move);
    static Ref<ZoneItem> Place(const std::vector<Ref<ZoneItem>>& places, int index);
};

}  // namespace tamsel
