// The broad jump's camera: it takes its place and the jump's music, at half volume, when the scene starts.
#pragma once

#include "game/BaseCam.h"

namespace tamsel {

class BroadJumpCamera final : public BaseCam {
private:
    void Start() override;
};

}  // namespace tamsel
