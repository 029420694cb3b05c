// One house place of the street: the plate that it shows, the owner's card, the house model dressed from it, and the
// question mark or treasure case over it.
#pragma once

#include <string>

#include "common/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

namespace tamsel {

class HomeInfoData;
class QuestionMark;
class TreasureCase;
class ZoneHouse;

class ZoneItem final : public Component {
public:
    void Bind(Binder& bind) override;

    /// Fills the place for a plate; `move` is set for the refills of a walk, which may ask for cards.
    void SetZoneInfo(int plate, bool move);
    /// Loads the model of a house type; `place` dresses it with that type's own street items.
    void ResetHouse(const std::string& houseId, bool place);
    void FreshHouse(bool place);
    /// Shows this place's card through the street's window, `offsetX` pixels across the screen.
    void OnPoint(float offsetX);

    const Ptr<HomeInfoData>& mData() const { return m_data; }

    int m_nPlate = 999;
    Ptr<HomeInfoData> m_data;
    Ref<ZoneHouse> zoneHouse;  ///< none before the first model has loaded
    Ref<QuestionMark> tfWenhao;
    Ref<TreasureCase> tfTreasureCase;

private:
    /// While the street's window is not there, the latest card waits for it.
    RoutineHandle pointRetry;
    float pointOffset = 0;
};

}  // namespace tamsel
