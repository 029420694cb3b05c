// What a player reads, looks at or touches on the screen, so that whatever comes to lie over the windows for a while,
// such as a notice or the guide's bubble, can rest where it hides least of it.
#pragma once

#include <initializer_list>
#include <vector>

#include "common/Engine.h"
#include "engine/scene/Node.h"

namespace tamsel::ScreenWords {

/// Where the words, buttons, text boxes and pictures of the open windows and of the head-up display show, in screen
/// pixels, but for those under the nodes `besides`. A picture larger than an eighth of the screen is a panel that
/// others lie on, and does not count.
std::vector<Rect> Needed(std::initializer_list<const Node*> besides);
/// Of those, only the words.
std::vector<Rect> Words(std::initializer_list<const Node*> besides);
/// How much of them a rectangle hides, keeping `gap` pixels from each.
float Hidden(const Rect& rect, const std::vector<Rect>& needed, float gap);

}  // namespace tamsel::ScreenWords
