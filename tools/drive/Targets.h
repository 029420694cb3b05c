// Finds what a script names on the screen, and touches it as a finger would.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/Widget.h"
#include "tools/drive/Driver.h"

namespace drive {

/// The active nodes that a target such as "ShopUI/cell[2]/btnBuy" means, in tree order.
std::vector<Ref<Node>> FindAll(std::string_view target);
/// The first of them; throws if there is none.
Node& Find(std::string_view target);

/// What a label or an input shows, or else the labels below the node, joined by " | ".
std::string TextOf(const Node& node);
/// "@KEY" becomes that key's text, and "name:40200101" that item's name, both in the edition being played.
std::string Wording(std::string_view text);

/// Whether any of it would be in a picture, if nothing covered it.
bool IsOnScreen(Node& node);
/// Where its middle is, for any node that a camera shows.
std::optional<Vec2> CenterOf(Node& node);
/// Where a finger reaches it. Throws, saying why, if it is hidden, off the screen, covered or disabled.
Vec2 TouchPointOf(Node& node);
/// What a finger put on its middle would meet: the widget there, and why that is not the node (or a part of it, or
/// what holds it), if it is not: it is off the screen, nothing there takes touches, or something stands in front, a
/// widget or, before a node of the scene, another one such as a dog walking past.
struct Front {
    Ref<Widget> widget;
    std::optional<std::string> obstacle;
};
Front FrontOf(Node& node);
/// What of the scene a finger at the point meets before the node, if the node has a shape of its own to meet.
std::optional<std::string> SceneObstacle(Node& node, Vec2 point);

/// The screen point of a place. For a touch it waits a moment until that can be touched, and throws if it cannot.
Vec2 Reach(Driver& driver, std::string_view place);
/// The same for where a finger only passes or ends, which may be covered.
Vec2 Locate(std::string_view place);

/// Each takes one frame.
void Press(Driver& driver, Vec2 point, int finger = 0);
void Release(Driver& driver, Vec2 point, int finger = 0);
void Tap(Driver& driver, Vec2 point);
/// Moves a finger that is down.
void Slide(Driver& driver, Vec2 from, Vec2 to, double seconds);

}  // namespace drive
