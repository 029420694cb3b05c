// The treasure case in front of a house: a tap opens it for a reward.
#pragma once

#include "common/Engine.h"
#include "engine/scene/Component.h"

namespace tamsel {

class TreasureCase final : public Component {
public:
    void OnTap();
};

}  // namespace tamsel
