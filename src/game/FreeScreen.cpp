#include "game/FreeScreen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/render/Camera.h"
#include "engine/widgets/Containers.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetTree.h"
#include "game/Hud.h"
#include "ui/NoticeUI.h"
#include "ui/UIParent.h"

namespace tamsel::FreeScreen {
namespace {

/// A picture or words; a blocker only catches touches (or dims) while the scene shows through.
bool Draws(Widget& widget) {
    return (dynamic_cast<Sprite*>(&widget) || dynamic_cast<Label*>(&widget)) && !dynamic_cast<Blocker*>(&widget);
}

/// The groups of the head-up display that stand over the room view. Decorating, the bag and the bath hide some of
/// them for a while, so each counts as shown whatever its own state; what is hidden inside it stays hidden.
constexpr std::array<const char*, 5> HudGroups{"LeftTopAnchor", "RightTopAnchor", "buffNode", "hideWhenMenuOpen",
                                               "placeCorner"};
constexpr const char* MenuGroup = "corner";
/// Of those, the bars along the screen's top and the buttons along its bottom.
constexpr std::array<const char*, 3> TopBars{"LeftTopAnchor", "RightTopAnchor", "buffNode"};
constexpr const char* BottomRow = "placeCorner";

/// Whether the widget draws something, counting from its group down.
bool DrawsWithin(Widget& widget, const Node& group) {
    if (!Draws(widget)) return false;
    for (const Node* at = &widget.GetNode(); at != &group; at = at->Parent().Get()) {
        if (!at || !at->ActiveSelf()) return false;
        if (const Widget* own = WidgetTree::On(*at); own && own->Alpha() <= 0) return false;
    }
    return true;
}

void AddGroup(const Node& window, const char* name, std::vector<Rect>& into, const Node* besides = nullptr) {
    const Ref<Node> group = window.FindDescendant(name);
    if (!group) return;
    for (const Ref<Widget>& widget : group->GetComponentsInChildren<Widget>(Search::All)) {
        if (!DrawsWithin(*widget, *group) || (besides && widget->GetNode().IsUnder(*besides))) continue;
        widget->UpdateLayout();
        if (const Rect rect = WidgetTree::VisibleRect(*widget); !rect.IsEmpty()) into.push_back(rect);
    }
}

/// What is shown on a layer of windows but those given. A notice passes in a few seconds and finds its own place, so
/// nothing is framed around it.
void AddShown(UILayerDef layer, std::initializer_list<const Node*> besides, const Node* hud, const Node* menu,
              std::vector<Rect>& into) {
    const Ref<Node> root = UIParent::LayerRoot(layer);
    if (!root || !root->IsActive()) return;
    const Ref<NoticeUI> notice = NoticeUI::i();
    const auto under = [](const Widget& widget, const Node* window) {
        return window && widget.GetNode().IsUnder(*window);
    };
    for (const Ref<Widget>& widget : root->GetComponentsInChildren<Widget>()) {
        if (!Draws(*widget) || under(*widget, notice ? &notice->GetNode() : nullptr) || under(*widget, hud) ||
            under(*widget, menu) ||
            std::ranges::any_of(besides, [&](const Node* window) { return under(*widget, window); }))
            continue;
        if (const Rect rect = widget->VisibleRect(); !rect.IsEmpty()) into.push_back(rect);
    }
}

}  // namespace

Rect Whole() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->ScreenRect() : Rect{};
}

namespace {

/// The head-up display's part of what covers the scene. The bag's ring of entries folds as the bag closes.
std::vector<Rect> HudCovered(bool bagCloses) {
    std::vector<Rect> covered;
    if (const Ref<Node> hud = Hud::Bars())
        for (const char* group : HudGroups) AddGroup(*hud, group, covered);
    if (const Ref<Node> menu = Hud::Menu())
        AddGroup(*menu, MenuGroup, covered, bagCloses ? Hud::MenuRing().Get() : nullptr);
    return covered;
}

}  // namespace

std::vector<Rect> HudCovered() {
    return HudCovered(false);
}

Band OpenBand() {
    if (const std::optional<Band> kept = KeptBand()) return *kept;
    return MeasureBand();
}

Band MeasureBand() {
    const Rect screen = Whole();
    Band band{screen.Min().y, screen.Max().y};
    std::vector<Rect> top, bottom;
    if (const Ref<Node> hud = Hud::Bars()) {
        for (const char* group : TopBars) AddGroup(*hud, group, top);
        AddGroup(*hud, BottomRow, bottom);
    }
    if (const Ref<Node> menu = Hud::Menu()) AddGroup(*menu, MenuGroup, bottom);
    for (const Rect& bar : top) band.high = std::min(band.high, bar.Min().y);
    for (const Rect& button : bottom) band.low = std::max(band.low, button.Max().y);
    return band;
}

