// Whether the buttons that show are laid out so that a player can see and reach every one of them.
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Containers.h"
#include "engine/widgets/ScrollView.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Targets.h"
#include "ui/UIParent.h"

namespace drive {
namespace {

/// A button may lie partly outside what it is clipped to only where the player can scroll it into view.
bool IsScrolled(const Node& node) {
    for (const Node* at = node.Parent().Get(); at; at = at->Parent().Get())
        if (at->GetComponent<ScrollView>()) return true;
    return false;
}

/// A drawer slid away, such as the treats beside a lesson, keeps its buttons wholly off the screen until its tab
/// brings it in; so does a panel parked aside until its turn, or slid out of the slot that clips it: nothing of the
/// panel that holds the button shows, so the player sees no panel rather than a button gone astray from one.
bool IsPutAway(const Node& node) {
    for (const Node* at = &node; at; at = at->Parent().Get()) {
        if (at->GetComponent<TweenPosition>()) return true;
        const auto panel = at == &node ? nullptr : at->GetComponent<Sprite>();
        if (panel && !at->GetComponent<Button>() && !panel->LocalRect().IsEmpty() && panel->VisibleRect().IsEmpty())
            return true;
    }
    return false;
}

/// The camera through which its interface is seen: its canvas's, which a scene camera that shows every layer must not
/// stand in for.
Ref<Camera> CameraOf(Widget& widget) {
    const Ref<Canvas> canvas = widget.GetNode().GetComponentInParent<Canvas>();
    return canvas && canvas->GetCamera() ? canvas->GetCamera() : Camera::ForLayer(widget.GetNode().Layer());
}

/// The whole of its rectangle in screen pixels, as if nothing clipped it.
std::optional<Rect> WholeRectOf(Widget& widget) {
    const Ref<Camera> camera = CameraOf(widget);
    if (!camera) return std::nullopt;
    const Rect area = widget.LocalRect();
    Vec2 min(std::numeric_limits<float>::max()), max(-std::numeric_limits<float>::max());
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec3 point =
            camera->WorldToScreen(widget.GetNode().TransformPoint({area.Min() + area.Size() * corner, 0}));
        min = glm::min(min, Vec2(point));
        max = glm::max(max, Vec2(point));
    }
    return Rect::Between(min, max);
}

/// The window that holds it: what stands on one of the interface's layers. None for a node of the scene.
const Node* WindowOf(const Node& node) {
    using tamsel::UILayerDef;
    const auto isLayer = [](const Node* at) {
        for (const UILayerDef layer :
             {UILayerDef::TopLayer, UILayerDef::MiddleLayer, UILayerDef::BottomLayer, UILayerDef::FullScreenLayer})
            if (tamsel::UIParent::LayerRoot(layer).Get() == at) return true;
        return false;
    };
    for (const Node* at = &node; at; at = at->Parent().Get())
        if (isLayer(at->Parent().Get())) return at;
    return nullptr;
}

/// Whether it is a dialog's blocker, or holds one beside the dialog's panel: the whole window behind lies dimmed under
/// it, whatever part of the window the panel itself covers.
bool IsDialog(const Node& at) {
    if (at.GetComponent<Blocker>()) return true;
    return std::ranges::any_of(
        at.Children(), [](const Ref<Node>& child) { return child->IsActive() && child->GetComponent<Blocker>(); });
}

/// Whether the front one stands on a panel of its own that lies over all of the other, as a form opened over a window
/// does, or in a dialog over the window: the player is to finish with the panel first.
bool IsOnPanelOver(Node& back, Node& front) {
    const Rect behind = back.GetComponent<Widget>() ? back.GetComponent<Widget>()->VisibleRect() : Rect{};
    for (Node* at = front.Parent().Get(); at && !back.IsUnder(*at); at = at->Parent().Get()) {
        if (IsDialog(*at)) return true;
        const auto panel = at->GetComponent<Sprite>();
        if (!panel || at->GetComponent<Button>() || !panel->IsTouchable()) continue;
        if (const Rect surface = panel->VisibleRect(); surface.Intersection(behind) == behind) return true;
    }
    return false;
}

/// Whether a button of the same window stands in front of it, or holds what does. A window opened over another may
/// cover the buttons of the one below: the player is to finish with the one in front first.
bool IsCoveredWithin(Node& node, const Ref<Widget>& front) {
    if (!front || !front->GetNode().GetComponentInParent<Button>()) return false;
    return WindowOf(node) == WindowOf(front->GetNode()) && !IsOnPanelOver(node, front->GetNode());
}

/// What is wrong with one button that shows, if anything.
std::optional<std::string> FaultOf(Button& button) {
    constexpr float Slack = 2;  // pixels of rounding and of an outline's edge
    Node& node = button.GetNode();
    const Rect visible = button.VisibleRect();
    if (visible.IsEmpty())
        return IsScrolled(node) || IsPutAway(node) ? std::nullopt : std::optional(node.Path() + " is off the screen");
    if (const auto whole = WholeRectOf(button);
        whole && !IsScrolled(node) && (visible.width < whole->width - Slack || visible.height < whole->height - Slack))
        return fmt::format("{} is cut off: {:.0f}x{:.0f} of {:.0f}x{:.0f} show", node.Path(), visible.width,
                           visible.height, whole->width, whole->height);
    if (!button.IsTouchable()) return std::nullopt;
    const Front front = FrontOf(node);
    if (front.obstacle && IsCoveredWithin(node, front.widget)) return *front.obstacle;
    return std::nullopt;
}

/// Two buttons of one window that share some of the screen: the one behind is partly hidden, and a finger on the
/// common part may reach the wrong one.
std::optional<std::string> OverlapOf(Button& one, Button& other) {
    constexpr float Slack = 2;
    Node &a = one.GetNode(), &b = other.GetNode();
    if (a.IsUnder(b) || b.IsUnder(a) || WindowOf(a) != WindowOf(b)) return std::nullopt;
    if (IsOnPanelOver(a, b) || IsOnPanelOver(b, a)) return std::nullopt;
    const Rect common = one.VisibleRect().Intersection(other.VisibleRect());
    if (common.IsEmpty() || common.width <= Slack || common.height <= Slack) return std::nullopt;
    return fmt::format("{} and {} overlap by {:.0f}x{:.0f}", a.Path(), b.Path(), common.width, common.height);
}

}  // namespace

