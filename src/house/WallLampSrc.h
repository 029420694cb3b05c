// The bedroom's wall lamp, which a tap switches on and off.
#pragma once

#include "items/ItemBaseFG.h"

namespace tamsel {

class WallLampSrc final : public ItemBaseFG {
public:
    bool CallOnTap() override;
    void OnTapLamp();
};

}  // namespace tamsel
