// The race's camera: it takes its place, the race's music at half its loudness, when the race scene starts.
#pragma once

#include "game/BaseCam.h"

namespace tamsel {

class RaceCamera final : public BaseCam {
private:
    void Start() override;
};

}  // namespace tamsel
