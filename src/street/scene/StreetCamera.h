// The street's camera: it takes its place and the street's music when the street starts.
#pragma once

#include "game/BaseCam.h"

namespace tamsel {

class StreetCamera final : public BaseCam {
private:
    void Start() override;
};

}  // namespace tamsel
