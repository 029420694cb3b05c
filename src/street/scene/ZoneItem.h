// One house place of the street: the plate that it shows, the owner's card, the house model dressed from it, and the
// question mark or treasure case over it.
#pragma once

#include <string>

#include "common/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

namespace tamsel {

class BagItem;
class HomeInfoData;
class QuestionMark;
class TreasureCase;
class ZoneHouse;

class ZoneItem final : public Component {
public:
    /// The house of a plate without a card, and of an owner whose house type the catalogue does not hold.
    static constexpr char DftHouse[] = "41700101";
    // Where the markers stand over the garden, and how large.
    static constexpr Vec3 QuestionMarkPosition{0, 0, 220}, TreasureCasePosition{0, 7, 185};
    static constexpr Vec3 TreasureCaseEuler{0, 180, 0};
    static constexpr float QuestionMarkScale = 0.15f, TreasureCaseScale = 0.07f;

    void Bind(Binder& bind) override;

    /// Fills the place for a plate; `move` is set for the refills of a walk, which may ask for cards.
    void SetZoneInfo(int plate, bool move);
    /// Loads the model of a house type; `place` dresses it with that type's own street items.
    void ResetHouse(const std::string& houseId, bool place);
    void FreshHouse(bool place);
    /// Shows this place's card through the street's window, `offsetX` pixels across the screen.
    void OnPoint(float offsetX);

    // The player's own house, which the decoration editor dresses from the bag.

    /// The place last filled with the player's plate, while the street is shown; else null.
    static Ref<ZoneItem> Mine();
    /// A street item now dresses the player's house: the player's records take it, and the house shows it.
    static void DressMine(const BagItem& item);

    const Ptr<HomeInfoData>& mData() const { return m_data; }

    int m_nPlate = 999;
    Ptr<HomeInfoData> m_data;
    Ref<ZoneHouse> zoneHouse;  ///< none before the first model has loaded
    Ref<QuestionMark> tfWenhao;
    Ref<TreasureCase> tfTreasureCase;

private:
    void PutUpMarkers(int plate);
    /// The house type that the card names, if the catalogue holds it.
    std::string HouseIdOf(const Ptr<HomeInfoData>& card) const;
    void LoadResCallback(const std::string& houseId, bool place, const Ref<Node>& model);

    /// While the street's window is not there, the latest card waits for it.
    RoutineHandle pointRetry;
    float pointOffset = 0;
};

}  // namespace tamsel
