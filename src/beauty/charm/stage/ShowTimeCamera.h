// The charm show's camera: it takes its place, and the show's music, when the stage starts.
#pragma once

#include "game/BaseCam.h"

namespace tamsel {

class ShowTimeCamera final : public BaseCam {
private:
    void Start() override;
};

}  // namespace tamsel
