#include "hud/FreeScreen.h"

#include <array>

#include "engine/render/Camera.h"
#include "engine/widgets/Containers.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetTree.h"
#include "hud/MainUI.h"
#include "hud/MenuUI.h"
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

/// Whether the widget draws something, counting from its group down.
bool DrawsWithin(Widget& widget, const Node& group) {
    if (!Draws(widget)) return false;
    for (const Node* at = &widget.GetNode(); at != &group; at = at->Parent().Get()) {
        if (!at || !at->ActiveSelf()) return false;
        if (const Widget* own = WidgetTree::On(*at); own && own->Alpha() <= 0) return false;
    }
    return true;
}

void AddGroup(const Node& window, const char* name, std::vector<Rect>& into) {
    const Ref<Node> group = window.FindDescendant(name);
    if (!group) return;
    for (const Ref<Widget>& widget : group->GetComponentsInChildren<Widget>(Search::All)) {
        if (!DrawsWithin(*widget, *group)) continue;
        widget->UpdateLayout();
        if (const Rect rect = WidgetTree::VisibleRect(*widget); !rect.IsEmpty()) into.push_back(rect);
    }
}

/// What is shown on a layer of windows. A notice passes in a few seconds and finds its own place, so nothing is framed
/// around it.
void AddShown(UILayerDef layer, const Node* besides, std::vector<Rect>& into) {
    const Ref<Node> root = UIParent::LayerRoot(layer);
    if (!root || !root->IsActive()) return;
    const Ref<NoticeUI> notice = NoticeUI::i();
    const auto under = [](const Widget& widget, const Node* window) {
        return window && widget.GetNode().IsUnder(*window);
    };
    for (const Ref<Widget>& widget : root->GetComponentsInChildren<Widget>()) {
        if (!Draws(*widget) || under(*widget, notice ? &notice->GetNode() : nullptr) || under(*widget, besides))
            continue;
        if (const Rect rect = widget->VisibleRect(); !rect.IsEmpty()) into.push_back(rect);
    }
}

}  // namespace

Rect Whole() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->ScreenRect() : Rect{};
}

std::vector<Rect> Covered(const Node* besides) {
    std::vector<Rect> covered;
    if (const auto hud = MainUI::i())
        for (const char* group : HudGroups) AddGroup(hud->GetNode(), group, covered);
    if (const auto menu = MenuUI::i()) AddGroup(menu->GetNode(), MenuGroup, covered);
    for (const UILayerDef layer : {UILayerDef::MiddleLayer, UILayerDef::TopLayer}) AddShown(layer, besides, covered);
    return covered;
}

bool IsClear(const Rect& rect) {
    const Rect whole = Whole();
    if (glm::any(glm::lessThan(rect.Min(), whole.Min())) || glm::any(glm::greaterThan(rect.Max(), whole.Max())))
        return false;
    for (const Rect& cover : Covered())
        if (!rect.Intersection(cover).IsEmpty()) return false;
    return true;
}

}  // namespace tamsel::FreeScreen