DRIVE_CONDITION(Tidy, "tidy [target]",
                "every button that shows below it (all, if none is named) is whole on the screen, and no other "
                "button of its window stands in front of it or over a part of it") {
    const std::string target = args.Word("");
    std::vector<Ref<Button>> shown;
    for (const Ref<Node>& root : target.empty() ? std::vector<Ref<Node>>{Node::SceneRoot()} : FindAll(target))
        for (const auto& button : root->GetComponentsInChildren<Button>())
            if (button->IsShown()) shown.push_back(button);
    std::vector<std::string> faults;
    for (size_t i = 0; i < shown.size(); ++i) {
        if (auto fault = FaultOf(*shown[i])) faults.push_back(std::move(*fault));
        for (size_t j = i + 1; j < shown.size(); ++j)
            if (auto fault = OverlapOf(*shown[i], *shown[j])) faults.push_back(std::move(*fault));
    }
    if (faults.empty()) return {true, "every button shows whole and apart"};
    return {false, fmt::format("{}", fmt::join(faults, "; "))};
}

DRIVE_CONDITION(Onscreen, "onscreen <target>", "each of its widgets that shows lies whole within the screen's edges") {
    constexpr float Slack = 1;  // a pixel of rounding
    Node& node = Find(args.Word());
    const Vec2 screen = Screen::Size();
    for (const auto& widget : node.GetComponentsInChildren<Widget>()) {
        if (widget->VisibleRect().IsEmpty()) continue;
        const auto whole = WholeRectOf(*widget);
        if (whole && (glm::any(glm::lessThan(whole->Min(), Vec2(-Slack))) ||
                      glm::any(glm::greaterThan(whole->Max(), screen + Slack))))
            return Finding{false, fmt::format("{} reaches over the screen's edge at {:.0f},{:.0f} to {:.0f},{:.0f}",
                                              widget->GetNode().Path(), whole->Min().x, whole->Min().y, whole->Max().x,
                                              whole->Max().y)};
    }
    return Finding{true, node.Path() + " lies within the screen"};
}

}  // namespace drive