float ClearBelow(float fromX, float toX, const std::vector<Rect>& covered) {
    const Rect screen = Whole();
    float line = screen.Max().y;
    for (const Rect& cover : covered)
        if (cover.Min().y > screen.Center().y && cover.Max().x > fromX && cover.Min().x < toX)
            line = std::min(line, cover.Min().y);
    return line;
}

std::vector<Rect> Covered(std::initializer_list<const Node*> besides) {
    const Node* bag = OpenBag();
    std::vector<Rect> covered = HudCovered(bag && std::ranges::find(besides, bag) != besides.end());
    const Ref<Node> hud = Hud::Bars(), menu = Hud::Menu();
    // The full-screen layer holds the head-up display, counted above, and the windows as wide as the bag.
    for (const UILayerDef layer : {UILayerDef::FullScreenLayer, UILayerDef::MiddleLayer, UILayerDef::TopLayer})
        AddShown(layer, besides, hud.Get(), menu.Get(), covered);
    return covered;
}

std::vector<Rect> Drawn(std::initializer_list<const Node*> besides) {
    std::vector<Rect> drawn;
    for (const UILayerDef layer :
         {UILayerDef::BottomLayer, UILayerDef::FullScreenLayer, UILayerDef::MiddleLayer, UILayerDef::TopLayer})
        AddShown(layer, besides, nullptr, nullptr, drawn);
    return drawn;
}

bool IsClear(const Rect& rect) {
    const Rect whole = Whole();
    if (glm::any(glm::lessThan(rect.Min(), whole.Min())) || glm::any(glm::greaterThan(rect.Max(), whole.Max())))
        return false;
    for (const Rect& cover : Covered())
        if (!rect.Intersection(cover).IsEmpty()) return false;
    return true;
}

float Area(const Rect& rect) {
    return rect.IsEmpty() ? 0.f : rect.width * rect.height;
}

float HiddenArea(const std::optional<Rect>& shown, const std::vector<Rect>& covered) {
    if (!shown) return std::numeric_limits<float>::max();
    float hidden = Area(*shown) - Area(shown->Intersection(Whole()));
    for (const Rect& cover : covered) hidden += Area(shown->Intersection(cover));
    return hidden;
}

float HiddenAreaOnce(const std::optional<Rect>& shown, const std::vector<Rect>& covered) {
    if (!shown) return std::numeric_limits<float>::max();
    const Rect onScreen = shown->Intersection(Whole());
    std::vector<Rect> over;
    std::vector<float> xs{onScreen.Min().x, onScreen.Max().x}, ys{onScreen.Min().y, onScreen.Max().y};
    for (const Rect& cover : covered) {
        const Rect part = onScreen.Intersection(cover);
        if (part.IsEmpty()) continue;
        over.push_back(part);
        xs.insert(xs.end(), {part.Min().x, part.Max().x});
        ys.insert(ys.end(), {part.Min().y, part.Max().y});
    }
    std::ranges::sort(xs);
    std::ranges::sort(ys);
    // The edges of the covers cut the picture into cells, each of them covered whole or not at all.
    float hidden = Area(*shown) - Area(onScreen);
    for (size_t i = 1; i < xs.size(); ++i)
        for (size_t j = 1; j < ys.size(); ++j) {
            const Vec2 middle{(xs[i - 1] + xs[i]) / 2, (ys[j - 1] + ys[j]) / 2};
            if (std::ranges::any_of(over, [&](const Rect& part) { return part.Contains(middle); }))
                hidden += (xs[i] - xs[i - 1]) * (ys[j] - ys[j - 1]);
        }
    return hidden;
}

float ClearestPlace(float from, float low, float high, const std::function<std::optional<Rect>(float)>& shownFrom,
                    const std::vector<Rect>& covered) {
    constexpr float Step = 10;
    const auto hidden = [&](float at) { return HiddenArea(shownFrom(at), covered); };
    float best = from, least = hidden(from);
    for (float shift = Step; least > 0 && (from - shift >= low || from + shift <= high); shift += Step)
        for (const float at : {from - shift, from + shift}) {
            if (at < low || at > high) continue;
            if (const float area = hidden(at); area < least) {
                best = at;
                least = area;
            }
        }
    return best;
}

Vec3 CloseUp(const Camera& lens, const Bounds& box, const Rect& stage, Vec2 fill, float nearest) {
    const Vec3 size = box.Size();
    const float across = std::max(size.x, size.z);
    const float tall = 2 * std::tan(glm::radians(lens.fieldOfView) / 2);  // the view's height a unit ahead
    const float ahead = std::max(
        {across / (fill.x * stage.width * tall * lens.Aspect()), size.y / (fill.y * stage.height * tall), nearest});
    const Ray ray = lens.ViewportRay(stage.Center());
    return box.Center() - ray.direction * (ahead / glm::dot(ray.direction, lens.GetNode().Forward()));
}

}  // namespace tamsel::FreeScreen
