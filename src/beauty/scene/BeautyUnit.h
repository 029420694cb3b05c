// A platform of the contest street and its five places, each showing an entry's number and votes in front of the
// entry's dog, which the scene makes and keeps.
#pragma once

#include <vector>

#include "beauty/ContestWalk.h"
#include "common/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace engine {
class SceneText;
}

namespace tamsel {

class BeautyData;

class BeautyItem final : public Component {
public:
    void Bind(Binder& bind) override;

    /// Shows the number, and its entry if the contest knows one; below 1 shows "--".
    void SetZoneInfo(int no, bool create);
    /// The entry is in the middle of the screen: its card shows at that offset.
    void OnPoint(float offset);
    /// A tap: the card shows over the place.
    void SetDataAndShow(Vec3 position);

    int m_nNo = 999;
    Ptr<BeautyData> m_data;
    Ref<engine::SceneText> m_txtNo, m_txtVote;

private:
    Routine RetryPoint(float offset);
};

class NBeautyUnit final : public Component {
public:
    static constexpr int UNIT_PET_CNT = ContestWalk::UNIT_PET_CNT;

    void Bind(Binder& bind) override;

    /// Shows the five numbers that the walk gives the platform.
    void SetBeautyData(const ContestWalk::Numbers& numbers);
    /// The first place in the middle band of the screen is current; none hides the card.
    void CheckShowHomeInfo();
    void SetPetsActive();
    void SetPetsInactive();

    std::vector<Ref<BeautyItem>> pets;
};

}  // namespace tamsel
