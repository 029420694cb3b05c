// The treasure case in front of a house: a tap opens it for a reward.
#pragma once

#include "common/Engine.h"
#include "engine/scene/Component.h"

namespace tamsel {

class TreasureCase final : public Component {
public:
    void OnTap();

    /// The plate of the house that it stands before, as the place that put it up says.
    int m_nPlate = 0;
};

}  // namespace tamsel
