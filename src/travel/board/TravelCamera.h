// The travel board's camera: it takes its place and starts the journey's music when the board opens. The board
// moves it after the dog.
#pragma once

#include "game/BaseCam.h"

namespace tamsel {

class TravelCamera final : public BaseCam {
private:
    void Start() override;
};

}  // namespace tamsel
