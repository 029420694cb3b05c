// A grid of captioned pictures.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace sheet {

struct Cell {
    engine::Image picture;
    std::string caption;
};

/// Lays the cells out in rows. Each gets a square of `size` pixels; a larger picture is shrunk to fit.
engine::Image LayOutPage(const std::vector<Cell>& cells, int columns, int size, engine::Color paper);

}  // namespace sheet
