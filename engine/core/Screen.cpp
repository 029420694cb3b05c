/*
 * Holds one drawing size for the process, at least 1 by 1 whatever is set.
 */
#include "engine/core/Screen.h"

namespace engine::Screen {
namespace {
glm::ivec2 size{DesignWidth, DesignHeight};
}

int Width() {
    return size.x;
}

int Height() {
    return size.y;
}

void SetSize(int width, int height) {
    size = {std::max(width, 1), std::max(height, 1)};
}

}  // namespace engine::Screen
