// The part of the screen that the scene shows through: the view less the head-up display's bars and buttons and any
// open window, and how a camera frames something clear of the rest. Whatever frames something in the scene for the
// player asks here instead of keeping its own margins.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "common/Engine.h"
#include "common/Hook.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace tamsel::FreeScreen {

/// The screen, in pixels from the bottom left.
Rect Whole();
/// What covers the scene: the pictures and words of the head-up display as the room view shows them, also while
/// decorating hides it, and those of every window open beside or above it, such as the bag, but a notice and the
/// windows `besides` (an overlay that asks what else covers the scene, a window that is closing). Where the bag is
/// among those, so is the ring of entries that folds with it.
std::vector<Rect> Covered(std::initializer_list<const Node*> besides = {});
/// What is drawn on the screen now: the head-up display as it shows at the moment, and every window but a notice and
/// those `besides`. For something that must not lie over what the player can see and touch, such as a button of
/// an overlay.
std::vector<Rect> Drawn(std::initializer_list<const Node*> besides = {});
/// What the head-up display covers of the room view, as above, without any window.
std::vector<Rect> HudCovered();
/// The stretch of the screen's height, in pixels from the bottom, that the head-up display leaves open across the
/// whole width: from the top of its buttons along the bottom to the lowest edge of its bars along the top. What shows
/// within it shows whole wherever it comes across the screen, but under the buttons down the side. The display keeps
/// it for all who ask, and measures it again as it changes; while there is none, it is measured at each call.
struct Band {
    float low = 0, high = 0;
};
Band OpenBand();
/// The band as the head-up display stands at this moment, measured afresh: what the display keeps.
Band MeasureBand();
/// The band that the head-up display keeps, while it is open. The display answers.
inline Hook<std::optional<Band>()> KeptBand;
/// How high something that stands over a stretch of the screen's width shows clear of those of the rectangles that
/// stand over it from the screen's top half, in pixels from the bottom.
float ClearBelow(float fromX, float toX, const std::vector<Rect>& covered);
/// What something framed keeps between itself and what covers the screen, in pixels.
constexpr float Gap = 4;
/// The bag's window, while it is open: it closes as the decoration editor or the bath opens from it. The bag answers.
inline Hook<const Node*()> OpenBag;
/// Whether the rectangle lies on the screen and clear of everything that covers the scene.
bool IsClear(const Rect& rect);

// Framing.

/// The area of a rectangle on the screen; none when it is empty.
float Area(const Rect& rect);
/// How much of a picture on the screen lies off it or under the rectangles that cover it, counting overlaps of those
/// twice; more than any picture could when it is none (the thing lies partly behind the camera).
float HiddenArea(const std::optional<Rect>& shown, const std::vector<Rect>& covered);
/// The same, but each point of the picture counted once however many rectangles lie over it: what a player misses.
float HiddenAreaOnce(const std::optional<Rect>& shown, const std::vector<Rect>& covered);
/// Of the places between `low` and `high` along which a camera slides, the nearest to `from` at which a thing shows
/// least hidden, given where it shows on the screen from each place; `from` itself while nothing hides it there.
float ClearestPlace(float from, float low, float high, const std::function<std::optional<Rect>(float)>& shownFrom,
                    const std::vector<Rect>& covered);
/// Where a camera that keeps its angles stands to show a box whole in the middle of a part of its view (in viewport
/// shares), as large as the given shares of that part's width and height allow, and no nearer to it than `nearest`.
Vec3 CloseUp(const Camera& lens, const Bounds& box, const Rect& stage, Vec2 fill, float nearest);

}  // namespace tamsel::FreeScreen
