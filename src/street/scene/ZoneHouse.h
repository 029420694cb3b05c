// The outside of one house in the street: the model of its house type, dressed from the owner's record with a window,
// a door, a plate sign that shows the plate, a lawn, a plant, a fence and a street light, and dimmed at night.
#pragma once

#include <string>
#include <vector>

#include "common/Engine.h"
#include "engine/scene/Node.h"
#include "ui/TsBaseUI.h"

namespace engine {
class SceneText;
class Texture;
}  // namespace engine

namespace tamsel {

class BagItem;
class StreetLight;
class ZoneItem;

class ZoneHouse final : public TsBaseUI {
public:
    /// The plate text's character size: a character of size 1 stands a tenth of a unit per point of its font.
    static constexpr float CharacterSize = 3, CharacterScale = 0.1f;
    /// The light takes taps on a box of this size, standing on the ground, unless its model gives one.
    static constexpr Vec3 LightColliderSize{50, 150, 1}, LightColliderCenter{0, 75, 0};
    /// A fence model stands this far behind the house's origin, along the front of the garden.
    static constexpr Vec3 FencePosition{0, 0, -173};
    /// What the night leaves of the colours.
    static constexpr float NightShade = 120.0f / 255;
    /// The window and the lamp of a house without a card.
    static constexpr char DftWindow[] = "41600101", DftLamp[] = "41900101";
    /// The plate sign, the lawn, the plant and the fence that a house shows where its owner has put none.
    static constexpr char DftPlate[] = "41a00101", DftFloor[] = "42600101", DftPlant[] = "42500101",
                          DftFence[] = "41800101";

    void Bind(Binder& bind) override;

    /// Dresses the part of the item's sub-type; an empty id, or one that the catalogue does not hold, is ignored.
    void SetItem(const std::string& itemId);
    /// Day or night by the clock, with the owner's window and door, or the house type's own.
    void ChkDay();
    void SetPlateText(const std::string& text);
    /// The part that a street item of this sub-type dresses; null for those that load a model, and for the lamp.
    Ref<Node> Surface(int sub) const;

    Ref<engine::SceneText> m_txtPostCode;
    Ref<ZoneItem> zoneItem;
    /// The parts that the night dims, beside the fence and the lawn.
    std::vector<Ref<Node>> zoneALLDaySceneObjects;
    Ref<Node> tfWindow, tfDoor, tfPlate, tfFence, tfFloor, tfPlant;
    Ref<StreetLight> streetLight;

private:
    void Awake() override;

    /// Loads the item's texture onto each part's own material.
    void SetTexture(std::vector<Ref<Node>> parts, const std::string& itemId);
    /// Puts a model under the house: a fence in place of the one there, any other decoration at the origin.
    void LoadModel(const std::string& itemId, int sub);
    void LoadFbxCallback(const std::string& itemId, int sub, const Ref<Node>& model);
    /// The owner's window and door, or the house type's, by day or by night.
    void DressWindowAndDoor(bool day);
    void DressWithoutCard(float shade);
};

}  // namespace tamsel
