// The part of the screen that the scene shows through: the view less the head-up display's bars and buttons and any
// open window. Whatever frames something in the scene for the player asks here instead of keeping its own margins.
#pragma once

#include <vector>

#include "common/Engine.h"
#include "engine/scene/Node.h"

namespace tamsel::FreeScreen {

/// The screen, in pixels from the bottom left.
Rect Whole();
/// What covers the scene: the pictures and words of the head-up display as the room view shows them, also while
/// decorating hides it, and those of every window open above it but a notice and, if one is given, the window `besides`
/// (an overlay that asks what else covers the scene).
std::vector<Rect> Covered(const Node* besides = nullptr);
/// Whether the rectangle lies on the screen and clear of everything that covers the scene.
bool IsClear(const Rect& rect);

}  // namespace tamsel::FreeScreen
