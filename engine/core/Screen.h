// The size in pixels of what is drawn to. The window sets it; without a window it is the design size.
#pragma once

#include "engine/core/Math.h"

namespace engine::Screen {

inline constexpr int DesignWidth = 1024, DesignHeight = 768;

int Width();
int Height();
void SetSize(int width, int height);

inline Vec2 Size() {
    return {Width(), Height()};
}

}  // namespace engine::Screen
