// The message board on the living-room wall, which a tap opens.
#pragma once

#include "items/ItemBaseFG.h"

namespace tamsel {

class MsgBoardSrc final : public ItemBaseFG {
public:
    bool CallOnTap() override;
};

}  // namespace tamsel
